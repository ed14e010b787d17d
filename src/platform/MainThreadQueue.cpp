/*
 * Collects tasks under a mutex and runs them in batches on the thread that calls Pump.
 */
#include "platform/MainThreadQueue.h"

#include "engine/core/Log.h"

namespace platform {

MainThreadQueue& MainThreadQueue::Get() {
    static MainThreadQueue queue;
    return queue;
}

void MainThreadQueue::Post(std::function<void()> task) {
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
}

int MainThreadQueue::Pump() {
    std::vector<std::function<void()>> ready;
    {
        std::lock_guard lock(mutex_);
        // Emptied in one swap and run without the lock, so a task can call Post without deadlock.
        ready.swap(tasks_);
    }
    for (auto& task : ready) {
        // One failing task must not stop the rest.
        try {
            task();
        } catch (const std::exception& e) {
            engine::LogError("service answer failed: {}", e.what());
        }
    }
    return static_cast<int>(ready.size());
}

} // namespace platform
