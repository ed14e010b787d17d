/*
 * Runs a ruby purchase of one item, from opening the dialog to closing it. OnOpenModal stores the
 * request in fields that outlive the call; a new dialog collects it in Start, an existing one is
 * handed it directly. OpenModal then fills the panel and remembers the price. Buying takes two
 * steps: OnBuyItemByRuby checks the balance and asks for confirmation, and SetCanRubyBuy(true)
 * spends the ruby and adds the item.
 */
#include "inventory/modals/ModalItemBuyManager.h"

#include "engine/scene/StaticInstance.h"
#include "inventory/ItemText.h"
#include "data/GlobalState.h"
#include "economy/ModalRubyUseConfirmManager.h"
#include "inventory/ItemSlotListUtil.h"
#include "inventory/screen/CommenderManager.h"
#include "inventory/screen/ItemSlotManager.h"
#include "inventory/screen/MinionManager.h"
#include "save/Currency.h"
#include "save/UserStatus.h"
#include "shell/audio/AudioManager.h"
#include "shell/modals/ModalManager.h"
#include "shell/scenes/MgmtScene.h"

namespace inventory {

using data::GlobalState;

namespace {
void Toast(int id) {
    if (shell::ModalManager::instance) shell::ModalManager::instance->ShowShortMessage(id);
}
} // namespace

void ModalItemBuyManager::OnOpenModal(int itemId, CurrentTab tab, int msg, Callbacks given) {
    if (!shell::ModalManager::instance) return;
    itemInfoId = itemId;
    msgID = msg;
    currentTab = tab;
    shared = std::move(given);
    bool isAlreadyAdded = false;
    engine::Object* dialog = shell::ModalManager::instance->InitModal(shell::Modal::ItemBuy, isAlreadyAdded);
    // No dialog will collect the callbacks, so they are dropped here and cannot reach a later
    // opening.
    if (!dialog) {
        shared = {};
        return;
    }
    if (isAlreadyAdded)
        if (auto* m = dialog->Get<ModalItemBuyManager>()) {
            // Start does not run again on an existing dialog, so the callbacks are moved over by
            // hand, before OpenModal calls the open one.
            m->callbacks = std::move(shared);
            shared = {};
            m->OpenModal(itemId, msg);
        }
}

void ModalItemBuyManager::Awake() {
    // The first live dialog claims the instance; a template must not, as it is only there to be
    // copied.
    if (!instance && !object().IsTemplate()) instance = this;
}

void ModalItemBuyManager::OnDestroy() {
    engine::ReleaseInstance(instance, this);
}

void ModalItemBuyManager::Start() {
    callbacks = std::move(shared);
    shared = {};
    OpenModal(itemInfoId, msgID);
}

// Hiding the dialog by any route forgets its callbacks, so one that is still needed has to be
// taken out beforehand, as OnCloseModal does.
void ModalItemBuyManager::OnDisable() {
    callbacks = {};
    shared = {};
}

void ModalItemBuyManager::OpenModal(int id, int msg) {
    if (msg == -1) msg = rubyBuyTxtId;
    // At the maximum the dialog does not open: holding 10 of 10 shows the message, 9 of 10 goes
    // on. The callbacks are discarded without the close one being called.
    if (ItemSlotListUtil::GetItemCount(id) >= save::currency::ItemHoldingMax()) {
        Toast(6);
        callbacks = {};
        object().SetActive(false);
        return;
    }
    const auto& item = data::RowAt(GlobalState::itemItemInfoDatas, id, "ItemItemInfo");
    // Kept in a field because the balance check and the later payment both use it.
    price = item.Ruby;
    if (itemSlot) {
        itemSlot->index = -9;
        itemSlot->id = id;
        itemSlot->tab = CurrentTab::None;
        itemSlot->SetImg(item.FileName);
        itemSlot->SetLv(ItemSlotListUtil::GetItemLevel(id));
        itemSlot->IsImageDim(false);
        itemSlot->IsMixCountShow(false);
        itemSlot->SetHaveCount(ItemSlotListUtil::GetItemCount(id));
        itemSlot->IsHaveCountShow(true);
        itemSlot->SetIsMixMark(ItemSlotManager::ItemMixType::Normal);
        itemSlot->OnItemBoxShow(true);
    }
    if (txtRubyToBuyItemQty) txtRubyToBuyItemQty->SetText(std::to_string(price));
    if (txtHaveRubyQty && GlobalState::userStatus)
        txtHaveRubyQty->SetText(std::to_string(GlobalState::userStatus->RubyCnt()));
    {
        if (itemName) itemName->SetText(text::Item(item.NameID));
        if (txtMessage) txtMessage->SetText(text::Guide(msg));
        if (btnTxtCancel) btnTxtCancel->SetText(text::Gui(1));
        if (btnTxtBuy) btnTxtBuy->SetText(text::Gui(2));
    }
    object().SetActive(true);
    if (callbacks.open) callbacks.open();
    shell::AudioManager::Play(data::SFXKeyEnumData::PopupOpen);
}

void ModalItemBuyManager::OnBuyItemByRuby() {
    if (!GlobalState::userStatus) return;
    // Having exactly the price is enough: with a price of 30, 30 ruby goes on to the confirmation
    // and 29 gets the message. Nothing is spent yet.
    if (GlobalState::userStatus->RubyCnt() < price) {
        Toast(1);
        return;
    }
    economy::ModalRubyUseConfirmManager::OnOpenModal(shell::Modal::ItemBuy);
}

// A false value leaves everything untouched. With 100 ruby and a price of 30, true leaves 70 and
// adds one item.
void ModalItemBuyManager::SetCanRubyBuy(bool value) {
    if (!value || !GlobalState::userStatus || itemInfoId < 0) return;
    const auto& item = data::RowAt(GlobalState::itemItemInfoDatas, itemInfoId, "ItemItemInfo");
    GlobalState::userStatus->SetRubyCnt(GlobalState::userStatus->RubyCnt() - price);
    ItemSlotListUtil::PlusItemCount(item.Key, 1);
    // The refresh follows the count change so the panel reads the new holding, and only the tab
    // the dialog was opened from is refreshed.
    if (currentTab == CurrentTab::CommanderUpgradeItems && CommenderManager::instance)
        CommenderManager::instance->ResetItemInfo(false);
    if (currentTab == CurrentTab::UnitUpgradeItems && MinionManager::instance)
        MinionManager::instance->ResetItemInfo(false);
    // This has to come before OnCloseModal, which clears the callbacks.
    if (callbacks.buy) callbacks.buy();
    OnCloseModal(true);
}

void ModalItemBuyManager::OnCloseModal(bool isBuy) {
    // The close callback is moved out and the rest cleared before it runs, so it cannot be called
    // a second time if it leads back here, and OnDisable cannot wipe it first.
    auto close = std::move(callbacks.close);
    callbacks = {};
    if (close) close();
    object().SetActive(false);
    shell::AudioManager::Play(isBuy ? data::SFXKeyEnumData::Ruby : data::SFXKeyEnumData::PopupClose);
}

void ModalItemBuyManager::OnGoToShop() {
    shell::AudioManager::Play(data::SFXKeyEnumData::OK);
    if (shell::MgmtScene::instance) shell::MgmtScene::instance->OnPushHistory(9, true);
}

} // namespace inventory
