/*
 * Asks the player to agree to a sale before a put-away goes on. OnOpenModal records the type and
 * fetches the dialog, which fills itself in Start when new and is filled directly when it already
 * existed. The amounts belong to SuppliesOpenManager: its overflow list has to be counted before
 * the dialog opens, since the gold shown is summed from it. Confirming recounts, pays the wallet,
 * runs the put-away without its question and then opens the notice.
 */
#include "inventory/supplies/ModalConfirmManager.h"

#include "inventory/ItemText.h"
#include "data/GlobalState.h"
#include "engine/scene/Object.h"
#include "inventory/supplies/ModalItemOrganizeManager.h"
#include "inventory/supplies/SuppliesOpenManager.h"
#include "save/Inventory.h"
#include "save/SavedSlot.h"
#include "shell/audio/AudioManager.h"
#include "shell/modals/ModalManager.h"

#include <fmt/format.h>

namespace inventory {

void ModalConfirmManager::OnOpenModal(ConfirmType type) {
    if (!shell::ModalManager::instance) return;
    // Set before InitModal, because a newly made dialog opens itself from this static in Start.
    confirmType = type;
    bool isAlreadyAdded = false;
    engine::Object* dialog = shell::ModalManager::instance->InitModal(shell::Modal::Confirm, isAlreadyAdded);
    if (dialog && isAlreadyAdded)
        if (auto* m = dialog->Get<ModalConfirmManager>()) m->OpenModal(type);
}

void ModalConfirmManager::Start() {
    OpenModal(confirmType);
}

void ModalConfirmManager::OpenModal(ConfirmType) {
    {
        if (title) title->SetText(text::Gui(titleTxtId));
        if (desc) desc->SetText(text::Guide(goldExchangeNeededTxtId));
        if (btnCancel) btnCancel->SetText(text::Gui(1));
        if (btnOK) btnOK->SetText(text::Gui(0));
    }
    // The player sees at once what the overflow sells for.
    if (gold) {
        auto* supplies = SuppliesOpenManager::instance.Get();
        gold->SetText(fmt::format("+{}", supplies ? supplies->OverflowGold() : 0));
    }
    if (image) image->SetActive(true);
    object().SetActive(true);
    shell::AudioManager::Play(data::SFXKeyEnumData::PopupOpen);
}

void ModalConfirmManager::OnConfirm() {
    auto* supplies = SuppliesOpenManager::instance.Get();
    if (confirmType != ConfirmType::GoldExchange || !supplies || !data::GlobalState::savedSlot) return;
    // Counted again here: a box that finished while this dialog showed is part of the put-away.
    supplies->CheckIsItemQtyOverload();
    // Summed before the clear below, after which it would be 0.
    const long long goldQty = supplies->OverflowGold();
    supplies->itemQtyOverloadDic.clear();
    auto& wallet = data::GlobalState::savedSlot->Inventory()->wallet;
    wallet.SetGoldCnt(wallet.GoldCnt() + goldQty);
    // Passing false keeps the put-away from opening this dialog again; it recounts the split
    // itself and stores only the part that fits.
    if (data::GlobalState::savedSlot->Inventory()->items.suppliesItemList.Count() > 0)
        supplies->ToCommanderAllyMinionItem(false);
    object().SetActive(false);
    shell::AudioManager::Play(data::SFXKeyEnumData::PopupClose);
    if (auto* notice = ModalItemOrganizeManager::SetInitModal()) {
        notice->organizeType = ModalItemOrganizeManager::OrganizeType::GoldExchanged;
        notice->goldQty = static_cast<int>(goldQty);
        notice->OpenGoldExchangedModal(static_cast<int>(goldQty), -1);
    }
    supplies->SetItemCount();
}

void ModalConfirmManager::OnCloseModal() {
    // Only the overflow list is dropped. The saved supplies stay, and the next attempt counts them
    // anew.
    if (SuppliesOpenManager::instance) SuppliesOpenManager::instance->itemQtyOverloadDic.clear();
    object().SetActive(false);
    shell::AudioManager::Play(data::SFXKeyEnumData::PopupClose);
}

} // namespace inventory
