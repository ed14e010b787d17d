/*
 * Opens the quit dialog through the modal registry, plays its sounds and passes a confirmed quit
 * to the engine.
 */
#include "shell/modals/QuitGameManager.h"

#include "engine/Engine.h"
#include "engine/scene/Object.h"
#include "shell/audio/AudioManager.h"
#include "shell/modals/ModalManager.h"

namespace shell {

void QuitGameManager::OnOpenModal() {
    if (!ModalManager::instance) return;
    bool isAlreadyAdded = false;
    engine::Object* dialog = ModalManager::instance->InitModal(Modal::QuitGame, isAlreadyAdded, false);
    // A fresh copy opens itself in Start, so calling OpenModal for it here as well would play the
    // opening sound twice.
    if (dialog && isAlreadyAdded) dialog->Get<QuitGameManager>()->OpenModal();
}

void QuitGameManager::OpenModal() {
    object().SetActive(true);
    AudioManager::Play(data::SFXKeyEnumData::PopupOpen);
}

void QuitGameManager::OnClose() {
    object().SetActive(false);
    AudioManager::Play(data::SFXKeyEnumData::PopupClose);
}

void QuitGameManager::OnGameQuit() {
    engine::Engine::Get().RequestQuit();
}

} // namespace shell
