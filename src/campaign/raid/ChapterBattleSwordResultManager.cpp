/*
 * Ends the raid and pays out a won one. OnOpen sets the texts and hides all item slots, then Init
 * clears the raid from the save, draws the items, stores them one by one and finally adds the
 * gold. Gold from items sold at the holding cap is gathered in extraGold along the way, so the
 * total can be written only after the last item. Closing is left to the ChapterManager when there
 * is one.
 */
#include "campaign/raid/ChapterBattleSwordResultManager.h"

#include "campaign/ScreenKit.h"
#include "campaign/map/ChapterManager.h"
#include "campaign/results/ResultItemSlot.h"
#include "data/GlobalState.h"
#include "engine/core/Random.h"
#include "save/Inventory.h"
#include "save/Stage.h"

#include <fmt/format.h>

namespace campaign::raid {

using data::GlobalState;

// FillTexts has to come before Init: it hides the four item slots, and Init shows again those that
// receive an item.
void ChapterBattleSwordResultManager::OnOpen(int idx, bool creditKnight, bool win) {
    stageIdx = idx;
    isCreditKnight = creditKnight;
    isWin = win;
    goCreditKnight->SetActive(isCreditKnight);
    goCheapBrotherhood->SetActive(!isCreditKnight);
    FillTexts();
    object().SetActive(true);
    kit::Sfx(data::SFXKeyEnumData::PopupOpen);
    Init();
}

void ChapterBattleSwordResultManager::FillTexts() {
    auto& me = object();
    kit::SetText(me, "txtTitle", kit::Gui(isWin ? localIdGUIVictory : localIdGUIDefeat));
    kit::SetText(me, "picA/txtNameA", kit::Gui(localIdGUITxtNameA));
    kit::SetText(me, "picB/txtNameB", kit::Gui(localIdGUITxtNameB));
    int comment = isCreditKnight ? (isWin ? localIdCredDescWinTxtComment : localIdCredDescLoseTxtComment)
                                 : (isWin ? localIdCheapDescWinTxtComment : localIdCheapDescLoseTxtComment);
    kit::SetText(me, "txtComment", kit::Desc(comment));
    kit::SetText(me, "btnOK/txtBtnOK", kit::Gui(localIdGUITxtBtnOK));
    for (int i = 1; i <= 4; ++i)
        kit::Show(me, fmt::format("items/ItemSlot0{}", i), false);
    kit::Show(me, "lblItems", isWin); // a lost fight brings nothing back
}

// Rewards are looked up by the save's currentStageId, not by the index given to OnOpen. The lists
// and sums are reset first, so a second opening does not carry over earlier sales.
void ChapterBattleSwordResultManager::Init() {
    auto& stage = kit::Stage();
    stageId = stage.currentStageId;
    isMoreThanNinetyFive = false;
    extraGold = 0;
    itemSaleInfos.clear();
    // Over before anything is paid: quitting on this screen must not leave a raid to pay again.
    stage.isBattleSwordComing = false;
    stage.SetBattleSwordStageId(-1);
    save::Stage::SaveData();
    if (!isWin) {
        kit::SetText(object(), "amountGold/txtGold", "+ 0");
        return;
    }
    SetStageItemInfo();
    // Counts the items really drawn, which can be one fewer than the stage's entries when no
    // costly item exists. Range leaves out its upper end, so the Cheap Brotherhood brings 1 to 3.
    // Items are taken from the front: of four drawn, the costly last one is out of its reach.
    int count = static_cast<int>(randomItems.size());
    if (!isCreditKnight) count = std::min(count, engine::Random::Range(1, 4));
    int maxHold = kit::MaxHoldingQty(), warn = kit::WarningHoldingQty();
    for (int i = 0; i < count; ++i) {
        int id = randomItems[i];
        ShowItem(i, id);
        // Only the last item passes false for isSkipSaveStorage; with three items the flags are
        // true, true, false. A negative result means that nothing was sold, so it must not be
        // added to the gold.
        int gold = SaveRewardItem(id, i < count - 1);
        if (gold >= 0) extraGold += gold;
        int held = save::Inventory::GetItemQty(id);
        // An item that merely reached the cap sold nothing, so it has no sale to list.
        if (held >= maxHold && gold >= 0)
            itemSaleInfos.push_back({kit::ItemName(id), kit::ItemSprite(id), id, held, gold});
        // One item at the warning level is enough to open the holding dialog, even if the list of
        // sales is empty.
        if (held >= warn) isMoreThanNinetyFive = true;
    }
    OnSetGoldCnt();
    if (isMoreThanNinetyFive)
        if (auto* map = ChapterManager::instance.Get())
            map->OnCallItemCheckResModal(itemSaleInfos, false, stageId);
}

// Slots count from 0 here and from 01 in the scene, so slot 0 fills ItemSlot01. An item without a
// slot object is still stored, as Init saves it separately.
void ChapterBattleSwordResultManager::ShowItem(int slot, int itemId) {
    auto* root = kit::FindDeep(object(), fmt::format("items/ItemSlot0{}", slot + 1));
    if (!root) return;
    root->SetActive(true);
    ResultItemSlot::Fill(root, itemId, 1);
    ResultItemSlot::Flash(root);
}

// Makes one draw per readable reward entry, except that the last is replaced by a random costly
// ally item. With four entries that is three draws from the stage's list and one costly item; with
// a single entry only the costly one.
void ChapterBattleSwordResultManager::SetStageItemInfo() {
    auto& row = kit::StageRow(stageId);
    rewardItemList = RewardRanges(row.RewardItems);
    randomItems.clear();
    auto expensive = GetExpensiveMinionItems();
    for (size_t i = 0; i < rewardItemList.size(); ++i) {
        bool last = i + 1 == rewardItemList.size();
        if (!last)
            randomItems.push_back(GetRandomItem());
        else if (!expensive.empty())
            randomItems.push_back(expensive[engine::Random::Range(0, static_cast<int>(expensive.size()))]);
    }
}

int ChapterBattleSwordResultManager::GetRandomItem() {
    int entry = DrawRewardEntry(engine::Random::Range(0, 100), rewardItemList);
    return entry < static_cast<int>(rewardItemList.size()) ? rewardItemList[entry].id : -1;
}

std::vector<int> ChapterBattleSwordResultManager::GetExpensiveMinionItems() {
    return ExpensiveMinionItems();
}

int ChapterBattleSwordResultManager::SaveRewardItem(int itemId, bool isSkipSaveStorage) {
    auto& item = data::RowAt(GlobalState::itemItemInfoDatas, itemId, "ItemItemInfo");
    return save::Inventory::SetItemQty(item.Type, itemId, 1, isSkipSaveStorage);
}

// Only the stage's own gold goes into the wallet here; the gold from sales is merely included in
// the text. With 500 and 30 it shows "+ 530" and adds 500.
void ChapterBattleSwordResultManager::OnSetGoldCnt() {
    winGold = kit::StageRow(stageId).RewardGold;
    kit::SetText(object(), "amountGold/txtGold", fmt::format("+ {0}", winGold + extraGold));
    auto& wallet = kit::Inventory().wallet;
    wallet.SetGoldCnt(wallet.GoldCnt() + winGold);
}

void ChapterBattleSwordResultManager::OnClose() {
    if (auto* map = ChapterManager::instance.Get())
        map->OnClearBattleSword();
    else
        object().SetActive(false);
    kit::Sfx(data::SFXKeyEnumData::PopupClose);
}

} // namespace campaign::raid
