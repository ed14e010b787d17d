/*
 * Closes the seven old lesson flags in the user status as the object awakes, then destroys the
 * object.
 */
#include "tutorial/TutorialManager.h"

#include "data/GlobalState.h"
#include "common/VexilUtil.h"
#include "engine/scene/World.h"
#include "save/UserStatus.h"

namespace tutorial {

// Also returns false when no user status is loaded, so false does not prove the flags are set.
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

void TutorialManager::StartTutorial(data::TutorialTypeEnumData type) {
    auto* user = data::GlobalState::userStatus.get();
    // Lesson types count from 1 and flags from 0: type 1 reads flag 0, type 7 flag 6.
    int flag = static_cast<int>(type) - 1;
    if (!user || flag < 0 || flag >= 7 || user->tutorial.Flag(flag)) return;
    common::VexilUtil::DebugLog("the first tutorial's lessons are not kept; nothing to start");
}

void TutorialManager::Awake() {
    MarkAllDone();
    engine::World::Get().Destroy(object());
}

} // namespace tutorial
