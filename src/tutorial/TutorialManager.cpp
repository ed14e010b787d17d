#include "tutorial/TutorialManager.h"

#include "data/GlobalState.h"
#include "engine/scene/World.h"
#include "save/UserStatus.h"

namespace tutorial {

bool TutorialManager::MarkAllDone() {
    auto* user = data::GlobalState::userStatus.get();
    if (!user) return false;
    bool changed = false;
    for (int i = 0; i < 7; ++i)
        if (!user->tutorial.Flag(i)) {
            user->tutorial.SetFlag(i, true);
            changed = true;
        }
    return changed;
}

void TutorialManager::Awake() {
    MarkAllDone();
    engine::World::Get().Destroy(object());
}

} // namespace tutorial
