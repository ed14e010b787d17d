/*
 * Opens one help dialog through the modal manager and shows or hides it with its sound.
 */
#include "inventory/modals/ModalInvenHelpManager.h"

#include "engine/scene/Object.h"
#include "shell/audio/AudioManager.h"
#include "shell/modals/ModalManager.h"

namespace inventory {

void ModalInvenHelpManager::OnOpenModal() {
    if (!shell::ModalManager::instance) return;
    bool isAlreadyAdded = false;
    engine::Object* dialog =
        shell::ModalManager::instance->InitModal(shell::Modal::InventoryHelp, isAlreadyAdded);
    modal = dialog;
    // A dialog that was already there has had its Start, so it is shown from here; a new one shows
    // itself in Start. Doing both would play the sound twice.
    if (dialog && isAlreadyAdded)
        if (auto* m = dialog->Get<ModalInvenHelpManager>()) m->Show();
}

void ModalInvenHelpManager::Start() {
    Show();
}

void ModalInvenHelpManager::Show() {
    object().SetActive(true);
    shell::AudioManager::Play(data::SFXKeyEnumData::PopupOpen);
}

void ModalInvenHelpManager::OnCloseModal() {
    object().SetActive(false);
    shell::AudioManager::Play(data::SFXKeyEnumData::PopupClose);
}

} // namespace inventory
