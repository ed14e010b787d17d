#pragma once
/// TutorialManager: the first tutorial's leftover. Its lessons were replaced by the guided
/// tutorial; all it still does is mark the player's seven old lesson flags as done, so that
/// nothing waits on them, and then remove itself.

#include "engine/scene/Component.h"
#include "engine/scene/Type.h"

namespace tutorial {

class TutorialManager : public engine::Component {
public:
    static void Describe(engine::Type<TutorialManager>&) {}
    void Awake() override;
    /// Sets every old lesson flag that is not yet set; true when it changed any.
    static bool MarkAllDone();
};

} // namespace tutorial
