#pragma once
/// Awaited: an answer that a service hands to a callback later, held for the routine that waits
/// for it. The callback keeps its own share, so it may still arrive after the routine has ended.

#include "engine/core/Error.h"
#include "engine/routines/Routine.h"

#include <functional>
#include <memory>
#include <utility>

namespace common {

template <class Answer> class Awaited {
public:
    /// The callback to hand the service.
    std::function<void(Answer)> Receiver() const {
        return [state = state_](Answer answer) {
            state->answer = std::move(answer);
            state->arrived = true;
        };
    }
    /// co_await this to wait until the answer is in.
    engine::WaitAwaiter Arrival() const {
        return engine::Until([state = state_] { return state->arrived; });
    }
    const Answer& Get() const {
        if (!state_->arrived) throw engine::Error("an answer was read before it arrived");
        return state_->answer;
    }

private:
    struct State {
        Answer answer{};
        bool arrived = false;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

} // namespace common
