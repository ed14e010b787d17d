#pragma once
/// ShowToast: shows a timed message through the registry's toast, when the registry exists.

#include "shell/modals/ModalManager.h"
#include "shell/modals/ModalShortMsgManager.h"

namespace shell {

inline void ShowToast(int messageId) {
    if (!ModalManager::instance) return;
    if (auto* toast = ModalManager::instance->Current<ModalShortMsgManager>(Modal::ShortMessage))
        toast->OnOpenModal(messageId);
}

} // namespace shell
