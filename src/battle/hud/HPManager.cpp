/*
 * Scales a bar to the share of hit points left, shows it briefly and passes each change on to the
 * floating numbers and the HUD gauges. Init has to run before SetHP: it stores the full value the
 * share is divided by and sorts the owner by its parent's name, which decides the gauge that is
 * fed.
 */
#include "battle/hud/HPManager.h"

#include "battle/hud/BattleControllerManager.h"
#include "battle/hud/DamageManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"

#include <string>

namespace battle {

void HPManager::Describe(engine::Type<HPManager>& type) {
    type.Field("fullHP", &HPManager::fullHP);
    type.Field("HPGage", &HPManager::HPGage);
    type.Operation("Init", &HPManager::Init);
    type.Operation("HideHP", &HPManager::HideHP);
}

void HPManager::Awake() {
    if (!HPGage) HPGage = object().Find(object().Name() == "HPBarAlly" ? "HPGageAlly" : "HPGageEnemy");
    if (HPGage) HPGage->transform.SetLocalScale({1, 1});
}

void HPManager::OnEnable() {
    displayTime = 1.5f;
    // Drops a hide still pending from an earlier showing, which would otherwise end this one
    // early.
    CancelInvoke("HideHP");
    Invoke("HideHP", displayTime);
}

void HPManager::Init(float fullHp) {
    const std::string owner = object().Parent() ? object().Parent()->Name() : std::string();
    isCommander = owner == "hero";
    isEbase = owner.find("Ebase") != std::string::npos;
    isBoss = owner.find("boss") != std::string::npos;
    isCarrierEnemy = owner.find("carrierEnemy") != std::string::npos;
    fullHP = fullHp;
    if (HPGage) HPGage->transform.SetLocalScale({1, 1});
    auto* hud = BattleControllerManager::instance.Get();
    if (!hud) return;
    if (isCommander)
        hud->SetCommHPGage(fullHp, true);
    else if (isEbase || isBoss || isCarrierEnemy)
        hud->SetEnemyHPGage(fullHp, true, false);
}

void HPManager::SetHP(float currentHP, float damage) {
    // 30 of 120 gives 0.25; with no hit points left, or no full value set, the bar is empty rather
    // than negative or divided by zero.
    float fraction = currentHP <= 0 || fullHP <= 0 ? 0 : currentHP / fullHP;
    if (HPGage) {
        auto s = HPGage->transform.LocalScale();
        HPGage->transform.SetLocalScale({fraction, s.y});
    }
    object().SetActive(true);
    if (damage < 0 && !isCommander) FlashOwner();
    // The cast drops the fraction, so a loss of 0.6 arrives as 0 and shows the miss mark.
    if (auto* numbers = DamageManager::instance.Get())
        numbers->CallFloatingDamageObj(static_cast<int>(damage), *this);
    auto* hud = BattleControllerManager::instance.Get();
    if (!hud) return;
    // The gauges get the change here, not the remaining hit points; Init gave them the full value.
    if (isCommander)
        hud->SetCommHPGage(damage, false);
    else if (isEbase || isBoss || isCarrierEnemy)
        hud->SetEnemyHPGage(damage, false, false);
}

void HPManager::FlashOwner() {
    // A unit's figure flashes on its own animator, so the hit never cuts the clip it is playing.
    engine::Object* owner = object().Parent();
    engine::Object* rig = owner ? owner->Find("rig") : nullptr;
    if (auto* flash = rig ? rig->Get<engine::Animator>() : nullptr; flash && flash->HasParameter("Hit"))
        flash->SetTrigger("Hit");
}

void HPManager::HideHP() {
    object().SetActive(false);
}

} // namespace battle
