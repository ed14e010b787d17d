/*
 * Runs component-owned coroutines and delayed calls by polling. Start lists a routine and runs it
 * to its first wait; each later Tick looks at the wait of the innermost nested routine and, once
 * that is over, resumes there. A nested routine that ends hands control straight to its awaiter,
 * and an uncaught error climbs the same way until the root's is logged. Stopping only sets a flag
 * in the state shared with the handles; Finish, called from Start, Tick or Clear, destroys the
 * frame. Ended entries stay listed with an empty root until Tick sweeps them into a spare list.
 */
#include "engine/routines/Routine.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <algorithm>
#include <array>
#include <new>
#include <list>
#include <vector>

namespace engine {

namespace {

// Blocks for routine frames and their handles' shared state, sorted by size into classes of
// 64 bytes; a freed block waits in its class for the next one of that size. Only the main
// thread runs routines. Under the address sanitizer every block is a fresh one, so that a use
// after a routine ended is still caught.
class RecycledBlocks {
public:
    static RecycledBlocks& Get() {
        static RecycledBlocks* blocks = new RecycledBlocks; // outlives every routine
        return *blocks;
    }
    void* Take(std::size_t size) {
        const std::size_t c = ClassOf(size);
        if (c >= kClasses) return ::operator new(size);
        if (Free* f = free_[c]) {
            free_[c] = f->next;
            --count_[c];
            return f;
        }
        // Allocated at the full class size, not the size asked for, so that any later request of
        // this class fits the block.
        return ::operator new((c + 1) * kGrain);
    }
    void Give(void* block, std::size_t size) noexcept {
        const std::size_t c = ClassOf(size);
        if (c >= kClasses || count_[c] >= kKept) {
            ::operator delete(block);
            return;
        }
        free_[c] = new (block) Free{free_[c]};
        ++count_[c];
    }

private:
    struct Free {
        Free* next;
    };
#if defined(__SANITIZE_ADDRESS__)
    static constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    static constexpr bool kSanitized = true;
#else
    static constexpr bool kSanitized = false;
#endif
#else
    static constexpr bool kSanitized = false;
#endif
    static constexpr std::size_t kGrain = 64, kKept = 1024;
    static constexpr std::size_t kClasses = kSanitized ? 0 : 32;
    // Sizes up to 64 fall in class 0, 65 to 128 in class 1; 200 bytes gives (200 - 1) / 64 = 3, a
    // 256-byte block. Above 2048 bytes, or in a sanitized build where kClasses is 0, blocks bypass
    // the pool.
    static std::size_t ClassOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / kGrain; }
    std::array<Free*, 32> free_{};
    std::array<std::size_t, 32> count_{};
};

template <class T> struct RecycledAllocator {
    using value_type = T;
    RecycledAllocator() = default;
    // allocate_shared rebinds the allocator to its own block type, which needs this conversion.
    template <class U> RecycledAllocator(const RecycledAllocator<U>&) {}
    T* allocate(std::size_t n) { return static_cast<T*>(RecycledBlocks::Get().Take(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { RecycledBlocks::Get().Give(p, n * sizeof(T)); }
    template <class U> bool operator==(const RecycledAllocator<U>&) const { return true; }
};

} // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    return RecycledBlocks::Get().Take(size);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    RecycledBlocks::Get().Give(frame, size);
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    // A root has no parent; the no-op handle then returns control to the caller of resume(), with
    // the frame left suspended so that done() and error can still be read.
    if (auto parent = h.promise().parent) return parent;
    return std::noop_coroutine();
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(o.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void Routine::await_resume() {
    if (!handle_) return;
    auto& p = handle_.promise();
    if (p.parent) {
        // Detach from the awaiter before the frame goes.
        auto parent = std::coroutine_handle<promise_type>::from_address(p.parent.address());
        // Innermost follows child, so a link left here would lead it into a destroyed frame.
        parent.promise().child = nullptr;
    }
    if (p.error) std::rethrow_exception(p.error);
}

bool RoutineHandle::IsRunning() const {
    return state_ && state_->running && !state_->stopRequested;
}
void RoutineHandle::Stop() {
    if (state_) state_->stopRequested = true;
}

WaitAwaiter Seconds(float seconds) {
    // The due time is fixed when Seconds is called: at time 10, Seconds(0.5f) waits for 10.5. No
    // frame is compared, so Seconds(0) is over at the next Tick.
    return {Wait{Wait::Kind::ScaledTime, 0, Time::TimeSinceStart() + seconds, {}}};
}
WaitAwaiter RealSeconds(float seconds) {
    return {Wait{Wait::Kind::RealTime, 0, Time::RealtimeSinceStartup() + seconds, {}}};
}
WaitAwaiter NextFrame() {
    return {Wait{Wait::Kind::Frame, Time::FrameCount(), 0, {}}};
}
WaitAwaiter Until(std::function<bool()> condition) {
    return {Wait{Wait::Kind::Condition, Time::FrameCount(), 0, std::move(condition)}};
}
WaitAwaiter While(std::function<bool()> condition) {
    return Until([c = std::move(condition)] { return !c(); });
}

namespace {

// The root is a bare handle that does not free its frame, so a live entry must go through Finish
// before it is dropped.
struct Entry {
    Ref<Component> owner;
    const Component* ownerKey = nullptr;
    Routine::Handle root;
    std::shared_ptr<RoutineHandle::State> state;
};

struct Delayed {
    Ref<Component> owner;
    const Component* ownerKey = nullptr;
    std::string operation;
    float due = 0, rate = 0;
    Value argument;
    bool cancelled = false;
};

Routine::promise_type* Innermost(Routine::Handle root) {
    auto* p = &root.promise();
    while (p->child)
        p = p->child;
    return p;
}

bool WaitOver(const Wait& w) {
    switch (w.kind) {
    case Wait::Kind::None:
        return true;
    // A frame wait resumes in a later frame, never the one that started it.
    case Wait::Kind::Frame:
        return Time::FrameCount() > w.frame;
    case Wait::Kind::ScaledTime:
        return Time::TimeSinceStart() + 1e-6f >= w.until;
    case Wait::Kind::RealTime:
        return Time::RealtimeSinceStartup() + 1e-6f >= w.until;
    case Wait::Kind::Condition:
        return Time::FrameCount() > w.frame && w.done();
    }
    return true;
}

} // namespace

struct RoutineScheduler::Impl {
    std::list<Entry> entries; // stable: routines start and stop while others run
    std::list<Entry> spare;   // ended entries, whose nodes the next routines take
    std::vector<Delayed> delayed;
};

RoutineScheduler::Impl& RoutineScheduler::impl() const {
    static Impl impl;
    return impl;
}

RoutineScheduler& RoutineScheduler::Get() {
    static RoutineScheduler scheduler;
    return scheduler;
}

static void Report(const Entry& e, const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& ex) {
        Component* owner = e.owner.Get();
        LogError("{}: routine failed: {}", owner ? owner->Describe() : std::string("(gone)"), ex.what());
    }
}

// Resumes the routine once; returns false when it has ended (finished, failed or stopped).
static bool Step(Entry& e) {
    try {
        auto* inner = Innermost(e.root);
        // Cleared before resuming, because the body sets its next wait during resume(); clearing
        // afterwards would wipe that wait.
        inner->wait = {};
        std::coroutine_handle<Routine::promise_type>::from_promise(*inner).resume();
    } catch (...) {
        Report(e, std::current_exception());
        return false;
    }
    // inner may be gone by now: a nested routine that ended has passed control to its awaiter,
    // which can destroy it within the same resume(). From here only the root is read.
    if (e.root.done()) {
        if (e.root.promise().error) Report(e, e.root.promise().error);
        return false;
    }
    return !e.state->stopRequested && e.owner;
}

static void Finish(Entry& e) {
    // A component that is gone has no count left to keep.
    if (e.root)
        if (Component* owner = e.owner.Get()) RoutineScheduler::Unlisted(*owner);
    // Set before the frame goes, so that destructors run by destroy() already see the handle as
    // ended. Nested routines held in the frame are destroyed with it.
    e.state->running = false;
    if (e.root) e.root.destroy();
    e.root = {};
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    RoutineHandle handle;
    handle.state_ = std::allocate_shared<RoutineHandle::State>(RecycledAllocator<RoutineHandle::State>{});
    Routine::Handle root = routine.Release();
    if (!root) {
        handle.state_->running = false;
        return handle;
    }
    // Listed before it first runs, so that a stop from inside that first run finds it.
    Impl& routines = impl();
    if (routines.spare.empty())
        routines.entries.emplace_back();
    else
        routines.entries.splice(routines.entries.end(), routines.spare, routines.spare.begin());
    Entry& e = routines.entries.back();
    e = Entry{Ref<Component>(&owner), &owner, root, handle.state_};
    // Raised before the first Step, since StopAll called from inside that run uses the count to
    // know how many entries to look for, and Finish lowers it again.
    ++owner.routinesListed_;
    if (!Step(e)) Finish(e);
    return handle;
}

void RoutineScheduler::Unlisted(Component& owner) {
    --owner.routinesListed_;
}

void RoutineScheduler::StopAll(const Component& owner) {
    // The count ends the walk early, and an owner without routines costs no walk. Entries are only
    // flagged, because the caller may itself be one of these routines, still running.
    unsigned left = owner.routinesListed_;
    for (auto it = impl().entries.begin(); left > 0 && it != impl().entries.end(); ++it)
        if (it->ownerKey == &owner && it->root && it->owner.Get() == &owner) {
            it->state->stopRequested = true;
            --left;
        }
}

void RoutineScheduler::Tick() {
    auto& entries = impl().entries;
    // Routines started during this pass wait for the next one: only those present now run.
    size_t count = entries.size();
    auto it = entries.begin();
    for (size_t i = 0; i < count && it != entries.end(); ++i, ++it) {
        Entry& e = *it;
        if (!e.root) continue;
        if (e.state->stopRequested || !e.owner) {
            Finish(e);
            continue;
        }
        if (!WaitOver(Innermost(e.root)->wait)) continue;
        if (!Step(e)) Finish(e);
    }
    for (auto it = entries.begin(); it != entries.end();) {
        // Taken before the splice, which moves the node into the spare list; stepping on from it
        // afterwards would walk that list instead.
        auto next = std::next(it);
        if (!it->root) {
            *it = Entry{};
            impl().spare.splice(impl().spare.end(), entries, it);
        }
        it = next;
    }
}

void RoutineScheduler::Clear() {
    for (auto& e : impl().entries)
        Finish(e);
    impl().entries.clear();
    impl().spare.clear();
    impl().delayed.clear();
}

size_t RoutineScheduler::Count() const {
    // Includes ended entries that Tick has not swept yet.
    return impl().entries.size();
}

void RoutineScheduler::Invoke(Component& owner, std::string operation, float delay, float rate,
                              Value argument) {
    impl().delayed.push_back({Ref<Component>(&owner), &owner, std::move(operation),
                              Time::TimeSinceStart() + delay, rate, std::move(argument)});
}

void RoutineScheduler::CancelInvoke(const Component& owner, std::string_view operation) {
    for (auto& d : impl().delayed)
        if (d.ownerKey == &owner && (operation.empty() || d.operation == operation)) d.cancelled = true;
}

bool RoutineScheduler::IsInvoking(const Component& owner, std::string_view operation) const {
    return std::any_of(impl().delayed.begin(), impl().delayed.end(), [&](const Delayed& d) {
        return !d.cancelled && d.ownerKey == &owner && (operation.empty() || d.operation == operation);
    });
}

void RoutineScheduler::TickInvokes() {
    auto& delayed = impl().delayed;
    // Calls added by a call made here wait for the next tick. The walk goes by index because such
    // an addition can reallocate the vector and would invalidate iterators.
    size_t count = delayed.size();
    float now = Time::TimeSinceStart();
    for (size_t i = 0; i < count; ++i) {
        if (delayed[i].cancelled || now + 1e-6f < delayed[i].due) continue;
        Component* owner = delayed[i].owner.Get();
        if (!owner) {
            delayed[i].cancelled = true;
            continue;
        }
        // Copied out, since the call may grow the vector and move the entry it came from.
        std::string op = delayed[i].operation;
        Value arg = delayed[i].argument;
        // Settled before the call, so a one-shot no longer counts as invoking during its own call,
        // and a repeating one survives a failure. The next time counts from due, not now: with due
        // 2.0, rate 0.5 and now 2.6, due becomes 2.5 and the next tick calls again, one call a
        // tick until it has caught up.
        if (delayed[i].rate > 0)
            delayed[i].due += delayed[i].rate;
        else
            delayed[i].cancelled = true;
        try {
            owner->Call(op, arg);
        } catch (const std::exception& ex) {
            LogError("{}: delayed call {} failed: {}", owner->Describe(), op, ex.what());
        }
    }
    std::erase_if(delayed, [](const Delayed& d) { return d.cancelled; });
}

} // namespace engine
