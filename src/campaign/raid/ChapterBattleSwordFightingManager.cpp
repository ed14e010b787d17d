/*
 * Plays the hired band's fight, whose outcome is settled before the bar moves. OnOpen draws the
 * result and takes the length of the matching bar's clip, OnEnable writes the texts and starts a
 * timer of that length, and either the timer or the OK button ends in ResetModal. That closes the
 * dialog and hands isWin to the ChapterManager, which is asked for the result dialog.
 */
#include "campaign/raid/ChapterBattleSwordFightingManager.h"

#include "campaign/ScreenKit.h"
#include "campaign/map/ChapterManager.h"
#include "campaign/raid/RaidRules.h"
#include "common/VexilUtil.h"
#include "data/GlobalState.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"

#include <fmt/format.h>

namespace campaign::raid {

using data::GlobalState;

void ChapterBattleSwordFightingManager::OnOpen(int idx, bool creditKnight) {
    stageIdx = idx;
    isCreditKnight = creditKnight;
    goCreditKnight->SetActive(isCreditKnight);
    goCheapBrotherhood->SetActive(!isCreditKnight);
    battleBarWin->SetActive(false);
    battleBarDefeat->SetActive(false);
    // Row 0 holds the Credit Knights' defeat chance, row 1 the Cheap Brotherhood's. At 0.25, a
    // draw of 0.6 wins and one of 0.8 loses.
    float defeat =
        data::RowAt(GlobalState::stageDefaultValueDatas, isCreditKnight ? 0 : 1, "StageDefaultValue").Value;
    float p = 1 - defeat;
    float draw = engine::Random::Value();
    isWin = BandWins(draw, defeat);
    common::VexilUtil::DebugLog(
        fmt::format("### possibilityWin: {0}, possibilityRandom: {1}, isWin: {2}", p, draw, isWin));
    auto& bar = isWin ? battleBarWin : battleBarDefeat;
    bar->SetActive(true);
    // Must be settled before OnEnable runs below, since the timer is started from it. It stays 0
    // without an animator or clips, and then only OK ends the fight.
    clipLength = 0;
    if (auto* anim = bar->Get<engine::Animator>()) {
        auto clips = anim->Clips();
        if (!clips.empty()) clipLength = clips.front().length;
    }
    if (object().ActiveSelf()) OnEnable();
    object().SetActive(true);
    kit::Sfx(data::SFXKeyEnumData::PopupOpen);
}

void ChapterBattleSwordFightingManager::OnEnable() {
    auto* map = ChapterManager::instance.Get();
    int chapter = map ? map->currChapter : 1;
    auto& me = object();
    kit::SetText(me, "subTitle/txtFieldName", kit::StageHeading(chapter, stageIdx));
    kit::SetText(me, "picA/txtNameA", kit::Gui(localIdGUITxtNameA));
    kit::SetText(me, "picB/txtNameB", kit::Gui(localIdGUITxtNameB));
    kit::SetText(me, "txtScript", kit::Desc(localIdDescTxtScript));
    kit::SetText(me, "btnOK/txtOK", kit::Gui(localIdGUITxtOK));
    // A timer left from an earlier opening would close this fight too soon.
    StopRoutine(coCallResultModal);
    if (clipLength > 0) coCallResultModal = StartRoutine(CallResultModal(clipLength));
}

engine::Routine ChapterBattleSwordFightingManager::CallResultModal(float freezeTime) {
    co_await engine::Seconds(freezeTime);
    ResetModal();
}

// Stops the timer first, so that the result is not asked for a second time.
void ChapterBattleSwordFightingManager::OnOK() {
    StopRoutine(coCallResultModal);
    ResetModal();
}

void ChapterBattleSwordFightingManager::ResetModal() {
    OnClose();
    if (auto* map = ChapterManager::instance.Get())
        map->OnCallBattleSwordResultModal(stageIdx, isCreditKnight, isWin);
}

void ChapterBattleSwordFightingManager::OnClose() {
    object().SetActive(false);
    kit::Sfx(data::SFXKeyEnumData::PopupClose);
}

} // namespace campaign::raid
