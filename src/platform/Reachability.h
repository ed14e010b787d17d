#pragma once
/// Reachability: whether the device has a network. A desktop counts as reachable; tests and the
/// driver switch it off to play a device in flight mode.

namespace platform {

class Reachability {
public:
    bool IsReachable() const { return reachable_; }
    void SetReachable(bool reachable) { reachable_ = reachable; }

private:
    bool reachable_ = true;
};

} // namespace platform
