#include "platform/Network.h"

#include "platform/Services.h"

#include <chrono>
#include <cstdio>
#include <optional>

namespace platform {

static std::optional<bool>& Forced() {
    static std::optional<bool> forced;
    return forced;
}

// A default route in the kernel's table is what a phone would call "connected". The offline
// notice asks every frame, so the table is read at most once a second.
static bool HasDefaultRoute() {
    using Clock = std::chrono::steady_clock;
    static Clock::time_point readAt;
    static bool known = false, routed = false;
    const Clock::time_point now = Clock::now();
    if (known && now - readAt < std::chrono::seconds(1)) return routed;
    known = true;
    readAt = now;
    routed = false;
    if (std::FILE* routes = std::fopen("/proc/net/route", "r")) {
        char line[256];
        bool header = true;
        while (!routed && std::fgets(line, sizeof line, routes)) {
            char iface[64];
            unsigned long dest = 1;
            if (!header && std::sscanf(line, "%63s %lx", iface, &dest) == 2 && dest == 0) routed = true;
            header = false;
        }
        std::fclose(routes);
    }
    return routed;
}

bool Network::IsReachable() {
    if (const auto& forced = Forced()) return *forced;
    // The services' switch is what the driver turns off to play a device in flight mode.
    if (!Services::Get().Network().IsReachable()) return false;
    return HasDefaultRoute();
}

void Network::ForceReachable(bool reachable) {
    Forced() = reachable;
}
void Network::Reset() {
    Forced().reset();
}

} // namespace platform
