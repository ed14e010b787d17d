#include "platform/Network.h"

#include "platform/Services.h"

#include <cstdio>
#include <fstream>
#include <optional>
#include <string>

namespace platform {

static std::optional<bool>& Forced() {
    static std::optional<bool> forced;
    return forced;
}

bool Network::IsReachable() {
    if (const auto& forced = Forced()) return *forced;
    // The services' switch is what the driver turns off to play a device in flight mode.
    if (!Services::Get().Network().IsReachable()) return false;
    // A default route in the kernel's table is what a phone would call "connected".
    std::ifstream routes("/proc/net/route");
    std::string line;
    std::getline(routes, line);
    while (std::getline(routes, line)) {
        char iface[64];
        unsigned long dest = 1;
        if (std::sscanf(line.c_str(), "%63s %lx", iface, &dest) == 2 && dest == 0) return true;
    }
    return false;
}

void Network::ForceReachable(bool reachable) {
    Forced() = reachable;
}
void Network::Reset() {
    Forced().reset();
}

} // namespace platform
