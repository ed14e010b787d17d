#pragma once
/// ChapterBattleSwordResultManager: the raid's result. A win pays the stage's gold and its drawn
/// items (all of them for the Credit Knights, one to three for the Cheap Brotherhood; the last
/// draw is a costly level-5 or level-6 ally item); items at the holding cap are sold and listed.
/// The raid is over, and saved as over, as soon as this opens, so it can never pay twice.

#include "campaign/raid/RaidRules.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"
#include "campaign/holding/HoldingCheck.h"

#include <vector>

namespace campaign::raid {

class ChapterBattleSwordResultManager : public engine::Component {
public:
    using ItemSaleInfo = campaign::ItemSaleInfo;
    using RewardItem = RewardEntry;

    static void Describe(engine::Type<ChapterBattleSwordResultManager>& type) {
        type.Child("goCreditKnight", &ChapterBattleSwordResultManager::goCreditKnight, "frame/picA");
        type.Child("goCheapBrotherhood", &ChapterBattleSwordResultManager::goCheapBrotherhood, "frame/picB");
        type.Operation("OnClose", &ChapterBattleSwordResultManager::OnClose);
    }

    int stageId = -1, stageIdx = 0;
    bool isCreditKnight = false, isWin = false;
    int winGold = 0, extraGold = 0;
    std::vector<ItemSaleInfo> itemSaleInfos;
    bool isMoreThanNinetyFive = false;
    int localIdGUITxtNameA = 55, localIdGUITxtNameB = 56, localIdCredDescWinTxtComment = 595,
        localIdCredDescLoseTxtComment = 596, localIdCheapDescWinTxtComment = 597,
        localIdCheapDescLoseTxtComment = 598, localIdGUITxtBtnOK = 0, localIdGUIVictory = 36,
        localIdGUIDefeat = 37;
    std::vector<int> randomItems;
    engine::Ref<engine::Object> goCreditKnight, goCheapBrotherhood;
    std::vector<RewardItem> rewardItemList;

    void OnOpen(int idx, bool creditKnight, bool win);
    void Init();
    void SetStageItemInfo();
    int GetRandomItem();
    std::vector<int> GetExpensiveMinionItems();
    int SaveRewardItem(int itemId, bool isSkipSaveStorage);
    void OnSetGoldCnt();
    void OnClose();

private:
    void FillTexts();
    void ShowItem(int slot, int itemId);
};

} // namespace campaign::raid
