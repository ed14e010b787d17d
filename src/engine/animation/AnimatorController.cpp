/*
 * Looks up states and parameters by name, and sorts a controller's transitions into one list of
 * indices per state. The lists are made on the first request and kept in the controller, so later
 * calls only read them.
 */
#include "engine/animation/AnimatorController.h"

namespace engine {

int AnimatorController::FindState(std::string_view state) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == state) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(std::string_view parameter) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == parameter) return static_cast<int>(i);
    return -1;
}

const std::vector<int>& AnimatorController::TransitionsFrom(int state) const {
    // Only the counts are compared: changing `from` in an existing transition leaves the old lists
    // in place.
    if (from_.size() != states.size() || fromCounted_ != transitions.size()) {
        from_.assign(states.size(), {});
        for (auto& list : from_) {
            const int s = static_cast<int>(&list - from_.data());
            // Two passes put the any-state transitions first. With `from` values 0, -1, 0, the
            // list of state 0 is 1, 0, 2.
            for (int pass = 0; pass < 2; ++pass)
                for (size_t i = 0; i < transitions.size(); ++i) {
                    const int from = transitions[i].from;
                    if (pass == 0 ? from < 0 : from == s) list.push_back(static_cast<int>(i));
                }
        }
        fromCounted_ = transitions.size();
    }
    // `state` must be a valid index, so a -1 from FindState may not be passed on.
    return from_[static_cast<size_t>(state)];
}

} // namespace engine
