#pragma once
/// Routines: C++20 coroutines that wait and resume, owned by a component.
///
///     engine::Routine CoBlink() {
///         co_await engine::Seconds(0.5f);      // scaled time: stops while the time scale is 0
///         co_await engine::RealSeconds(1);     // real time: result screens run at scale 0
///         co_await engine::Until([this] { return ready; });  // always suspends at least once
///         co_await CoOther();                  // nests: resumes here when CoOther ends
///     }
///     handle = StartRoutine(CoBlink());        // runs at once to its first wait
///
/// A routine ends when its object is hidden or destroyed, or when stopped by its handle (from
/// inside too: it then ends at its next wait). An engine::Error thrown inside ends only that
/// routine and is logged with its owner's path.

#include "engine/scene/Value.h"

#include <coroutine>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

class Component;

struct Wait {
    enum class Kind { None, Frame, ScaledTime, RealTime, Condition } kind = Kind::None;
    long frame = 0;
    float until = 0;
    std::function<bool()> done;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        Wait wait;
        promise_type* child = nullptr;  // the nested routine being awaited, if any
        std::coroutine_handle<> parent; // who awaits this one
        std::exception_ptr error;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
        // Frames are handed back for the next routine of about the same size rather than
        // freed: units start one at every shot.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;
    };

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept;
    ~Routine();

    // Awaiting a routine runs it at once and resumes the awaiter when it finishes.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    template <class P> std::coroutine_handle<> await_suspend(std::coroutine_handle<P> awaiter) noexcept {
        awaiter.promise().child = &handle_.promise();
        handle_.promise().parent = awaiter;
        return handle_;
    }
    void await_resume();

    Handle Release() { return std::exchange(handle_, {}); }
    explicit operator bool() const { return static_cast<bool>(handle_); }

private:
    Handle handle_;
};

/// A started routine. Copies share one routine; stopping a finished one is harmless.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool IsRunning() const;
    void Stop();
    explicit operator bool() const { return IsRunning(); }

    struct State {
        bool running = true;
        bool stopRequested = false;
    };

private:
    friend class RoutineScheduler;
    std::shared_ptr<State> state_;
};

// The waits. Each sets what the innermost routine waits for, then suspends.
struct WaitAwaiter {
    Wait wait;
    bool await_ready() const noexcept { return false; }
    template <class P> void await_suspend(std::coroutine_handle<P> h) noexcept {
        h.promise().wait = std::move(wait);
    }
    void await_resume() const noexcept {}
};

WaitAwaiter Seconds(float seconds);
WaitAwaiter RealSeconds(float seconds);
WaitAwaiter NextFrame();
WaitAwaiter Until(std::function<bool()> condition);
WaitAwaiter While(std::function<bool()> condition);

/// Runs the routines of every component and the delayed calls; one per engine.
class RoutineScheduler {
public:
    static RoutineScheduler& Get();
    RoutineHandle Start(Component& owner, Routine routine);
    void StopAll(const Component& owner);
    /// Resumes every routine whose wait is over.
    void Tick();
    void Clear();
    size_t Count() const;

    // Delayed calls by operation name.
    void Invoke(Component& owner, std::string operation, float delay, float rate, Value argument);
    void CancelInvoke(const Component& owner, std::string_view operation); // empty: all of them
    bool IsInvoking(const Component& owner, std::string_view operation) const;
    void TickInvokes();

    /// Tells the owner's count that one of its routines has ended.
    static void Unlisted(Component& owner);

private:
    struct Impl;
    Impl& impl() const;
};

} // namespace engine
