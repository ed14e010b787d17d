#pragma once
/// BattlePauseModalManager: the pause screen: the briefing, the sub-missions with their progress,
/// resume or leave the battle. The convoy engines fall silent while it is shown.

#include "campaign/results/ResultModal.h"
#include "engine/scene/Type.h"

namespace campaign {

class BattlePauseModalManager : public ResultModal {
public:
    static void Describe(engine::Type<BattlePauseModalManager>& type) {
        type.Field("titleTxtId", &BattlePauseModalManager::titleTxtId);
        type.Field("goBackTxtId", &BattlePauseModalManager::goBackTxtId);
        type.Field("resumeTxtId", &BattlePauseModalManager::resumeTxtId);
        type.Operation("OnExit", &BattlePauseModalManager::OnExit);
        type.Operation("OnSceneMove", &BattlePauseModalManager::OnSceneMove);
    }

    int titleTxtId = 187, goBackTxtId = 189, resumeTxtId = 188;
    bool isChangeScene = false;

    void SetUITexts() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void SetSubMission();
    void OnExit();
    void OnSceneMove();

private:
    void SetConvoySound(bool on);
};

} // namespace campaign
