/*
 * Moves one meteor each frame along its rotated axes and ends it when it leaves the left or right
 * zone or drops below the ground height. Awake finds the body and burst objects, and Start scales
 * the velocity from stage data before Update uses it. Ending swaps the body for the burst, and a
 * routine then deactivates the whole object.
 */
#include "units/boss/BattleCinematicMeteo.h"

#include "data/GlobalState.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "units/common/BattleLink.h"

#include <cmath>

namespace units {

void BattleCinematicMeteo::Awake() {
    projectile = object().Find("bomb");
    explosion = object().Find("comm_explosion");
}

void BattleCinematicMeteo::Start() {
    const auto& row = data::RowAt(data::GlobalState::stageDefaultValueDatas,
                                  static_cast<int>(data::StageDefaultKeyEnumData::BossOpeningBulletSpeed),
                                  "StageDefaultValue");
    projectileSpeed = row.Value;
    // The vector is scaled in place, so this must run once: a speed of 0.5 turns {10, -20} into
    // {5, -10}, and a second pass would shrink it again.
    projectileVector = {projectileVector.x * projectileSpeed, projectileVector.y * projectileSpeed};
    groundLocY = -1;
}

void BattleCinematicMeteo::Update() {
    const float dt = engine::Time::DeltaTime();
    const float r = transform().Rotation() / 57.29578f;
    const float c = std::cos(r), s = std::sin(r);
    const float dx = projectileVector.x * dt, dy = projectileVector.y * dt;
    auto p = transform().Position();
    transform().SetPosition({p.x + c * dx - s * dy, p.y + s * dx + c * dy, p.z});
    // The object keeps moving while the burst plays; the flag only stops the burst from starting
    // twice.
    if (ended) return;
    p = transform().Position();
    auto& battle = Battle();
    if (p.x > battle.DestroyZone("Right").x || p.x < battle.DestroyZone("Left").x || p.y < groundLocY) {
        ended = true;
        if (projectile) projectile->SetActive(false);
        // Without a burst there is nothing to wait for: the meteor is gone at once.
        if (!explosion) {
            object().SetActive(false);
            return;
        }
        StartRoutine(CoBurst());
    }
}

engine::Routine BattleCinematicMeteo::CoBurst() {
    explosion->SetActive(true);
    // Without an Animator or clips the wait stays at zero and the object is hidden without a burst
    // delay.
    float length = 0;
    if (auto* anim = explosion->Get<engine::Animator>()) {
        auto clips = anim->Clips();
        if (!clips.empty()) length = clips.front().length;
    }
    co_await engine::Seconds(length);
    object().SetActive(false);
}

} // namespace units
