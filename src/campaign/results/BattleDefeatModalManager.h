#pragma once
/// BattleDefeatModalManager: the defeat screen: what the stage could have given (greyed), a hint,
/// replay, the headquarters, and shortcuts to the upgrade screens and the shop. It grants nothing.

#include "campaign/results/ResultModal.h"
#include "engine/scene/Type.h"

namespace campaign {

class BattleDefeatModalManager : public ResultModal {
public:
    static void Describe(engine::Type<BattleDefeatModalManager>& type) {
        type.Operation("OnSceneMove", &BattleDefeatModalManager::OnSceneMove);
        type.Operation("OnUpgradePopupOpen", &BattleDefeatModalManager::OnUpgradePopupOpen);
        type.Operation("OnUpgradeMoveCmd", &BattleDefeatModalManager::OnUpgradeMoveCmd);
        type.Operation("OnUpgradeMoveAlly", &BattleDefeatModalManager::OnUpgradeMoveAlly);
        type.Operation("OnUpgradeMoveShop", &BattleDefeatModalManager::OnUpgradeMoveShop);
        type.Operation("OnExit", &BattleDefeatModalManager::OnExit);
        type.Operation("OnHideNavigateBtnForTutorial",
                       &BattleDefeatModalManager::OnHideNavigateBtnForTutorial);
    }

    // GUI row 126 already reads "Off" on the settings screen, so the upgrade button has its own row.
    int titleTxtId = 37, medalTxtId = 38, rewardItemTxtId = 4, supplyBoxTxtId = 39, goBackBtnTxtId = 40,
        upgradeBtnTxtId = 341, reBattleBtnTxtId = 42;
    int blahblahFirst = 563, blahblahLast = 574;
    bool isUpgradePopupOpen = false;
    int hintId = -1;

    void SetUITexts() override;
    void OnEnable() override;
    void OnSetItem(bool isCalledByBonus);
    void SetCurrentStage();
    void OnSceneMove(bool isReplay);
    void OnUpgradePopupOpen();
    void OnUpgradeMoveCmd() { MoveScene(4, false); }
    void OnUpgradeMoveAlly() { MoveScene(5, false); }
    void OnUpgradeMoveShop() { MoveScene(9, false); }
    void OnExit() { Hide(); }
    void OnHideNavigateBtnForTutorial();
};

} // namespace campaign
