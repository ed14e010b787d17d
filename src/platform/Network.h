#pragma once
/// Network reachability of the device, and the settings of the outside time source.

#include <string>

namespace platform {

class Network {
public:
    /// True when the device reports a route to the internet.
    static bool IsReachable();
    /// Tests and the offline mode force an answer; `Reset` returns to asking the system.
    static void ForceReachable(bool reachable);
    static void Reset();
};

} // namespace platform
