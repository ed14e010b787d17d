#pragma once
/// MainThreadQueue: how answers from worker threads reach the game. Any thread posts; the frame's
/// input phase runs what was posted, in order, on the main thread.

#include <functional>
#include <mutex>
#include <vector>

namespace platform {

class MainThreadQueue {
public:
    static MainThreadQueue& Get();

    void Post(std::function<void()> task);
    /// Runs the tasks posted so far; tasks they post wait for the next pump. Returns how many ran.
    int Pump();

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> tasks_;
};

} // namespace platform
