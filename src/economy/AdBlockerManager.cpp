/*
 * Passes a status text to the overlay's label and answers a touch with a timed message, doing
 * nothing when the target is absent.
 */
#include "economy/AdBlockerManager.h"

#include "shell/modals/ModalManager.h"

namespace economy {

namespace {
constexpr int kAdvertStillLoading = 52;
}

void AdBlockerManager::OnChangeText(const std::string& text) {
    if (txtStatus) txtStatus->SetText(text);
}

void AdBlockerManager::OnShowAdLoadingMsg() {
    if (shell::ModalManager::instance) shell::ModalManager::instance->ShowShortMessage(kAdvertStillLoading);
}

} // namespace economy
