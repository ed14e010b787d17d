/*
 * Drives the campaign map: it finds the next battle, draws one chapter's stages and opens the
 * map's dialogs. Awake gathers the icons and their positions; Start then works out the next battle
 * and draws its chapter. The shown view rests on currDifficulty, currChapter and
 * stageIdsInChapter, which must be updated before SetChapterData redraws from them.
 * SetBattleSwordStageIcon has to follow a redraw, since the redraw hides the raid badges. Stage
 * ids, icons and pawn positions are matched by index, so their orders must agree.
 */
#include "campaign/map/ChapterManager.h"

#include "campaign/ScreenKit.h"
#include "campaign/map/ChapterBattleInfoManager.h"
#include "campaign/map/ChapterCheckStarManager.h"
#include "campaign/map/ChapterStageIconManager.h"
#include "campaign/map/ChapterSubmissionInfoManager.h"
#include "campaign/duel/ChapterMinigameFireManager.h"
#include "campaign/raid/ChapterBattleSwordFightingManager.h"
#include "campaign/raid/ChapterBattleSwordManager.h"
#include "campaign/raid/ChapterBattleSwordResultManager.h"
#include "campaign/raid/RaidRules.h"
#include "engine/core/Random.h"
#include "campaign/holding/ModalItemCheckResManager.h"
#include "common/LocalizationUtil.h"
#include "common/VexilUtil.h"
#include "data/GlobalState.h"
#include "engine/animation/Animator.h"
#include "engine/scene/StaticInstance.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "campaign/holding/ModalItemCheckManager.h"
#include "save/Stage.h"

#include <algorithm>
#include <fmt/format.h>

namespace campaign {

using data::DifficultyEnumData;
using data::GlobalState;
using data::StageTypeEnumData;

void ChapterManager::Describe(engine::Type<ChapterManager>& type) {
    type.Field("isDebug", &ChapterManager::isDebug);
    type.Field("starCnt", &ChapterManager::starCnt);
    type.Field("starCntToPass", &ChapterManager::starCntToPass);
    type.Field("pawnScale", &ChapterManager::pawnScale);
    type.Field("pawnScaleY", &ChapterManager::pawnScaleY);
    type.Field("pawnOffsetY", &ChapterManager::pawnOffsetY);
    type.Operation("OnBtnToggleDifficulty", &ChapterManager::OnBtnToggleDifficulty);
    type.Operation("OnMoveChapterPrev", &ChapterManager::OnMoveChapterPrev);
    type.Operation("OnMoveChapterNext", &ChapterManager::OnMoveChapterNext);
    type.Operation("OnCallCheckStarModal", &ChapterManager::OnCallCheckStarModal);
    type.Operation("OnCallBattleInfoModal", &ChapterManager::OnCallBattleInfoModal);
    type.Operation("OnCallSubmissionInfoModal", &ChapterManager::OnCallSubmissionInfoModal);
    type.Operation("TempBattleSwordStage", &ChapterManager::TempBattleSwordStage);
}

void ChapterManager::Awake() {
    engine::ClaimInstance(instance, this);
    // The order of the children becomes the order of the stages: the first icon found stands for
    // the chapter's first stage. Children without the icon component are passed over and take no
    // index.
    if (auto* icons = Contents("StageIcons"))
        for (auto& child : icons->Children())
            if (auto* icon = child->Get<ChapterStageIconManager>()) stageIcons.push_back(icon);
    ReadPawnPositions();
}

void ChapterManager::OnDestroy() {
    engine::ReleaseInstance(instance, this);
}

engine::Object* ChapterManager::Contents(std::string_view path) const {
    return object().Find(path);
}

// The dialogs hang beside this object under its parent, so the search starts one level up. The
// result may be null, and the callers that open a dialog test for that.
engine::Object* ChapterManager::Modal(std::string_view name) const {
    auto* canvas = object().Parent();
    return canvas ? canvas->Find(fmt::format("ModalGrp/{}", name)) : nullptr;
}

// The icon positions come from the stage table's Normal rows; both difficulties share them.
void ChapterManager::ReadPawnPositions() {
    auto* maps = Contents("map");
    int chapters = maps ? maps->ChildCount() : 0;
    mapPawnPosByChapter.assign(chapters, {});
    for (int c = 0; c < chapters; ++c) {
        mapPawnPosByChapter[c].chapter = c + 1;
        mapPawnPosByChapter[c].map = maps->Children()[c].get();
        // Each chapter gets twelve places whatever the table holds, so a stage number from 1 to 12
        // can be used as an index without growing the list.
        mapPawnPosByChapter[c].pawnPos.resize(12);
        for (int i = 0; i < 12; ++i)
            mapPawnPosByChapter[c].pawnPos[i].stage = StageName(i + 1);
    }
    if (!GlobalState::stageStageDatas) return;
    for (auto& row : *GlobalState::stageStageDatas) {
        // Stopping here relies on the table listing its Normal rows before its Hard ones; a Normal
        // row placed after the first Hard row would not be read.
        if (row.Difficulty == DifficultyEnumData::Hard) break;
        // Chapter and stage count from one in the table and from zero in the lists: chapter 1,
        // stage 12 lands in [0][11]. Rows beyond the map's chapters or the twelve places are
        // skipped to keep the indexing in range.
        if (row.Chapter < 1 || row.Chapter > chapters || row.StageNum < 1 || row.StageNum > 12) continue;
        // The offset is added after scaling and to y alone: with pawnScaleY -1 and pawnOffsetY 10,
        // a table value of 40 becomes -30.
        mapPawnPosByChapter[row.Chapter - 1].pawnPos[row.StageNum - 1].pos = {
            row.PawnPosX * pawnScale, row.PawnPosY * pawnScaleY + pawnOffsetY};
    }
}

// Stores its findings in members as well as returning the id, because SetChapterData and
// SetAllyLion read them later. The stars and the required count belong to the chapter of the last
// cleared stage, not to the one on show; with nothing cleared yet both stay 0.
int ChapterManager::GetNextBattleStageID() {
    auto& stage = kit::Stage();
    lastClearStageData = stage.GetLastClearedStage();
    int stars = 0, required = 0;
    if (lastClearStageData) {
        stars = stage.GetStars(lastClearStageData->Difficulty, lastClearStageData->Chapter);
        if (auto ch =
                save::Stage::GetChapterData(lastClearStageData->Difficulty, lastClearStageData->Chapter))
            required = ch->StarCnt;
    }
    auto next = FindNextBattle(data::RowsOf(GlobalState::stageStageDatas, "StageStage"), lastClearStageData,
                               stars, required);
    lastClearStageId = next.lastClearStageId;
    isLastStageIsBoss = next.isLastStageIsBoss;
    nextBattleStageId = next.nextBattleStageId;
    isWarOver = next.isWarOver;
    return nextBattleStageId;
}

void ChapterManager::Start() {
    // Without icons, a save slot or stage rows nothing can be drawn, so the members keep their
    // initial values.
    if (stageIcons.empty() || !kit::HasSlot() || !data::HasRows(GlobalState::stageStageDatas)) return;
    // Has to run first: the row below is looked up by the id this call stores, and the opening
    // difficulty and chapter come from that row.
    GetNextBattleStageID();
    nextBattleStageData = kit::StageRow(nextBattleStageId);
    nextBattleDifficulty = nextBattleStageData.Difficulty;
    nextBattleChapter = nextBattleStageData.Chapter;
    currDifficulty = nextBattleDifficulty;
    currChapter = nextBattleChapter;

    kit::SetText(object(), "selectLevel/btnNormal/txt", kit::Gui(localizationNormalBtnId));
    kit::SetText(object(), "selectLevel/btnHard/txt", kit::Gui(localizationHardBtnId));
    kit::SetText(object(), "StageIcons/inGame10/bossTitle/txt", kit::Gui(localizationBossId));

    auto& stage = kit::Stage();
    chapterLen = stage.GetChapterLength(currDifficulty);
    // An unknown chapter gives an empty list, which makes the icon loops do nothing.
    stageIdsInChapter = stage.GetStageIDsInChapter(currDifficulty, currChapter).value_or(std::vector<int>{});
    // SetChapterData shows the current map but hides no other, so they all have to be hidden
    // beforehand.
    for (auto& m : mapPawnPosByChapter)
        kit::Show(m.map.Get(), false);
    SetChapterData();
    ShowDifficultyButtons(currDifficulty == DifficultyEnumData::Normal);
    OnToggleHardCover(currDifficulty == DifficultyEnumData::Hard);
    // The raid must be placed before its icon is drawn, because the icon call returns at once
    // while the stage id is -1.
    SetBattleSwordStage();
    SetBattleSwordStageIcon();
}

// Draws without storing: the callers must write the result both to battleSwordStageId and to the
// save. With no cleared stage, -1 is passed as the last cleared id.
int ChapterManager::DrawRaidStage(bool isComing) const {
    auto& stage = kit::Stage();
    int lastCleared = lastClearStageData ? lastClearStageData->ID : -1;
    // The callback is asked for a number from lo to hi inclusive, while Random::Range leaves out
    // its upper end, hence the added 1: lo 1 and hi 5 become Range(1, 6).
    return raid::PlaceRaidStage(stage.BattleSwordStageId(), isComing, lastCleared,
                                data::RowsOf(GlobalState::stageStageDatas, "StageStage"),
                                [](int lo, int hi) { return engine::Random::Range(lo, hi + 1); });
}

// A raid rolled by a clear lands once, on a random battle stage up to the last one cleared.
void ChapterManager::SetBattleSwordStage() {
    auto& stage = kit::Stage();
    battleSwordStageId = DrawRaidStage(stage.isBattleSwordComing);
    // Written back so that the next visit to the map passes the same stage to the draw.
    stage.SetBattleSwordStageId(battleSwordStageId);
}

void ChapterManager::TempBattleSwordStage() {
    auto& stage = kit::Stage();
    // DrawRaidStage reads the saved stage, so it is set to -1 first; otherwise the draw would be
    // given the raid already placed.
    stage.SetBattleSwordStageId(-1);
    battleSwordStageId = DrawRaidStage(true);
    stage.SetBattleSwordStageId(battleSwordStageId);
    SetBattleSwordStageIcon();
}

void ChapterManager::SetBattleSword(ChapterStageIconManager& icon) {
    kit::Show(icon.ingameAllyFlag.Get(), true);
    kit::Show(icon.battleSword.Get(), true);
}

void ChapterManager::ResetBattleSword(ChapterStageIconManager& icon) {
    // The ally flag that SetBattleSword showed stays, as it also marks a cleared stage.
    kit::Show(icon.battleSword.Get(), false);
}

// In debug mode the two fields set on the component replace the saved stars and the chapter's
// requirement. The label and the next-chapter gate both ask here, so they agree on the numbers.
std::pair<int, int> ChapterManager::StarsOfShownChapter() const {
    if (isDebug) return {starCnt, starCntToPass};
    return {kit::Stage().GetStars(currDifficulty, currChapter), chapterData.StarCnt};
}

void ChapterManager::SetChapterData() {
    auto& stage = kit::Stage();
    chapterData = save::Stage::GetChapterData(currDifficulty, currChapter).value_or(data::StageChapterData{});
    std::string name = common::LocalizationUtil::instance
                           ? common::LocalizationUtil::instance->GetChapterText(currChapter)
                           : std::string();
    kit::SetText(object(), "baseMenu/txtField", fmt::format("{0} {1}", currChapter, name));
    auto [stars, required] = StarsOfShownChapter();
    kit::SetText(object(), "baseMenu/txtStarCnt", StarLabel(stars, required));
    SetChapterBtnStatus(currChapter);
    if (currChapter >= 1 && currChapter <= static_cast<int>(mapPawnPosByChapter.size()))
        kit::Show(mapPawnPosByChapter[currChapter - 1].map.Get(), true);

    // With the next battle in chapter 3, showing chapter 2 of the same difficulty makes it earlier
    // and not in range, and showing chapter 3 does the reverse. In the other difficulty both are
    // false.
    bool sameDifficulty = currDifficulty == nextBattleDifficulty;
    bool inRange = sameDifficulty &&
                   std::count(stageIdsInChapter.begin(), stageIdsInChapter.end(), nextBattleStageData.ID) > 0;
    bool earlier = sameDifficulty && currChapter < nextBattleChapter;
    // The result is indexed with the same i as the stage ids below, so it needs an entry for each
    // id.
    auto open = BonusOpenness(stageIdsInChapter, earlier, inRange, lastClearStageId,
                              chapterData.StageOrderOpenFireFight, chapterData.StageOrderOpenFoodFight);

    // Bounded by both lists: ten ids with twelve icons update ten icons, and surplus ids go
    // undrawn.
    for (size_t i = 0; i < stageIdsInChapter.size() && i < stageIcons.size(); ++i) {
        auto& icon = *stageIcons[i];
        int id = stageIdsInChapter[i];
        auto& row = kit::StageRow(id);
        icon.stageId = id;
        icon.stageType = row.StageType;
        // The same icons serve all chapters, so whatever the last one showed must be cleared
        // before this stage's marks are set.
        InitIconStatus(icon);
        auto status = stage.GetStageInfo(id);
        bool cleared = status && status->isCleared;
        int iconStars = status ? status->starCnt : 0;
        // The bonus types are tested before the clear, so a cleared bonus stage gets its own ally
        // pawn instead of a flag with stars.
        if (row.StageType == StageTypeEnumData::FoodFight)
            SetBonusFoodPawn(icon, open[i].food, cleared);
        else if (row.StageType == StageTypeEnumData::FireFight)
            SetBonusFirePawn(icon, open[i].fire, cleared);
        else if (cleared)
            SetAllyFlag(icon, iconStars);
        else
            SetEnemyFlag(icon);
        // Positions are taken by place in the chapter and have twelve entries, so a chapter must
        // not list more stages than that. They are shared by both difficulties.
        if (currChapter >= 1 && currChapter <= static_cast<int>(mapPawnPosByChapter.size()))
            icon.object().transform.SetAnchoredPosition(mapPawnPosByChapter[currChapter - 1].pawnPos[i].pos);
    }
    // Once the war is over there is no next battle to mark, so the flags drawn above are the final
    // picture.
    if (isWarOver) return;

    common::VexilUtil::DebugLog(
        fmt::format("_starCnt: {0} / _starCntToPass: {1} / nextBattleStageId: {2} / lastClearStageId: {3}",
                    stars, required, nextBattleStageId, lastClearStageId));
    // The eagle marks the battle that follows the next one; a negative id means there is none.
    int eagleId =
        NextBattleAfter(data::RowsOf(GlobalState::stageStageDatas, "StageStage"), nextBattleStageId);
    // Runs after the flags are set, because the lion and the eagle take some of them away again.
    // Either stage may lie outside the shown chapter, in which case no icon matches.
    for (size_t i = 0; i < stageIdsInChapter.size() && i < stageIcons.size(); ++i) {
        if (stageIdsInChapter[i] == nextBattleStageId) SetAllyLion(*stageIcons[i], stars > required);
        if (eagleId >= 0 && stageIdsInChapter[i] == eagleId) SetEnemyEagle(*stageIcons[i]);
    }
}

// Each arrow has an active and a disabled picture, and exactly one of the two shows. With
// chapterLen 5, chapter 1 disables the left arrow and chapter 5 the right one.
void ChapterManager::SetChapterBtnStatus(int chapter) {
    kit::Show(object(), "baseMenu/btnPreNone", chapter == 1);
    kit::Show(object(), "baseMenu/btnPre", chapter != 1);
    kit::Show(object(), "baseMenu/btnNexNone", chapter >= chapterLen);
    kit::Show(object(), "baseMenu/btnNex", chapter < chapterLen);
}

void ChapterManager::OnToggleHardCover(bool isHardMode) {
    auto* cover = Contents("hardCover");
    kit::Show(cover, isHardMode);
    // The parameter is set after the cover is shown and just on the way in; leaving Hard hides the
    // cover and does not reset it.
    if (isHardMode && cover)
        if (auto* anim = cover->Get<engine::Animator>()) anim->SetBool(animHardCoverParam, true);
}

void ChapterManager::InitIconStatus(ChapterStageIconManager& icon) {
    for (auto* o :
         {&icon.ingameAllyLion, &icon.ingameAllyFlag, &icon.ingameAllyFlagStar1, &icon.ingameAllyFlagStar2,
          &icon.ingameAllyFlagStar3, &icon.ingameEnemyEagle, &icon.ingameEnemyFlag, &icon.battleSword,
          &icon.bonusAllyCannon, &icon.bonusEnemyCannon, &icon.bonusAllyFood, &icon.bonusEnemyFood})
        kit::Show(o->Get(), false);
    // The lock starts visible while everything else is hidden; the bonus pawns lift it when their
    // stage is open or cleared.
    kit::Show(icon.bonusLock.Get(), true);
}

// The star pictures are alternatives, not a running count: two stars show ingameAllyFlagStar2
// alone. A count outside 1 to 3 leaves the bare flag.
void ChapterManager::SetAllyFlag(ChapterStageIconManager& icon, int starCount) {
    kit::Show(icon.ingameAllyFlag.Get(), true);
    if (starCount == 1) kit::Show(icon.ingameAllyFlagStar1.Get(), true);
    if (starCount == 2) kit::Show(icon.ingameAllyFlagStar2.Get(), true);
    if (starCount == 3) kit::Show(icon.ingameAllyFlagStar3.Get(), true);
}

void ChapterManager::SetEnemyFlag(ChapterStageIconManager& icon) {
    kit::Show(icon.ingameEnemyFlag.Get(), true);
}

// A clear outranks openness: open and uncleared shows the enemy cannon, cleared shows the ally
// cannon even if isOpen is false, and neither leaves just the lock from InitIconStatus.
void ChapterManager::SetBonusFirePawn(ChapterStageIconManager& icon, bool isOpen, bool isCleared) {
    kit::Show(icon.bonusEnemyCannon.Get(), isOpen && !isCleared);
    kit::Show(icon.bonusAllyCannon.Get(), isCleared);
    if (isOpen || isCleared) kit::Show(icon.bonusLock.Get(), false);
}

// Follows the same three cases as the fire fight, with the food pawns.
void ChapterManager::SetBonusFoodPawn(ChapterStageIconManager& icon, bool isOpen, bool isCleared) {
    kit::Show(icon.bonusEnemyFood.Get(), isOpen && !isCleared);
    kit::Show(icon.bonusAllyFood.Get(), isCleared);
    if (isOpen || isCleared) kit::Show(icon.bonusLock.Get(), false);
}

void ChapterManager::SetAllyLion(ChapterStageIconManager& icon, bool starsAbove) {
    // False when nothing has been cleared yet, so the very first battle gets its lion.
    bool lastInSameChapter = lastClearStageData &&
                             lastClearStageData->Difficulty == nextBattleStageData.Difficulty &&
                             lastClearStageData->Chapter == nextBattleStageData.Chapter;
    // A boss fought again for its stars keeps its flag and badge in view instead of the lion.
    if (!(isLastStageIsBoss && lastInSameChapter && !starsAbove)) kit::Show(icon.ingameAllyLion.Get(), true);
    // The enemy flag goes whether or not the lion was shown. The ally flag is left alone, since a
    // boss fought again still needs it.
    kit::Show(icon.ingameEnemyFlag.Get(), false);
}

void ChapterManager::SetEnemyEagle(ChapterStageIconManager& icon) {
    kit::Show(icon.ingameEnemyEagle.Get(), true);
    kit::Show(icon.ingameEnemyFlag.Get(), false);
    // Both flags are hidden because either may have been set by the first pass, depending on
    // whether this stage is cleared.
    kit::Show(icon.ingameAllyFlag.Get(), false);
}

void ChapterManager::ShowDifficultyButtons(bool isNormal) {
    for (auto [path, selected] :
         {std::pair{"selectLevel/btnNormal", isNormal}, std::pair{"selectLevel/btnHard", !isNormal}}) {
        auto* o = Contents(path);
        if (!o) continue;
        kit::Show(*o, "On", selected);
    }
}

// Keeps the chapter and changes the difficulty: toggling in chapter 3 shows chapter 3 of the other
// one. The ids are fetched again before the redraw, because the two difficulties have different
// stages.
void ChapterManager::OnBtnToggleDifficulty(bool isNormal) {
    currDifficulty = isNormal ? DifficultyEnumData::Normal : DifficultyEnumData::Hard;
    stageIdsInChapter =
        kit::Stage().GetStageIDsInChapter(currDifficulty, currChapter).value_or(std::vector<int>{});
    ShowDifficultyButtons(isNormal);
    OnToggleHardCover(!isNormal);
    SetChapterData();
    SetBattleSwordStageIcon();
    kit::Sfx(data::SFXKeyEnumData::OK);
}

void ChapterManager::MoveChapter(int chapter, bool isNext) {
    // The old map is hidden while currChapter still names it; after the assignment below its index
    // would be lost.
    if (currChapter >= 1 && currChapter <= static_cast<int>(mapPawnPosByChapter.size()))
        kit::Show(mapPawnPosByChapter[currChapter - 1].map.Get(), false);
    currChapter = chapter;
    auto ids = kit::Stage().GetStageIDsInChapter(currDifficulty, currChapter);
    if (!ids) {
        kit::Show(object(), isNext ? "baseMenu/btnNexNone" : "baseMenu/btnPreNone", true);
        kit::Show(object(), isNext ? "baseMenu/btnNex" : "baseMenu/btnPre", false);
        return;
    }
    // The list is replaced before the redraw, which takes its stages from it.
    stageIdsInChapter = *ids;
    SetChapterData();
    SetBattleSwordStageIcon();
    kit::Sfx(data::SFXKeyEnumData::OK);
}

void ChapterManager::OnMoveChapterPrev() {
    if (currChapter == 1) return;
    MoveChapter(currChapter - 1, false);
}

void ChapterManager::OnMoveChapterNext() {
    // The last chapter has nothing after it, so the star gate is not even asked.
    if (currChapter + 1 > chapterLen) return;
    auto [stars, required] = StarsOfShownChapter();
    // In debug mode these fields are the input of StarsOfShownChapter and are left as set;
    // otherwise they mirror the numbers just used.
    if (!isDebug) {
        starCnt = stars;
        starCntToPass = required;
    }
    common::VexilUtil::DebugLog(fmt::format("starCnt: {0}, starCntToPass: {1}", stars, required));
    // The gate is inclusive: with 24 required, 23 stars open the notice and 24 let the player
    // through.
    if (stars < required) {
        OnCallCheckStarModal(required);
        return;
    }
    MoveChapter(currChapter + 1, true);
}

// The raid alarm beside the arrows and on the raid's icon; no raid is placed while its stage is -1.
void ChapterManager::SetBattleSwordStageIcon() {
    if (battleSwordStageId < 0) return;
    auto& raidStage = kit::StageRow(battleSwordStageId);
    auto alarm = raid::AlarmFor(raidStage, currDifficulty, currChapter);
    kit::Show(object(), "baseMenu/eventAlarmPre", alarm == raid::RaidAlarm::Prev);
    kit::Show(object(), "baseMenu/eventAlarmNex", alarm == raid::RaidAlarm::Next);
    // When an arrow carries the alarm, the raid lies in another chapter and no icon here needs a
    // badge. Otherwise the raid's icon is searched by id, and nothing happens if this chapter does
    // not hold it.
    if (alarm != raid::RaidAlarm::None) return;
    for (size_t i = 0; i < stageIdsInChapter.size() && i < stageIcons.size(); ++i)
        if (stageIdsInChapter[i] == battleSwordStageId) SetBattleSword(*stageIcons[i]);
}

// Gives the place within the shown chapter, counted from zero, or -1 when the stage is not in it.
// The answer depends on stageIdsInChapter and so changes with the view.
int ChapterManager::StageIdx(int stageId) const {
    auto it = std::find(stageIdsInChapter.begin(), stageIdsInChapter.end(), stageId);
    return it == stageIdsInChapter.end() ? -1 : static_cast<int>(it - stageIdsInChapter.begin());
}

// Like the other openers, this does nothing when the dialog object or its component is absent.
void ChapterManager::OnCallCheckStarModal(int starCount) {
    if (auto* m = Modal("CheckStar"))
        if (auto* c = m->Get<ChapterCheckStarManager>()) c->OnOpen(starCount);
}

void ChapterManager::OnCallBattleInfoModal(int stageId) {
    if (auto* m = Modal("BattleInfo"))
        if (auto* c = m->Get<ChapterBattleInfoManager>()) c->OnOpen(stageId, StageIdx(stageId));
}

void ChapterManager::OnCallSubmissionInfoModal(int stageId) {
    if (auto* m = Modal("SubmissionInfo"))
        if (auto* c = m->Get<ChapterSubmissionInfoManager>()) c->OnOpen(stageId);
}

void ChapterManager::OnCallMinigameFireModal(int stageId) {
    if (auto* m = Modal("MinigameFire"))
        if (auto* c = m->Get<duel::ChapterMinigameFireManager>()) c->OnOpen(stageId, StageIdx(stageId));
}

void ChapterManager::OnCallBattleSwordModal(int stageId) {
    if (auto* m = Modal("BattleSword"))
        if (auto* c = m->Get<raid::ChapterBattleSwordManager>()) c->OnOpen(StageIdx(stageId));
}

// Takes a place in the chapter rather than a stage id, so it is passed on without going through
// StageIdx; the result dialog below works the same way.
void ChapterManager::OnCallBattleSwordFightingModal(int stageIdx, bool isCreditKnight) {
    if (auto* m = Modal("BattleSwordFighting"))
        if (auto* c = m->Get<raid::ChapterBattleSwordFightingManager>()) c->OnOpen(stageIdx, isCreditKnight);
}

void ChapterManager::OnCallBattleSwordResultModal(int stageIdx, bool isCreditKnight, bool isWin) {
    if (auto* m = Modal("BattleSwordResult"))
        if (auto* c = m->Get<raid::ChapterBattleSwordResultManager>())
            c->OnOpen(stageIdx, isCreditKnight, isWin);
}

void ChapterManager::OnCallItemCheckResModal(const std::vector<campaign::ItemSaleInfo>& itemSaleInfos,
                                             bool isSupplyBoxLost, int stageId) {
    // No follow-up is needed here, so an empty callback is passed; OnOpen tests it before calling.
    if (auto* m = Modal("itemCheckResult"))
        if (auto* c = m->Get<campaign::ModalItemCheckResManager>())
            c->OnOpen(itemSaleInfos, isSupplyBoxLost, stageId, {});
}

void ChapterManager::OnClearBattleSword() {
    // The badge is removed first, because the search needs the raid's id, which the next line sets
    // to -1.
    for (size_t i = 0; i < stageIdsInChapter.size() && i < stageIcons.size(); ++i)
        if (stageIdsInChapter[i] == battleSwordStageId) ResetBattleSword(*stageIcons[i]);
    battleSwordStageId = -1;
    auto& stage = kit::Stage();
    // Both saved values must go: a flag left true would be handed to the raid draw again on the
    // next Start, and a saved id would bring the old stage back.
    stage.isBattleSwordComing = false;
    stage.SetBattleSwordStageId(-1);
    for (auto* name : {"BattleSword", "BattleSwordFighting", "BattleSwordResult"})
        kit::Show(Modal(name), false);
}

void ChapterManager::OnCallItemCheckModal(const std::vector<campaign::ItemQtyNow>& itemQtyNows,
                                          int supplyBoxCnt) {
    if (auto* m = Modal("itemCheck"))
        if (auto* c = m->Get<campaign::ModalItemCheckManager>()) c->OnOpen(itemQtyNows, supplyBoxCnt);
}

} // namespace campaign
