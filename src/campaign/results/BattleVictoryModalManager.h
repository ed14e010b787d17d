#pragma once
/// BattleVictoryModalManager: the victory screen. When shown it settles the whole win at once:
/// stars from the sub-missions, supply boxes, the items of the reward bar (surplus sold), gold,
/// the clear record, the first-clear medal and the slot summary. Then it offers one bonus gamble
/// for an ad coin, an advert for a coin, and the way on: next battle, map, headquarters, replay.
/// A gamble prize still on its reel is granted before any scene move, once.

#include "campaign/results/ResultModal.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Type.h"
#include "campaign/holding/HoldingCheck.h"

#include <map>
#include <string>
#include <vector>

namespace campaign {

class BattleVictoryModalManager : public ResultModal {
public:
    enum class BonusType { None = 0, AcquiredLoot = 1, SupplyBox = 2, Gold = 3 };

    static void Describe(engine::Type<BattleVictoryModalManager>& type);

    int titleTxtId = 36, medalTxtId = 38, rewardItemTxtId = 3, supplyBoxTxtId = 39, hqBtnTxtId = 40,
        mapBtnTxtId = 127, reBattleBtnTxtId = 42, nextBattleBtnTxtId = 41;
    std::map<BonusType, float> bonusAnimClipLen;
    std::map<BonusType, std::string> bonusMsgDic;
    float goldIntervalTime = 0.01f;
    int winGold = 0, extraGold = 0, rewardGold = 0;
    bool isBoxMissing = false;
    std::vector<campaign::ItemSaleInfo> itemSaleInfoList;
    int starCnt = 0, clearCnt = 0;
    std::map<int, bool> submissionStatus;
    int stageID = -1;
    bool isBonusCalled = false;
    int gotStarCntSoFar = 0, starCntToPass = 0;
    bool canPassNextChapter = true, isTutorialPhase1 = false;
    /// The outcome drawn by the gamble whose prize is not granted yet.
    BonusType pendingBonus = BonusType::None;

    void SetUITexts() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void InitAdCoinStatus();
    void OnGetBonus();
    void OnTryAddAdCoin();
    void OnSceneMove(bool isNext);
    void OnMoveToMap();
    void OnReBattle();
    void OnHideNavigateBtnForTutorial();
    void ContextBonusSlot01() { StartBonus(BonusType::AcquiredLoot); }
    void ContextBonusSlot02();
    void ContextBonusSlot03() { StartBonus(BonusType::Gold); }

    std::vector<campaign::ItemQtyNow> GetCheckItemAndBoxQtyNextBattle(bool& isMoreThanNinetyFive,
                                                                      int& supplyBoxCnt) const;

private:
    void Settle();
    void OnSetAnimClipLength();
    void OnSetSubmission();
    engine::Routine OnSetItemFlashSequentially(float delayTime);
    void OnSetRewardBoxCnt();
    void SaveAndSetItemSaleInfo();
    int OnSetRewardItem(int itemID, bool isSkipSaveStorage);
    void OnSetGoldCnt(bool isCalledByBonus);
    void OnSetClearStatus();
    void OnSetMedalStatus();
    void SetAdBlockerAction();
    void CheckItemAndBoxSold();
    void OnSetItem(bool isCalledByBonus);
    void StartBonus(BonusType type);
    /// The prize half of an outcome; true when it was still owed.
    bool GrantBonus(BonusType type);
    void GrantPendingBonus();
    engine::Routine CoBonus(BonusType type, float time);
    engine::Routine CoGoldRoulette();
    void OpenBonusMsg(BonusType type);
    void ShowResultModal(bool lost);
    engine::Object* Screen(std::string_view path) const;

    int shownAdCoins_ = -1;
    int boxesShown_ = 0;
};

} // namespace campaign
