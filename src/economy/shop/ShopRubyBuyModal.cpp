/*
 * Takes a ruby payment in two stages that share the switchboard's rubyModalInfo. Open stores that
 * info, opens the dialog and installs the purchase callback, and OnEnable fills the texts from it.
 * OnCallRubyBuy compares balance and price and asks for confirmation, but deducts nothing. The
 * deduction and the callback wait for SetCanRubyBuy(true).
 */
#include "economy/shop/ShopRubyBuyModal.h"

#include "data/GlobalState.h"
#include "economy/ModalRubyUseConfirmManager.h"
#include "economy/shop/ShopManager.h"
#include "economy/shop/ShopText.h"
#include "economy/shop/ShopTotalModalManager.h"
#include "engine/scene/StaticInstance.h"
#include "save/UserStatus.h"
#include "shell/audio/AudioManager.h"

#include <fmt/format.h>

namespace economy::shop {

using data::GlobalState;

void ShopRubyBuyModal::Awake() {
    engine::ClaimInstance(instance, this);
}

void ShopRubyBuyModal::OnDestroy() {
    engine::ReleaseInstance(instance, this);
}

void ShopRubyBuyModal::Start() {
    StartRoutine(CoSetButtonTexts());
}

// The cancel label takes its text id from ShopManager, so this waits until that instance exists
// instead of relying on the order of Start calls.
engine::Routine ShopRubyBuyModal::CoSetButtonTexts() {
    co_await engine::Until([] { return static_cast<bool>(ShopManager::instance); });
    text::Write(buy, text::BuyLabel());
    text::Write(cancel, text::Gui(ShopManager::instance->localization.gui.cancelTxtId));
}

void ShopRubyBuyModal::OnEnable() {
    if (!ShopTotalModalManager::instance || !GlobalState::userStatus) return;
    const auto& info = ShopTotalModalManager::instance->rubyModalInfo;
    text::Write(title, info.title);
    text::Write(message, info.description);
    if (itemImg) itemImg->SetSprite(info.itemImg);
    // A negative quantity marks an offer without a count: -1 hides the box, while 0 still shows
    // "x0".
    text::Show(countBox, info.itemQty >= 0);
    if (info.itemQty >= 0) text::Write(itemQty, fmt::format("x{}", info.itemQty));
    text::Write(rubyToBuyBarQty, std::to_string(info.rubyBuyQty));
    text::Write(haveRubyQty, std::to_string(GlobalState::userStatus->RubyCnt()));
}

void ShopRubyBuyModal::OnCallRubyBuy() {
    if (!canBuyBtn) return;
    canBuyBtn = false;
    StartRoutine(CoReenable(canBuyBtn, ShopManager::kWaitAutoClicker));
    if (!ShopTotalModalManager::instance) return;
    // Owning exactly the price is enough: at a price of 50, 50 rubies pass and 49 end in the short
    // message.
    if (GlobalState::userStatus->RubyCnt() < ShopTotalModalManager::instance->rubyModalInfo.rubyBuyQty) {
        text::ShortMessage(
            ShopManager::instance ? ShopManager::instance->localization.timedMessage.shortRubyTxtId : 1);
        return;
    }
    ModalRubyUseConfirmManager::OnOpenModal(shell::Modal::ShopRuby);
}

void ShopRubyBuyModal::SetCanRubyBuy(bool value) {
    if (!value || !ShopTotalModalManager::instance) return;
    auto& status = *GlobalState::userStatus;
    // The price is read from the shared info again, so that info must stay unchanged between the
    // press and the confirmation. Payment comes first, so the callback runs with the reduced
    // balance.
    status.SetRubyCnt(status.RubyCnt() - ShopTotalModalManager::instance->rubyModalInfo.rubyBuyQty);
    if (actionAfterBuy) actionAfterBuy();
    OnCloseModal();
}

void ShopRubyBuyModal::OnCloseModal() {
    shell::AudioManager::Play(data::SFXKeyEnumData::Ruby);
    object().SetActive(false);
}

void ShopRubyBuyModal::Open(engine::Component& owner, ShopTotalModalManager::RubyModalInfo info,
                            std::function<void()> action) {
    if (!ShopTotalModalManager::instance) return;
    // OnEnable reads this info, so it has to be in place before the dialog opens.
    ShopTotalModalManager::instance->rubyModalInfo = std::move(info);
    ShopTotalModalManager::instance->OpenCommModal(ShopTotalModalManager::CommModalType::RubyBuy);
    owner.StartRoutine(CoInstallAfterBuy(std::move(action)));
}

ShopTotalModalManager::RubyModalInfo ShopRubyBuyModal::OfferInfo(const data::StoreRubyData& row,
                                                                 std::string image) {
    return {.title = text::Label(row.TitleID),
            .description = text::Desc(row.DescriptionID),
            .itemImg = std::move(image),
            .itemQty = row.Qty,
            .rubyBuyQty = static_cast<int>(row.SalePrice)};
}

// Keeps the action by value in the coroutine until Awake has claimed the instance. Each install
// replaces the action of the previous purchase.
engine::Routine ShopRubyBuyModal::CoInstallAfterBuy(std::function<void()> action) {
    co_await engine::Until([] { return static_cast<bool>(instance); });
    instance->actionAfterBuy = std::move(action);
}

} // namespace economy::shop
