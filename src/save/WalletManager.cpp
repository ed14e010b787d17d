/*
 * Shows rubies from the shared user record, and gold and ad coins from the loaded slot's wallet,
 * in the bar's texts. Awake registers the bar and finds its texts, OnEnable fills them from the
 * records, and later changes arrive through the CurrencyBar setters. The OnTemp methods change the
 * records through their setters and do not write the texts themselves.
 */
#include "save/WalletManager.h"

#include "common/ShortMessage.h"
#include "data/GlobalState.h"
#include "engine/scene/Object.h"
#include "save/Currency.h"
#include "save/Inventory.h"
#include "save/SavedSlot.h"
#include "save/UserStatus.h"

#include <algorithm>
#include <fmt/format.h>

namespace save {

using data::GlobalState;

namespace {

// Timed messages of the three caps.
constexpr int kRubyCapMessage = 16;
constexpr int kGoldCapMessage = 15;
constexpr int kAdCoinCapMessage = 30;

engine::ui::Text* TextAt(engine::Object& bar, const char* path) {
    auto* child = bar.Find(path);
    return child ? child->Get<engine::ui::Text>() : nullptr;
}

// A comma goes in wherever a multiple of three digits remains: 1234567 gets one before the 2 and
// one before the 5. The sign is added last so that it does not count as a digit.
std::string Grouped(std::int64_t whole) {
    std::string digits = std::to_string(whole < 0 ? -whole : whole), out;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return whole < 0 ? "-" + out : out;
}

// Points into the slot's inventory, so fetch it for each use instead of keeping it; null when no
// slot or no inventory is present.
Inventory::Wallet* PlayingWallet() {
    auto& slot = GlobalState::savedSlot;
    return slot && slot->HasInventory() ? &slot->Inventory()->wallet : nullptr;
}

} // namespace

void WalletManager::Awake() {
    if (!instance) {
        instance = this;
        CurrencyBar::instance = this;
    }
    if (!txtADCoinCnt) txtADCoinCnt = TextAt(object(), "ADCoin/Cnt");
    if (!txtRubyCnt) txtRubyCnt = TextAt(object(), "Ruby/Cnt");
    if (!txtGoldCnt) txtGoldCnt = TextAt(object(), "Gold/Cnt");
}

void WalletManager::OnEnable() {
    if (txtRubyCnt && GlobalState::userStatus)
        txtRubyCnt->SetText(std::to_string(GlobalState::userStatus->RubyCnt()));
    auto* wallet = PlayingWallet();
    if (txtGoldCnt && wallet) txtGoldCnt->SetText(ConvertCurrency(wallet->GoldCnt()));
    if (txtADCoinCnt && wallet) txtADCoinCnt->SetText(ConvertCurrency(wallet->AdCnt()));
}

void WalletManager::OnDestroy() {
    // Only the registered bar unregisters itself, so destroying a second bar leaves the first one
    // receiving updates.
    if (CurrencyBar::instance == this) CurrencyBar::instance = nullptr;
}

void WalletManager::SetRubyCnt(int count) {
    if (count > currency::RubyMax()) common::ShortMessage::Show(kRubyCapMessage);
    txtRubyCnt->SetText(std::to_string(count));
}

bool WalletManager::SetGoldCnt(std::int64_t count) {
    // A count equal to the cap is not above it; the text is updated either way.
    bool above = count > currency::GoldMax();
    if (above) common::ShortMessage::Show(kGoldCapMessage);
    txtGoldCnt->SetText(ConvertCurrency(count));
    return above;
}

void WalletManager::SetADCoinCnt(int count) {
    if (!txtADCoinCnt) return;
    if (count > currency::AdCoinMax()) common::ShortMessage::Show(kAdCoinCapMessage);
    txtADCoinCnt->SetText(std::to_string(count));
}

std::string WalletManager::ConvertCurrency(std::int64_t gold) {
    if (gold >= 1'000'000'000) return "1,000.0M";
    if (gold < 1'000'000) return Grouped(gold);
    // Tenths of thousands, cut towards zero: 1,234,567 shows as 1,234.5k.
    std::int64_t tenths = gold / 100;
    // The largest value to get here, 999,999,999, has 9,999,999 tenths and shows as "999,999.9k".
    return fmt::format("{}.{}k", Grouped(tenths / 10), tenths % 10);
}

void WalletManager::OnMoveStore() {
    if (openStore) openStore();
}

void WalletManager::OnTempSetRuby(int n) {
    if (GlobalState::userStatus) GlobalState::userStatus->SetRubyCnt(GlobalState::userStatus->RubyCnt() + n);
}

void WalletManager::OnTempSetGold(int n) {
    if (auto* wallet = PlayingWallet()) wallet->SetGoldCnt(wallet->GoldCnt() + n);
}

void WalletManager::OnTempSetMedal(int n) {
    auto* wallet = PlayingWallet();
    if (!wallet) return;
    // Medals stop at 300: 295 plus 10 gives 300. The callback follows the change, so a screen it
    // refreshes can read the new count.
    wallet->SetMedalCnt(std::min(wallet->MedalCnt() + n, 300));
    if (onMedalsChanged) onMedalsChanged();
}

} // namespace save
