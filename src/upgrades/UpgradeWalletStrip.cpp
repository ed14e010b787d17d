/*
 * Rewrites the four currency labels from the saved data on every update, so a purchase needs no
 * separate notice to this strip.
 */
#include "upgrades/UpgradeWalletStrip.h"

#include "data/GlobalState.h"
#include "save/Inventory.h"
#include "save/SavedSlot.h"
#include "save/UserStatus.h"
#include "save/WalletManager.h"

namespace upgrades {

void UpgradeWalletStrip::Update() {
    using data::GlobalState;
    // Without a loaded slot the labels keep their last text.
    if (!GlobalState::savedSlot) return;
    const auto& wallet = GlobalState::savedSlot->Inventory()->wallet;
    // Gold reads as it does on every other screen's currency bar.
    if (gold) gold->SetText(save::WalletManager::ConvertCurrency(wallet.GoldCnt()));
    if (medal) medal->SetText(std::to_string(wallet.medalCnt));
    // Rubies come from the user status, not the slot's wallet.
    if (ruby && GlobalState::userStatus) ruby->SetText(std::to_string(GlobalState::userStatus->RubyCnt()));
    if (adCoin) adCoin->SetText(std::to_string(wallet.AdCnt()));
}

} // namespace upgrades
