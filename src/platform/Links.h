#pragma once
/// Links: opens an address with the desktop's opener. The address is handed over as a single
/// argument to the opener program, never through a shell, so nothing in it is interpreted.

#include <string>

namespace platform {

class Links {
public:
    explicit Links(std::string opener = "xdg-open") : opener_(std::move(opener)) {}

    /// False, with a warning logged, when the opener could not be started.
    bool Open(const std::string& address);

private:
    std::string opener_;
};

} // namespace platform
