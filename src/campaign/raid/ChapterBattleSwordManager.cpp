/*
 * Offers the three answers to a raid and passes the chosen one on. OnOpen stores the stage and
 * FillTexts writes names, win chances and the player's ruby and ad coin counts. Hiring the Credit
 * Knights goes through a payment dialog, hiring the Cheap Brotherhood takes the ad coin here and
 * calls the fight through the ChapterManager, and fighting in person pushes the battle scene. The
 * fight itself is not decided here.
 */
#include "campaign/raid/ChapterBattleSwordManager.h"

#include "campaign/ScreenKit.h"
#include "campaign/map/ChapterManager.h"
#include "campaign/raid/RaidRules.h"
#include "common/LocalizationUtil.h"
#include "common/ShortMessage.h"
#include "data/GlobalState.h"
#include "economy/ModalBuyCreditKnightManager.h"
#include "economy/RewardDailyManager.h"
#include "save/Inventory.h"
#include "save/UserStatus.h"
#include "shell/scenes/MgmtScene.h"

#include <fmt/format.h>

namespace campaign::raid {

using data::GlobalState;

namespace {
// Row 0 is the Credit Knights and row 1 the Cheap Brotherhood. The fight dialog draws against the
// same rows, so the percentages shown here match the real odds.
float DefeatChance(int row) {
    return data::RowAt(GlobalState::stageDefaultValueDatas, row, "StageDefaultValue").Value;
}
} // namespace

// The stage index is set before any text is written because the heading is built from it. A dialog
// that is already active is refilled by hand, as activating it again changes nothing.
void ChapterBattleSwordManager::OnOpen(int idx) {
    stageIdx = idx;
    if (object().ActiveSelf()) FillTexts();
    object().SetActive(true);
    kit::Sfx(data::SFXKeyEnumData::PopupOpen);
}

void ChapterBattleSwordManager::OnEnable() {
    FillTexts();
}

// Writes nothing at all without a slot, since the wallet is read further down. The other sources
// have fallbacks: chapter 1 without a map, empty win labels without the localization, and 0 rubies
// without a user status, which reads "1/0".
void ChapterBattleSwordManager::FillTexts() {
    if (!kit::HasSlot()) return;
    auto* map = ChapterManager::instance.Get();
    int chapter = map ? map->currChapter : 1;
    auto* loc = common::LocalizationUtil::instance;
    auto& me = object();
    kit::SetText(me, "txtFieldName", kit::StageHeading(chapter, stageIdx));
    kit::SetText(me, "txtAlert", kit::Desc(localDescAlert));
    kit::SetText(me, "txtNameA", kit::Gui(localGUINameA));
    kit::SetText(me, "txtMercenaryA", kit::Desc(localDescMercenaryA));
    kit::SetText(me, "txtLblWinPercentA", loc ? loc->GetLabelText(localLblWinPercentA) : "");
    kit::SetText(me, "txtEmployA", kit::Gui(localGUIEmployA));
    kit::SetText(me, "txtWinPercentA", WinPercentText(DefeatChance(0)));
    kit::SetText(me, "txtAmountA",
                 fmt::format("1/{0}", GlobalState::userStatus ? GlobalState::userStatus->RubyCnt() : 0));
    kit::SetText(me, "txtNameB", kit::Gui(localGUINameB));
    kit::SetText(me, "txtMercenaryB", kit::Desc(localDescMercenaryB));
    kit::SetText(me, "txtLblWinPercentB", loc ? loc->GetLabelText(localLblWinPercentB) : "");
    kit::SetText(me, "txtEmployB", kit::Gui(localGUIEmployB));
    kit::SetText(me, "txtWinPercentB", WinPercentText(DefeatChance(1)));
    kit::SetText(me, "txtAmountB", fmt::format("1/{0}", kit::Inventory().wallet.AdCnt()));
    kit::SetText(me, "txtNameC", kit::Gui(localGUINameC));
    kit::SetText(me, "txtMercenaryC", kit::Desc(localDescMercenaryC));
    kit::SetText(me, "txtEmployC", kit::Gui(localGUIEmployC));
}

// The ruby is taken by the payment dialog, which then calls the fight in.
void ChapterBattleSwordManager::OnEmployCredit() {
    economy::ModalBuyCreditKnightManager::OnOpenModal(kit::TextAt(object(), "txtAmountA"), stageIdx, {});
}

// The coin is checked before it is taken, so the count cannot fall below zero: with 0 coins only
// the message appears, with 1 the wallet goes to 0 and the fight is called. The false passed to
// the map selects the Cheap Brotherhood.
void ChapterBattleSwordManager::OnEmployInExpensive() {
    auto& wallet = kit::Inventory().wallet;
    if (wallet.AdCnt() < 1) {
        ShowShortMessage(common::Message::NoAdCoin);
        return;
    }
    wallet.SetAdCnt(wallet.AdCnt() - 1);
    economy::RewardDailyManager::SpendADCoin(1, true);
    kit::SetText(object(), "txtAmountB", std::to_string(wallet.AdCnt()));
    if (auto* map = ChapterManager::instance.Get()) map->OnCallBattleSwordFightingModal(stageIdx, false);
}

// Leaves the raid's saved state alone; only the scene change is requested.
void ChapterBattleSwordManager::OnGoBattle() {
    if (shell::MgmtScene::instance)
        shell::MgmtScene::instance->OnPushHistory(static_cast<int>(data::SceneEnumData::Battle), true);
    kit::Sfx(data::SFXKeyEnumData::OK);
}

void ChapterBattleSwordManager::OnClose() {
    object().SetActive(false);
    kit::Sfx(data::SFXKeyEnumData::PopupClose);
}

void ChapterBattleSwordManager::ShowShortMessage(int shortMsgID) {
    kit::ShortMessage(shortMsgID);
}

} // namespace campaign::raid
