#pragma once
/// Links: opens an address with the desktop's opener. The address is handed over as a single
/// argument to the opener program, never through a shell, so nothing in it is interpreted; one
/// that would read as an option is refused.

#include <functional>
#include <string>

namespace platform {

class Links {
public:
    explicit Links(std::string opener = "xdg-open") : opener_(std::move(opener)) {}

    /// False, with a warning logged, when the address is refused or the opener could not be
    /// started. `failed` then runs on the main thread (MainThreadQueue), and also when the opener
    /// gives up soon after starting, as it does when no browser or mail program is there.
    bool Open(const std::string& address, std::function<void()> failed = {});

private:
    std::string opener_;
};

} // namespace platform
