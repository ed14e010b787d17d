#pragma once
/// ChapterMinigameFireManager: the map's bonus-stage dialog for an artillery duel: the gold the
/// next win pays (less after the first and second wins) and the button that draws a layout and
/// opens the duel, keeping the map on the way back.

#include "data/Rows.h"
#include "engine/scene/Component.h"
#include "engine/scene/Type.h"

namespace campaign::duel {

class ChapterMinigameFireManager : public engine::Component {
public:
    static void Describe(engine::Type<ChapterMinigameFireManager>& type) {
        type.Field("stageId", &ChapterMinigameFireManager::stageId);
        type.Field("stageIdx", &ChapterMinigameFireManager::stageIdx);
        type.Operation("OnGoBattle", &ChapterMinigameFireManager::OnGoBattle);
        type.Operation("OnClose", &ChapterMinigameFireManager::OnClose);
    }

    int stageId = -1, stageIdx = -1;
    data::StageStageData stageData{};
    data::FireFightInfoData fightInfoData{};
    int localIdDescTxtInfor = 599, localIdDescTxtInfor2 = 600, localIdGUITxtOK = 54;

    void OnEnable() override;
    void OnOpen(int stage, int idx);
    void Init();
    void OnGoBattle();
    void OnClose();

private:
    void FillTexts();
};

} // namespace campaign::duel
