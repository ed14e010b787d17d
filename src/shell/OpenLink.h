#pragma once
/// OpenLink: opens an address with the desktop's opener; when nothing could open it (no browser,
/// no mail program), the player is told so by a timed message instead of nothing happening.

#include "platform/Services.h"
#include "shell/ScreenToast.h"

#include <string>

namespace shell {

inline constexpr int kNoBrowser = 150, kNoMailProgram = 151;

inline void OpenLink(const std::string& address) {
    int message = address.rfind("mailto:", 0) == 0 ? kNoMailProgram : kNoBrowser;
    platform::Services::Get().Opener().Open(address, [message] { ShowToast(message); });
}

} // namespace shell
