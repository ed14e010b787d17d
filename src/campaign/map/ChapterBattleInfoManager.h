#pragma once
/// ChapterBattleInfoManager: the stage information dialog of the map: the stage's title and
/// briefing, its four drops with their chances, the supply boxes it may give, its clears in both
/// difficulties and its time limit. Going to battle first checks that nothing held is at the
/// warning count; otherwise the holding check opens instead.

#include "engine/scene/Component.h"
#include "engine/scene/Type.h"
#include "campaign/holding/HoldingCheck.h"
#include "data/Rows.h"

#include <vector>

namespace campaign {

class ChapterBattleInfoManager : public engine::Component {
public:
    using ItemQtyNow = campaign::ItemQtyNow;

    static void Describe(engine::Type<ChapterBattleInfoManager>& type) {
        type.Field("stageId", &ChapterBattleInfoManager::stageId);
        type.Field("stageIdx", &ChapterBattleInfoManager::stageIdx);
        type.Operation("OnGoBattle", &ChapterBattleInfoManager::OnGoBattle);
        type.Operation("OnCallSubmissionInfo", &ChapterBattleInfoManager::OnCallSubmissionInfo);
        type.Operation("OnClose", &ChapterBattleInfoManager::OnClose);
    }

    int stageId = -1, stageIdx = 0;
    int localIdGUITxtLevelN = 52, localIdGUITxtLevelH = 53, localIdGUITxtOK = 54;
    std::vector<ItemQtyNow> itemQtyNows;
    int supplyBoxCnt = 0;
    bool isMoreThanNinetyFive = false;

    void OnEnable() override;
    void OnOpen(int stage, int idx);
    void OnGoBattle();
    void OnCallSubmissionInfo();
    void OnClose();
    void ClearQtyNow();

private:
    void Fill();
    void FillRewards(const data::StageStageData& row, int warn);
    void FillStars(int chapter);
};

} // namespace campaign
