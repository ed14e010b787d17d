/*
 * The typed text is compared with a code fixed at build time, and the outcome selects one of three
 * message rows.
 */
#include "shell/settings/EventCodeManager.h"

#include "engine/ui/InputField.h"
#include "shell/ScreenToast.h"

#ifndef KV_EVENT_CODE
#error "KV_EVENT_CODE is a build setting (CMake cache variable KV_EVENT_CODE)"
#endif

namespace shell {

namespace {
constexpr int kCodeAccepted = 38, kCodeWrong = 39, kCodeUsed = 40;
}

const char* EventCodeManager::EventCode() {
    return KV_EVENT_CODE;
}

int EventCodeManager::Answer(const std::string& typed) {
    // Tested before the used flag, so a wrong code typed after a success still answers 39, not 40.
    if (typed != EventCode()) return kCodeWrong;
    if (isAlreadyUsed) return kCodeUsed;
    isAlreadyUsed = true;
    return kCodeAccepted;
}

void EventCodeManager::OnSubmit() {
    int message = Answer(txtEventCode->text);
    ShowToast(message);
}

} // namespace shell
