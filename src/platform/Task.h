#pragma once
/// Task: the state of an asynchronous platform job (a download, an upload), completed once from
/// the main thread by whoever runs the job. It ends in one of three ways: done, faulted with an
/// error text, or cancelled. `TaskOf<T>` also carries the job's result.

#include <memory>
#include <optional>
#include <string>

namespace platform {

class Task {
public:
    enum class Status { Running, Done, Faulted, Cancelled };

    bool IsCompleted() const { return status_ != Status::Running; }
    bool IsFaulted() const { return status_ == Status::Faulted; }
    bool IsCanceled() const { return status_ == Status::Cancelled; }
    Status GetStatus() const { return status_; }
    const std::string& Error() const { return error_; }

    void Finish() { Complete(Status::Done); }
    void Fail(std::string error) {
        error_ = std::move(error);
        Complete(Status::Faulted);
    }
    void Cancel() { Complete(Status::Cancelled); }

private:
    void Complete(Status status) {
        if (status_ == Status::Running) status_ = status;
    }
    Status status_ = Status::Running;
    std::string error_;
};

template <class T> class TaskOf : public Task {
public:
    void Finish(T value) {
        if (IsCompleted()) return;
        result_ = std::move(value);
        Task::Finish();
    }
    /// The result; absent unless the job finished well.
    const std::optional<T>& Result() const { return result_; }
    /// The same as a pointer, null unless the job finished well: for code that reads it at once.
    const T* Answer() const { return result_ ? &*result_ : nullptr; }

private:
    std::optional<T> result_;
};

} // namespace platform
