#pragma once
/// WaitForTask: lets a routine wait for a platform task, then calls back once, on the main
/// thread, in the frame the task is seen completed: the failure callback with the task's error
/// when it faulted, the success callback otherwise (a cancelled task counts as success).
///
///     co_await WaitForTask(task, [](auto& t) { ... }, [](auto& error) { ... }).Wait();

#include "engine/routines/Routine.h"
#include "platform/Task.h"

#include <functional>
#include <memory>
#include <string>

namespace common {

template <class TaskType> class WaitForTaskOf {
public:
    using Success = std::function<void(const std::shared_ptr<TaskType>&)>;
    using Failure = std::function<void(const std::string&)>;

    WaitForTaskOf(std::shared_ptr<TaskType> task, Success successCallback, Failure failCallback)
        : task(std::move(task)), successCallback(std::move(successCallback)),
          failCallback(std::move(failCallback)) {}

    /// Asked once a frame: true while the task runs; on completion calls back and answers false.
    bool KeepWaiting() {
        if (!task->IsCompleted()) return true;
        if (!called) {
            called = true;
            if (task->IsFaulted()) {
                if (failCallback) failCallback(task->Error());
            } else if (successCallback)
                successCallback(task);
        }
        return false;
    }

    /// The wait as a routine step.
    engine::WaitAwaiter Wait() {
        auto self = std::make_shared<WaitForTaskOf>(*this);
        return engine::Until([self] { return !self->KeepWaiting(); });
    }

private:
    std::shared_ptr<TaskType> task;
    Success successCallback;
    Failure failCallback;
    bool called = false;
};

using WaitForTask = WaitForTaskOf<platform::Task>;

} // namespace common
