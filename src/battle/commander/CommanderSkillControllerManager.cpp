/*
 * Drives one skill button: its slot, gauges, press and release. Start takes the slot from the
 * object's place among its siblings, and Init waits for the manager to register that skill, then
 * shares its SkillData; until then Update does nothing. A press is judged first, and only Fire
 * starts the cooldown, the commander's action and, for held skills, the mana drain. A release
 * stops the drain and ends the pose. The mana gauge, the cooldown gauge and the blink take turns
 * on screen, with isCooling deciding which comes back.
 */
#include "battle/commander/CommanderSkillControllerManager.h"

#include "battle/flow/BattleManager.h"
#include "battle/commander/PlayerManager.h"
#include "battle/commander/SkillRules.h"
#include "battle/hud/BattleControllerManager.h"
#include "engine/core/Time.h"

#include <cmath>

namespace battle {

using T = data::SkillTypeEnumData;

void CommanderSkillControllerManager::Describe(engine::Type<CommanderSkillControllerManager>& type) {
    type.Field("gageMP", &CommanderSkillControllerManager::gageMP);
    type.Field("gageCooldown", &CommanderSkillControllerManager::gageCooldown);
    type.Field("gageBlink", &CommanderSkillControllerManager::gageBlink);
    type.Operation("SkillBtnDown", &CommanderSkillControllerManager::SkillBtnDown);
    type.Operation("SkillBtnUp", &CommanderSkillControllerManager::SkillBtnUp);
}

void CommanderSkillControllerManager::Start() {
    index = object().SiblingIndex();
    StartRoutine(Init());
}

engine::Routine CommanderSkillControllerManager::Init() {
    if (index < 0) co_return;
    auto slots = CommanderSkillSlots();
    skillId = index < static_cast<int>(slots.size()) ? slots[static_cast<size_t>(index)] : -1;
    if (skillId < 0) {
        // An empty slot hides its mana gauge, and the negative skillId keeps Update idle from then
        // on.
        if (gageMP) gageMP->object().SetActive(false);
        co_return;
    }
    type = PlayerManager::GetSkillType(skillId);
    // The button may start before the skills are registered, so it waits for its own type to
    // appear.
    co_await engine::Until([this] {
        auto* skills = BattleCommanderSkillManager::instance.Get();
        return skills && skills->skillData.count(type) > 0;
    });
    // The pointer is shared, so isCooling set by this button is seen by other holders of the
    // entry.
    skillData = BattleCommanderSkillManager::instance->skillData[type];
}

void CommanderSkillControllerManager::Update() {
    // A cost of zero or less also stops here, which keeps the division below valid.
    if (!skillData || skillId < 0 || !gageMP || skillData->mana <= 0) return;
    BattleManager* bm = BattleManager::instance.Get();
    if (!bm) return;
    float r = bm->currentMP / skillData->mana;
    // Already full, so the blink runs once per filling. At cost 40, mana 30 shows 0.75; reaching
    // 40 blinks and sets 1, and later frames stop here.
    if (r >= 1 && gageMP->fillAmount >= 1) return;
    if (r >= 1) {
        StartRoutine(SetGageBlink(0.05f));
        gageMP->fillAmount = 1;
    } else {
        gageMP->fillAmount = r;
    }
}

void CommanderSkillControllerManager::SkillBtnDown() {
    auto* commander = PlayerManager::instance.Get();
    auto* hud = BattleControllerManager::instance.Get();
    BattleManager* bm = BattleManager::instance.Get();
    if (!commander || !hud || !bm) return;
    FightState fight = bm->currentBattleState;
    PressContext p;
    p.battleOver = fight == FightState::Defeat || fight == FightState::Victory;
    p.clockEnded = bm->battleTimeState == ClockState::End;
    p.frozen = bm->isFreeze;
    p.commanderHp = commander->currentHp;
    p.canManaSkill = commander->canManaSkill;
    p.canPowerSkill = commander->canPowerSkill;
    p.index = index;
    p.skillId = skillId;
    p.type = type;
    p.cooling = skillData && skillData->isCooling;
    p.mana = bm->currentMP;
    p.cost = skillData ? skillData->mana : 0;
    // The cases differ in what they touch: Refused changes nothing, NoManaHeld just tells the
    // commander, and NoMana also selects the skill and shows the warning.
    switch (JudgeSkillPress(p)) {
    case PressResult::Refused:
        return;
    case PressResult::NoManaHeld:
        commander->NoMana();
        return;
    case PressResult::NoMana:
        commander->currentSkillType = type;
        hud->selectedIndex = index;
        commander->NoMana();
        hud->OnDisplayManaWarning();
        return;
    case PressResult::Fire:
        break;
    }
    commander->currentSkillType = type;
    hud->selectedIndex = index;
    StartRoutine(CoCooling(type));
    commander->AttackSkillAction(type);
    // Reads the mana again instead of using p.mana, so that anything AttackSkillAction has spent
    // already shows in the gauge.
    if (gageMP && p.cost > 0) gageMP->fillAmount = bm->currentMP / p.cost;
    hud->BlinkMPGage();
    commander->SetCommanderStatus(BattleState::Attack);
    hud->isPointerDownArray[static_cast<size_t>(index)] = true;
    if (type == T::GritEndure)
        commander->OnJawEndure();
    else if (type == T::UnitHalt)
        commander->OnHandSignal();
    // The handle is kept so that SkillBtnUp can stop the drain.
    if (IsHeldSkill(type)) manaDrainRoutine = StartRoutine(GraduallyDecreaseMana());
}

void CommanderSkillControllerManager::SkillBtnUp() {
    BattleManager* bm = BattleManager::instance.Get();
    if (!bm) return;
    FightState fight = bm->currentBattleState;
    if (fight == FightState::Defeat || fight == FightState::Victory) return;
    auto* hud = BattleControllerManager::instance.Get();
    auto* commander = PlayerManager::instance.Get();
    if (hud && index >= 0 && index < 4) {
        hud->isPointerDownArray[static_cast<size_t>(index)] = false;
        hud->selectedIndex = -1;
    }
    // Comes before the check below, so the drain stops even when another skill has become the
    // current one.
    StopRoutine(manaDrainRoutine);
    // Only the skill of this button ends: releasing a halt button while the revolver clip runs
    // must leave the revolver's shot to fire.
    if (!commander || !ReleaseClearsSkill(commander->currentSkillType, type)) return;
    if (type == T::GritEndure)
        commander->EndJawEndure();
    else if (type == T::UnitHalt)
        commander->EndHandSignal();
}

engine::Routine CommanderSkillControllerManager::GraduallyDecreaseMana() {
    float timer = 0;
    BattleManager& bm = *BattleManager::instance;
    // Whole points decide: from 2.5 the mana falls to 1.5 and then 0.5, where the loop ends with
    // the fraction left over.
    while (std::trunc(bm.currentMP) > 0) {
        timer += engine::Time::DeltaTime();
        // One point goes each time a little over a second has passed; the excess is dropped, not
        // carried into the next count.
        if (timer > 1) {
            timer = 0;
            bm.currentMP -= 1;
            if (auto* hud = BattleControllerManager::instance.Get())
                hud->SetCurrentMP(static_cast<int>(bm.currentMP));
        }
        co_await engine::Seconds(0);
    }
}

engine::Routine CommanderSkillControllerManager::CoCooling(T skillType) {
    if (gageMP) gageMP->object().SetActive(false);
    if (gageCooldown) gageCooldown->object().SetActive(true);
    if (skillData) skillData->isCooling = true;
    auto* skills = BattleCommanderSkillManager::instance.Get();
    if (!skills || !skills->skillData.count(skillType) || !skillData) co_return;
    float timer = 0;
    if (gageCooldown) gageCooldown->fillAmount = 1;
    while (timer < skillData->time) {
        timer += engine::Time::DeltaTime();
        // With a time of 4 s, 1 s passed shows 0.75. The last step can overshoot, 4.02 s giving
        // -0.005, which is why 0 is set after the loop.
        if (gageCooldown) gageCooldown->fillAmount = 1 - timer / skillData->time;
        co_await engine::Seconds(0);
    }
    if (gageCooldown) {
        gageCooldown->fillAmount = 0;
        gageCooldown->object().SetActive(false);
    }
    // Cleared before the blink starts, because SetGageBlink brings the mana gauge back only when
    // the skill is not cooling.
    skillData->isCooling = false;
    StartRoutine(SetGageBlink(0.05f));
}

engine::Routine CommanderSkillControllerManager::SetGageBlink(float speed) {
    if (!gageBlink) co_return;
    if (gageMP) gageMP->object().SetActive(false);
    gageBlink->object().SetActive(true);
    float alpha = 1;
    // At speed 0.05 the fade takes about 20 steps of 0.01 s, so roughly a fifth of a second or
    // longer at low frame rates.
    while (alpha > 0) {
        gageBlink->color.a = alpha;
        co_await engine::Seconds(0.01f);
        alpha -= speed;
    }
    gageBlink->object().SetActive(false);
    // A press during the blink may have started a cooldown, and the mana gauge must then stay
    // hidden under it.
    if (gageMP && !(skillData && skillData->isCooling)) gageMP->object().SetActive(true);
}

} // namespace battle
