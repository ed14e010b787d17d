/*
 * Fills the stage dialog and decides whether the player may go straight to battle. Fill gathers
 * the stage's texts, drops, supply boxes and stars, and on the way collects the held counts and
 * raises isMoreThanNinetyFive when one reaches the warning count. OnGoBattle reads those collected
 * values, so they must match the stage on show; Fill clears them before collecting and OnClose
 * clears them again.
 */
#include "campaign/map/ChapterBattleInfoManager.h"

#include "campaign/ScreenKit.h"
#include "campaign/map/ChapterManager.h"
#include "campaign/map/MapRules.h"
#include "common/LocalizationUtil.h"
#include "data/GlobalState.h"
#include "engine/ui/Image.h"
#include "save/Commander.h"
#include "save/Inventory.h"
#include "save/Stage.h"
#include "shell/scenes/MgmtScene.h"

#include <fmt/format.h>

namespace campaign {

using data::DifficultyEnumData;
using data::GlobalState;

void ChapterBattleInfoManager::OnOpen(int stage, int idx) {
    stageId = stage;
    stageIdx = idx;
    // A closed dialog is filled by OnEnable when it is activated, but one already open gets no
    // such call and must be filled here. The ids are stored first because Fill reads them on both
    // paths.
    if (object().ActiveSelf()) Fill();
    object().SetActive(true);
    kit::Sfx(data::SFXKeyEnumData::PopupOpen);
}

void ChapterBattleInfoManager::OnEnable() {
    // The id is -1 until a stage has been given, so an activation before that fills nothing.
    if (stageId >= 0) Fill();
}

void ChapterBattleInfoManager::Fill() {
    if (!kit::HasSlot() || !data::HasRows(GlobalState::stageStageDatas)) return;
    auto* map = ChapterManager::instance.Get();
    // The map's shown chapter comes first; without a map the stage's own row supplies it.
    int chapter = map ? map->currChapter : kit::StageRow(stageId).Chapter;
    auto* loc = common::LocalizationUtil::instance;
    kit::SetText(object(), "subTitle/txtFieldName", kit::StageHeading(chapter, stageIdx));
    kit::SetText(object(), "infor/levelN", kit::Gui(localIdGUITxtLevelN));
    kit::SetText(object(), "infor/levelH", kit::Gui(localIdGUITxtLevelH));
    kit::SetText(object(), "btnOK/txtOK", kit::Gui(localIdGUITxtOK));
    // Briefings are numbered ten to a chapter: chapter 2 with index 3 asks for text 13.
    kit::SetText(object(), "txtDesc", loc ? loc->GetOperationText((chapter - 1) * 10 + stageIdx) : "");

    auto& row = kit::StageRow(stageId);
    int warn = kit::WarningHoldingQty();
    // Must come before FillRewards, which appends to the list, and before the two warning checks,
    // which can raise the flag but not lower it. Without it a second Fill would list the drops
    // twice and keep an old warning.
    ClearQtyNow();
    FillRewards(row, warn);
    auto& commander = data::RowAt(GlobalState::unitCommanderDatas, kit::Commander().SelectedCommanderIdx(),
                                  "UnitCommander");
    // The upper limit comes from the selected commander's row, not from the stage.
    kit::SetText(object(), "goodsArea/itemBoxAmount", fmt::format("0 ~ {0}", commander.RewardBoxCnt));
    supplyBoxCnt = kit::Inventory().items.SupplyBoxCnt();
    if (supplyBoxCnt >= warn) isMoreThanNinetyFive = true;
    FillStars(chapter);
    kit::SetText(object(), "txtTime", TimeLimitText(row.Timeout));
}

// The stage's first four drops, and what the player holds of each.
void ChapterBattleInfoManager::FillRewards(const data::StageStageData& row, int warn) {
    for (int i = 0; i < 4 && i < static_cast<int>(row.RewardItems.size()); ++i) {
        auto drop = ParseDrop(row.RewardItems[i]);
        // A skipped drop leaves a gap in the slots but none in itemQtyNows: if drops 1 and 3 can
        // be read, they fill slots 1 and 3 here but entries 0 and 1 of the list.
        if (!drop) continue;
        std::string slot = fmt::format("goodsArea/RewardItem0{}", i + 1);
        ItemQtyNow held{kit::ItemName(drop->itemId), kit::ItemSprite(drop->itemId), drop->itemId,
                        save::Inventory::GetItemQty(drop->itemId)};
        if (auto* img = kit::ImageAt(object(), slot + "/Item")) {
            img->SetSprite(held.sprite);
            img->object().SetActive(true);
        }
        kit::SetText(object(), slot + "/Text", fmt::format("{0}%", drop->percent));
        kit::SetText(object(), fmt::format("goodsArea/itemName0{}", i + 1), held.itemName);
        if (held.qty >= warn) isMoreThanNinetyFive = true;
        // Moved last, because the move empties the strings that the lines above still read.
        itemQtyNows.push_back(std::move(held));
    }
}

// The stars and the medal this stage has won, on Normal and on Hard.
void ChapterBattleInfoManager::FillStars(int chapter) {
    auto& stage = kit::Stage();
    for (auto [difficulty, prefix] :
         {std::pair{DifficultyEnumData::Normal, "Normal"}, std::pair{DifficultyEnumData::Hard, "Hard"}}) {
        // A stage is matched across difficulties by its position in the chapter, so index 4 reads
        // the fifth stage of the Normal list and then of the Hard list.
        auto ids = stage.GetStageIDsInChapter(difficulty, chapter);
        std::optional<save::Stage::ClearStatus> status;
        // StageIdx gives -1 for a stage outside the shown chapter, and the other difficulty may
        // have no such chapter; either way the row shows no stars and no medal.
        if (ids && stageIdx >= 0 && stageIdx < static_cast<int>(ids->size()))
            status = stage.GetStageInfo((*ids)[stageIdx]);
        int stars = status ? status->starCnt : 0;
        for (int k = 0; k < 3; ++k)
            kit::Show(object(), fmt::format("infor/star{}_0{}", prefix, k + 1), k < stars);
        kit::Show(object(), fmt::format("infor/star{}Medal", prefix), status && status->isCleared);
    }
}

void ChapterBattleInfoManager::OnGoBattle() {
    // A warning hands over to the holding check and stops here; the player can still go on to the
    // battle from that dialog.
    if (isMoreThanNinetyFive) {
        if (auto* map = ChapterManager::instance.Get()) map->OnCallItemCheckModal(itemQtyNows, supplyBoxCnt);
        return;
    }
    if (shell::MgmtScene::instance) shell::MgmtScene::instance->OnPushHistory(7, true);
    kit::Sfx(data::SFXKeyEnumData::OK);
}

void ChapterBattleInfoManager::OnCallSubmissionInfo() {
    if (auto* map = ChapterManager::instance.Get()) map->OnCallSubmissionInfoModal(stageId);
}

void ChapterBattleInfoManager::OnClose() {
    ClearQtyNow();
    object().SetActive(false);
    kit::Sfx(data::SFXKeyEnumData::PopupClose);
}

void ChapterBattleInfoManager::ClearQtyNow() {
    itemQtyNows.clear();
    supplyBoxCnt = 0;
    isMoreThanNinetyFive = false;
}

} // namespace campaign
