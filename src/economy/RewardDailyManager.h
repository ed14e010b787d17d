#pragma once
/// RewardDailyManager: where game events that count towards the daily missions are reported.
/// Each feeder adds to the current slot's counters, saves the record and marks the missions the
/// event completed. Feeders do nothing before the slot's first cycle has started.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"

#include <functional>
#include <string>
#include <vector>

namespace economy {

class RewardDailyManager : public engine::Component {
public:
    static inline RewardDailyManager* instance = nullptr;
    std::string modalGrpTagName = "ModalGrp";
    /// The template of the completed-mission banner, and the banner made from it on this screen.
    std::string prefDailyMissionChecker = "DailyMissionNotice";
    engine::Ref<engine::Object> renderedDailyMissionChecker;

    static void Describe(engine::Type<RewardDailyManager>& t) {
        t.Field("modalGrpTagName", &RewardDailyManager::modalGrpTagName);
        t.Field("prefDailyMissionChecker", &RewardDailyManager::prefDailyMissionChecker);
    }
    void Awake() override;
    void OnDestroy() override;

    static void ClearStage(int clearedStageId);
    static int ClearStage(bool isUICheck);
    static int ClearFirstStageOfChpt(int clearedStageId, bool isUICheck);
    static int ClearBossStage(int stageId, bool isUICheck);
    static void ViewAd();
    static int SpendADCoin(int useCnt, bool isUICheck);
    static void CallAllyADUnit();
    static void CallAllyUnit(int unitId);
    static void CallAllyUnitOneBattle(int minionCnt, int unitId);
    static void ClearFireFight();
    static void OpenSupplyBox();
    static void GetGold(int goldCnt);
    static void UseAngerSkill(int angerLv);
    /// Marks the completed missions as shown, saves, and shows the banner on the current screen.
    static void OnRenderDailyMissionChecker(const std::vector<int>& missionIDs);

private:
    void ShowChecker(int count);
};

} // namespace economy
