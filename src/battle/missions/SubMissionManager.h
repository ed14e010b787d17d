#pragma once
/// SubMissionManager: the battle's side goals. It builds them from the stage at start-up and
/// judges them from battle events through the twelve detectors; an achieved goal shows a toast.

#include "battle/missions/SubMissionBook.h"
#include "engine/scene/Component.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"

namespace battle {

class SubMissionManager : public engine::Component, public SubMissionBook {
public:
    static void Describe(engine::Type<SubMissionManager>& type);

    static inline engine::Ref<SubMissionManager> instance;

    int stageId = 0;
    /// The achievement toast and its text; the toast's own clip hides it again.
    engine::Ref<engine::Object> checker;
    engine::Ref<engine::ui::Text> txtChecker;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void FindChecker();

    std::vector<SubMissionData>& SetSubMissions();
    void StartDetectSubMissionSuccess() {}

    void TimeAttack1();
    void TimeAttack2();
    void CallAllyUnit1(int unitID) { DetectCallAllyUnit1(unitID); }
    void CallAllyUnit2(int unitID) { DetectCallAllyUnit2(unitID); }
    void Airbourne1();
    void Airbourne2();
    void BreakEnemyTransporter1();
    void BreakEnemyTransporter2() { DetectBreakEnemyTransporter2(); }
    void CommHPClear(bool isBattleEnd);
    void DieAllyUnit();
    void PowerSkill();
    void CommKill();
};

} // namespace battle
