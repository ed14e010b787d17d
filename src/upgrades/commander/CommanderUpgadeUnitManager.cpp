/*
 * Drives the animator and scale of one commander figure by the current tab and the tactic or skill
 * it is asked to act out. SetTab stores the tab, and the two animation setters ignore calls made
 * under another tab. Both go through ResetAnim first so that one demonstration does not run into
 * the next. Update enforces visibility by tab for as long as isHideModal is true; a dialog passes
 * false to suspend that rule and true to restore it.
 */
#include "upgrades/commander/CommanderUpgadeUnitManager.h"

#include "data/EnumInfo.h"
#include "data/GlobalState.h"
#include "engine/scene/StaticInstance.h"
#include "upgrades/UpgradeText.h"

#include <algorithm>

namespace upgrades {

void CommanderUpgadeUnitManager::Awake() {
    engine::ClaimInstance(instance, this);
}

void CommanderUpgadeUnitManager::OnDestroy() {
    engine::ReleaseInstance(instance, this);
}

void CommanderUpgadeUnitManager::Start() {
    if (!commander) return;
    if (!anim) anim = commander->GetInChildren<engine::Animator>(true);
    // PlayerHide sets the scale to zero, so the size found here is kept for PlayerShow to restore.
    auto s = commander->transform.LocalScale();
    commanderScale[0] = s.x;
    commanderScale[1] = s.y;
}

void CommanderUpgadeUnitManager::SetTab(int index) {
    // An index other than 0 or 1, negative ones included, selects SkillSelect.
    currentTab = index == 0 ? Tab::TacticsUpgrade : index == 1 ? Tab::SkillUpgrade : Tab::SkillSelect;
    ResetAnim();
}

void CommanderUpgadeUnitManager::ResetAnim() {
    if (!anim || !anim->object().ActiveInHierarchy()) return;
    anim->SetInteger("walkState", 0);
    anim->SetBool("IsDefence", false);
    StopRoutine(coTacticsAnim);
    anim->SetBool("DefenceDamage", false);
}

engine::Routine CommanderUpgadeUnitManager::CoWalk() {
    for (;;) {
        // Set again on each frame, so the walk resumes if something else clears it. The loop has
        // no end of its own and must be stopped through coTacticsAnim.
        if (anim) anim->SetInteger("walkState", 1);
        co_await engine::NextFrame();
    }
}

engine::Routine CommanderUpgadeUnitManager::CoRepeat(std::string trigger) {
    for (int i = 0; i < 3; ++i) {
        if (anim) anim->SetTrigger(trigger);
        co_await engine::Seconds(2);
        if (anim) anim->SetInteger("walkState", 0);
    }
}

void CommanderUpgadeUnitManager::SetCommanderTacticsAnim(int type) {
    if (currentTab != Tab::TacticsUpgrade) return;
    ResetAnim();
    // ResetAnim returns before its own StopRoutine when the animator is missing or inactive, so a
    // running routine is stopped here as well.
    StopRoutine(coTacticsAnim);
    if (!anim) return;
    // The tactics come in runs: walking, the commander's gifts, his drill, then each anger
    // attack's opening and its upgrade.
    using T = data::TacticsTypeEnumData;
    const auto tactic = static_cast<T>(type);
    if (tactic == T::PowerWalking) {
        anim->SetTrigger("CoercionStandby");
        coTacticsAnim = StartRoutine(CoWalk());
    } else if (tactic >= T::CommanderQuality && tactic <= T::ResourceSearch) {
        anim->SetTrigger("CoercionStandby");
        anim->SetInteger("walkState", 0);
    } else if (tactic >= T::Concentration && tactic <= T::BalancedDiet) {
        coTacticsAnim = StartRoutine(CoRepeat("defaultVictory"));
    } else if (tactic >= T::SwordAuraUnlock && tactic <= T::ResistanceIsFutile) {
        // Two consecutive types share a trigger, because the integer division drops the remainder:
        // 11 and 12 give powerSkill01, 13 and 14 give powerSkill02.
        coTacticsAnim = StartRoutine(CoRepeat("powerSkill0" + std::to_string((type - 11) / 2 + 1)));
    }
}

void CommanderUpgadeUnitManager::SetCommanderSkillAnim(int skillRow) {
    if (currentTab != Tab::SkillUpgrade) return;
    ResetAnim();
    if (!anim) return;
    const auto& row = data::RowAt(data::GlobalState::unitCommanderSkillDatas, skillRow, "UnitCommanderSkill");
    // The kind is read back from the skill's Korean name, as the skill kinds are named in Korean.
    std::string name = text::TypeKorean(row.NameID);
    name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
    auto kind = data::ParseEnum<data::SkillTypeEnumData>(name);
    // An unrecognised name becomes -1, which matches no branch and sets no trigger.
    const int k = kind ? static_cast<int>(*kind) : -1;
    if (k == 1 || k == 2) {
        anim->SetTrigger("skill00");
    } else if (k >= 3 && k <= 5) {
        anim->SetTrigger("skill0" + std::to_string(k - 2));
    } else if (k == 6) {
        anim->SetTrigger("skill04");
        anim->SetBool("IsDefence", true);
    } else if (k >= 7 && k <= 14) {
        // Kinds 7 to 14 map to numbers 5 to 12, padded to two digits: 7 gives skill05, 11 gives
        // skill09 and 12 gives skill10.
        const int n = k - 2;
        anim->SetTrigger(n < 10 ? "skill0" + std::to_string(n) : "skill" + std::to_string(n));
    }
}

void CommanderUpgadeUnitManager::PlayerHide(bool isHide) {
    if (commander) commander->transform.SetLocalScale({0, 0});
    isHideModal = isHide;
}

void CommanderUpgadeUnitManager::PlayerShow(bool isHide) {
    if (commander) commander->transform.SetLocalScale({commanderScale[0], commanderScale[1]});
    isHideModal = isHide;
}

bool CommanderUpgadeUnitManager::IsShown() const {
    return commander && commander->transform.LocalScale().x != 0;
}

void CommanderUpgadeUnitManager::Update() {
    if (!isHideModal || !commander) return;
    const bool shown = IsShown();
    if (currentTab != Tab::SkillSelect && !shown) PlayerShow(true);
    if (currentTab == Tab::SkillSelect && shown) PlayerHide(true);
}

} // namespace upgrades
