/*
 * Connects the goal rules to the running battle. SetSubMissions builds the goals from the stage
 * row in the player's language, and the event methods read the current counters from the battle or
 * the commander and pass them to the matching detector. Awake installs the toast handler, and
 * Start builds the goals if nothing has done so yet. Methods that read the battle's counters need
 * a live BattleManager, while those that read the commander's do nothing without one.
 */
#include "battle/missions/SubMissionManager.h"

#include "battle/commander/PlayerManager.h"
#include "battle/flow/BattleManager.h"
#include "engine/core/Error.h"
#include "data/GlobalState.h"
#include "engine/scene/Object.h"
#include "engine/scene/StaticInstance.h"
#include "engine/scene/World.h"

#include <sstream>

namespace battle {

using data::GlobalState;

void SubMissionManager::Describe(engine::Type<SubMissionManager>& type) {
    type.Field("checker", &SubMissionManager::checker);
    type.Operation("TimeAttack1", &SubMissionManager::TimeAttack1);
    type.Operation("TimeAttack2", &SubMissionManager::TimeAttack2);
    type.Operation("CallAllyUnit1", &SubMissionManager::CallAllyUnit1);
    type.Operation("CallAllyUnit2", &SubMissionManager::CallAllyUnit2);
    type.Operation("Airbourne1", &SubMissionManager::Airbourne1);
    type.Operation("Airbourne2", &SubMissionManager::Airbourne2);
    type.Operation("BreakEnemyTransporter1", &SubMissionManager::BreakEnemyTransporter1);
    type.Operation("BreakEnemyTransporter2", &SubMissionManager::BreakEnemyTransporter2);
    type.Operation("CommHPClear", &SubMissionManager::CommHPClear);
    type.Operation("DieAllyUnit", &SubMissionManager::DieAllyUnit);
    type.Operation("PowerSkill", &SubMissionManager::PowerSkill);
    type.Operation("CommKill", &SubMissionManager::CommKill);
}

void SubMissionManager::Awake() {
    engine::ClaimInstance(instance, this);
    FindChecker();
    // The handler is stored in this same object, so the captured pointer lasts as long as it does.
    // It looks at the toast references when a goal is achieved, so those found only later, in
    // Start, work too. The text is set before the toast becomes visible.
    onAchieved = [this](const SubMissionData& mission) {
        if (txtChecker) txtChecker->SetText(mission.missionText);
        if (checker) checker->SetActive(true);
        if (auto* bm = BattleManager::instance.Get()) bm->PlaySfx(data::SFXKeyEnumData::SubMissionAchieved);
    };
}

void SubMissionManager::OnDestroy() {
    engine::ReleaseInstance(instance, this);
}

// Called from Awake and again from Start, so that a toast missing at the first call gets a second
// chance. References already set are kept. The object names must match the scene's letter for
// letter, "subMisson" included.
void SubMissionManager::FindChecker() {
    if (!checker) checker = engine::World::Get().Find("ig_subMissionChecker");
    if (!txtChecker && checker)
        if (engine::Object* text = checker->FindDeep("subMisson")) txtChecker = text->Get<engine::ui::Text>();
}

void SubMissionManager::Start() {
    FindChecker();
    // The briefing panel may have built the goals already; building them again would throw away
    // whatever has been judged since.
    if (!isLoaded) SetSubMissions();
    if (checker) checker->SetActive(false);
}

std::vector<SubMissionData>& SubMissionManager::SetSubMissions() {
    BattleManager* bm = BattleManager::instance.Get();
    // Without a battle the slot is read directly, so the goals can still be built. Where the
    // battle and the slot disagree on the stage, the slot's id is used.
    const BattleSlot slot = bm ? bm->slot : BattleSlot::Read();
    stageId = bm ? bm->stageId : slot.currentStageId;
    if (slot.currentStageId != stageId) stageId = slot.currentStageId;
    const auto& stage = data::RowAt(GlobalState::stageStageDatas, stageId, "StageStage");
    // Copied out so that the two lookups below capture a plain bool and don't depend on `slot`.
    const bool english = slot.english;
    Texts texts;
    texts.submission = [english](int row) {
        const auto& r = data::RowAt(GlobalState::localizationSubmissionDatas, row, "LocalizationSubmission");
        return english ? r.EN : r.KR;
    };
    // Takes two steps: the unit's row gives a NameID, and that gives the row holding the name in
    // both languages.
    texts.allyUnitName = [english](int unit) {
        const auto& u = data::RowAt(GlobalState::unitAllyMinionsDatas, unit, "UnitAllyMinion");
        const auto& r = data::RowAt(GlobalState::localizationUnitDatas, u.NameID, "LocalizationUnit");
        return english ? r.EN : r.KR;
    };
    Build(stage.Submissions, slot.storedSubmissions, texts);
    // The caller gets the live list, which the next build clears and refills.
    return missionDatas;
}

void SubMissionManager::TimeAttack1() {
    DetectTimeAttack1(BattleManager::instance->battleTime);
}

void SubMissionManager::TimeAttack2() {
    DetectTimeAttack2(BattleManager::instance->battleTime);
}

void SubMissionManager::Airbourne1() {
    DetectAirbourne1(BattleManager::instance->calledAirborneCount);
}

void SubMissionManager::Airbourne2() {
    DetectAirbourne2(BattleManager::instance->calledAirborneCount);
}

void SubMissionManager::BreakEnemyTransporter1() {
    DetectBreakEnemyTransporter1(BattleManager::instance->enemyTransporterCount);
}

// Called with true at the end of the battle and false during it; the detector turns the two hit
// point values into a percentage.
void SubMissionManager::CommHPClear(bool isBattleEnd) {
    PlayerManager* commander = PlayerManager::instance.Get();
    if (!commander) return;
    DetectCommHPClear(commander->currentHp, commander->maxHp, isBattleEnd);
}

void SubMissionManager::DieAllyUnit() {
    DetectDieAllyUnit(BattleManager::instance->calledAllyMinionCount,
                      BattleManager::instance->alivedAllyMinionCount);
}

void SubMissionManager::PowerSkill() {
    PlayerManager* commander = PlayerManager::instance.Get();
    if (!commander) return;
    const auto& counts = commander->angerSkillUseCnt;
    // The detector takes a plain vector, so the counts are copied and the rules stay independent
    // of the commander's own container.
    DetectPowerSkill(std::vector<int>(counts.begin(), counts.end()));
}

void SubMissionManager::CommKill() {
    if (PlayerManager* commander = PlayerManager::instance.Get()) DetectCommKill(commander->enemyKillCnt);
}

} // namespace battle
