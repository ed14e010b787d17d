/*
 * Measures the alarm clip once at start, then uses that length to lower the base's isAlarm flag
 * after each alarm event. The base is reached through EbaseManager::instance, looked up and
 * checked for null at each use.
 */
#include "units/base/EbaseStatus.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "units/base/EbaseManager.h"
#include "units/common/BattleLink.h"

namespace units {

void EbaseStatus::Start() {
    auto* base = EbaseManager::instance;
    engine::Object* box = base ? base->ebaseBox.Get() : nullptr;
    auto* anim = box ? box->Get<engine::Animator>() : nullptr;
    if (!anim) return;
    for (auto& clip : anim->Clips())
        if (clip.name == "ani_newBaseAlarm_On") {
            waitAlarm = clip.length;
            break;
        }
}

void EbaseStatus::EndDamage() {
    auto* base = EbaseManager::instance;
    if (base && base->ebaseAnim && base->ebaseAnim->HasParameter("IsDmg"))
        base->ebaseAnim->SetBool("IsDmg", false);
}

void EbaseStatus::StartCallEnemy() {
    // A second alarm during the first drops the pending switch-off, so the flag stays up for a
    // full clip length from the latest call.
    if (coEndCallEnemy) StopRoutine(coEndCallEnemy);
    if (auto* base = EbaseManager::instance) base->isAlarm = true;
    coEndCallEnemy = StartRoutine(CoEndCallEnemy());
    Battle().PlaySfx(16);
}

engine::Routine EbaseStatus::CoEndCallEnemy() {
    if (waitAlarm >= 0)
        co_await engine::Seconds(waitAlarm);
    else
        co_await engine::NextFrame();
    if (auto* base = EbaseManager::instance) base->isAlarm = false;
}

void EbaseStatus::DestoryCallEnemy() {
    if (auto* base = EbaseManager::instance)
        if (base->ebaseBox) base->ebaseBox->SetActive(false);
}

} // namespace units
