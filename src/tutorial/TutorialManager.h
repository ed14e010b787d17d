#pragma once
/// TutorialManager: the first tutorial's leftover. Its lessons were replaced by the guided
/// tutorial; all it still does, once the lobby makes it, is mark the player's seven old lesson
/// flags as done, so that nothing waits on them, and then remove itself. It never registers as
/// `instance`, so the screens that would start one of its lessons find none and go on.

#include "data/Enums.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"

namespace tutorial {

class TutorialManager : public engine::Component {
public:
    static void Describe(engine::Type<TutorialManager>&) {}

    /// Always absent: the leftover removes itself as it is made.
    static inline engine::Ref<TutorialManager> instance;

    void Awake() override;
    /// Sets every old lesson flag that is not yet set; true when it changed any.
    static bool MarkAllDone();
    /// A lesson whose flag is set is over; the lessons themselves are not kept, so an unset one
    /// has nothing to show either.
    void StartTutorial(data::TutorialTypeEnumData type);
};

} // namespace tutorial
