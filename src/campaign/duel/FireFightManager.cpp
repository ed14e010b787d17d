/*
 * Runs the artillery duel from loading its layout to victory or defeat. A pressed grid button goes
 * through `OnAttack` and `AttackCell` to `SetMapUI` for each covered cell, and `EndAction` then
 * decides who moves next. A hit lets the commander fire again; a miss shows the enemy's turn
 * board, whose clip events come back as `OnEnemyAttack` and later as damage or
 * `ChangeTurnToCommander`. `block` is switched on with each shot and off again when the commander
 * may fire.
 */
#include "campaign/duel/FireFightManager.h"

#include "campaign/ScreenKit.h"
#include "campaign/duel/FireFightAnimEventManager.h"
#include "campaign/duel/FireFightModalManager.h"
#include "campaign/duel/FireFightTiltingManager.h"
#include "common/VexilUtil.h"
#include "data/GlobalState.h"
#include "economy/RewardDailyManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/StaticInstance.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "save/Inventory.h"
#include "save/Stage.h"

#include <fmt/format.h>

namespace campaign::duel {

using data::GlobalState;
using data::SFXKeyEnumData;

// Children are bound by their path below this object and operations by name, so a renamed layout
// object or method needs its string changed along with it.
void FireFightManager::Describe(engine::Type<FireFightManager>& type) {
    type.Field("btnSize", &FireFightManager::btnSize);
    type.Field("enemyBtnHit", &FireFightManager::enemyBtnHit);
    type.Field("enemyBtnMiss", &FireFightManager::enemyBtnMiss);
    type.Field("explosion", &FireFightManager::explosion);
    type.Child("enemyBtnGrid", &FireFightManager::enemyBtnGrid, "map/enemyBtn");
    type.Child("enemyAttPool", &FireFightManager::enemyAttPool, "map/enemyAttPool");
    type.Child("block", &FireFightManager::block, "map/Block");
    type.Child("turnEnemy", &FireFightManager::turnEnemy, "map/turnEnemy");
    type.Child("txtAccuracy", &FireFightManager::txtAccuracy, "map/turnEnemy/txtTarget");
    type.Child("turnMy", &FireFightManager::turnMy, "map/turnMy");
    type.Child("commGage", &FireFightManager::commGage, "gage/gageMe/fill");
    type.Child("enemyGage", &FireFightManager::enemyGage, "gage/gageEnemy/fill");
    type.Child("commStandby", &FireFightManager::commStandby, "tiltWrapper/commander");
    type.Child("commDmg", &FireFightManager::commDmg, "tiltWrapper/commanderDmg");
    type.Child("commCannon", &FireFightManager::commCannon, "tiltWrapper/cannon");
    type.Child("enemyBombMiss", &FireFightManager::enemyBombMiss, "tiltWrapper/enemyBombMiss");
    type.Child("enemyBombHit", &FireFightManager::enemyBombHit, "tiltWrapper/enemyBombHit");
    type.Child("animAdCoin", &FireFightManager::animAdCoin, "tiltWrapper/SideBtn/ADCoin");
    type.Child("imgNoAdCoin", &FireFightManager::imgNoAdCoin, "tiltWrapper/SideBtn/NoADCoin");
    type.Child("txtADCoin", &FireFightManager::txtADCoin, "tiltWrapper/SideBtn/txtADCoin");
    type.Child("enemyZone", &FireFightManager::enemyZone, "enemyZone");
    type.Operation("OnAttack", &FireFightManager::OnAttack);
    type.Operation("RefreshAdCoinStatus", &FireFightManager::RefreshAdCoinStatus);
    type.Operation("OnToggleAdCoinMode", &FireFightManager::OnToggleAdCoinMode);
    type.Operation("OnShowNoADCoin", &FireFightManager::OnShowNoADCoin);
    type.Field("genAttHit", &FireFightManager::genAttHit);
    type.Field("genAttMiss", &FireFightManager::genAttMiss);
    type.Field("tempGenPos", &FireFightManager::tempGenPos);
    type.Operation("TempGenAttHit", &FireFightManager::TempGenAttHit);
    type.Operation("TempGenAttMiss", &FireFightManager::TempGenAttMiss);
}

void FireFightManager::Awake() {
    // `FireFightAnimEventManager` reaches the duel only through `instance`, so it is claimed
    // before `Start` sets the duel up.
    engine::ClaimInstance(instance, this);
}

void FireFightManager::OnDestroy() {
    engine::ReleaseInstance(instance, this);
}

void FireFightManager::Start() {
    Init();
}

void FireFightManager::Update() {
    // `Init` leaves the duel paused, so the clock stands still until `isPause` is cleared, and it
    // stops again on victory.
    if (!isPause) battleTime += engine::Time::DeltaTime();
}

engine::Animator* FireFightManager::AnimatorOf(const engine::Ref<engine::Object>& obj) const {
    return obj ? obj->Get<engine::Animator>() : nullptr;
}

float FireFightManager::FirstClipLength(const engine::Ref<engine::Object>& obj, float fallback) const {
    auto* anim = AnimatorOf(obj);
    // An object without an animator or without clips keeps the caller's value; `Init` passes the
    // field's own default for this.
    if (!anim) return fallback;
    auto clips = anim->Clips();
    return clips.empty() ? fallback : clips.front().length;
}

void FireFightManager::Fire(SFXKeyEnumData key) const {
    kit::Sfx(key);
}

void FireFightManager::Init() {
    isPause = true;
    battleState = State::Idle;
    ffmm = FireFightModalManager::instance.Get();

    auto& stage = kit::Stage();
    // The row number is the one `ChapterMinigameFireManager::OnGoBattle` drew into the slot's
    // stage record.
    auto& layoutRow =
        data::RowAt(GlobalState::fireFightStorageDatas, stage.currentFireFightId, "FireFightStorage");
    fightMap = layoutRow.FightMap;
    auto layout = ReadLayout(fightMap);
    cannonInfo = layout.cells;
    // Pool size follows the fleet cells actually read, so this must be set before `BuildPools`
    // runs.
    poolGOCnt = layout.fleetCells;

    stageId = stage.currentStageId;
    stageData = kit::StageRow(stageId);
    bool found = false;
    for (const auto& row : data::RowsOf(GlobalState::fireFightInfoDatas, "FireFightInfo"))
        if (row.StageID == stageId) {
            fightInfoData = row;
            found = true;
            break;
        }
    // Accuracy and the commander's lives come from this row, so the duel cannot start without it.
    if (!found) throw engine::Error(fmt::format("FireFightInfo: no row for stage {}", stageId));

    BuildPools();

    enemyAccuracy = fightInfoData.Accuracy;
    // The table holds a fraction and the label shows a percentage: 0.35 becomes 35.
    kit::SetText(txtAccuracy.Get(), engine::FormatDecimal(fightInfoData.Accuracy * 100.0));

    commMaxLifeCnt = commCurrLifeCnt = fightInfoData.LifeCnt;
    enemyCurrLifeCnt = enemyMaxLifeCnt;
    commGage->fillAmount = 1;
    enemyGage->fillAmount = 1;

    commStandby->SetActive(true);
    commDmg->SetActive(false);
    enemyBombMiss->SetActive(false);
    enemyBombHit->SetActive(false);

    commDmgRunningTime = FirstClipLength(commDmg, commDmgRunningTime);
    // The cannon's delay is taken from the named firing state, not from the first clip; without
    // such a state or its clip the default length stays.
    if (auto* cannon = AnimatorOf(commCannon))
        for (auto& state : cannon->Controller().states)
            if (state.name == cannonFireState && state.clip) commCannonRunningTime = state.clip->length;

    RefreshAdCoinStatus();
    if (ffmm) ffmm->OnOpenGuide(0);
}

// Holders and hidden copies for every marker variant, one copy per fleet cell.
void FireFightManager::BuildPools() {
    for (auto& v : enemyBtnHit)
        BuildPool(v, attHitPoolDict);
    for (auto& v : enemyBtnMiss)
        BuildPool(v, attMissPoolDict);
    // Blasts have a single variant and hang directly below `enemyAttPool`, without the holder that
    // each marker variant gets.
    auto* blast = engine::SceneLoader::Template(explosion);
    if (!blast) return;
    auto& list = explosionPoolDict[explosion];
    for (int i = 0; i < poolGOCnt; ++i) {
        auto& copy = engine::World::Get().Instantiate(*blast, enemyAttPool.Get());
        copy.SetName(explosion);
        copy.SetActive(false);
        list.emplace_back(&copy);
    }
}

void FireFightManager::BuildPool(const std::string& variant,
                                 std::map<std::string, std::vector<engine::Ref<engine::Object>>>& into) {
    auto* original = engine::SceneLoader::Template(variant);
    // A variant without a template gets no pool entry, and `TakeMarker` later returns null for it.
    if (!original) return;
    auto& holder = engine::World::Get().Create(variant, enemyAttPool.Get());
    holder.transform.isRect = true;
    holder.transform.SetAnchoredPosition({0, 0});
    holder.transform.SetLocalScale({1, 1});
    // Remembered so that `TakeMarker` can put extra copies under the same holder.
    attPoolDict[variant] = &holder;
    auto& list = into[variant];
    for (int i = 0; i < poolGOCnt; ++i) {
        auto& copy = engine::World::Get().Instantiate(*original, &holder);
        copy.SetName(variant);
        copy.SetActive(false);
        list.emplace_back(&copy);
    }
}

engine::Object*
FireFightManager::TakeMarker(std::map<std::string, std::vector<engine::Ref<engine::Object>>>& pools,
                             const std::vector<std::string>& variants, int idx, int row, int col) {
    if (idx < 0 || idx >= static_cast<int>(variants.size())) return nullptr;
    auto it = pools.find(variants[idx]);
    if (it == pools.end() || it->second.empty()) return nullptr;
    engine::Object* taken = nullptr;
    // An inactive copy is a free one. Nothing in the firing path switches a placed marker off
    // again, so each shot uses up a copy.
    for (auto& copy : it->second)
        if (copy && !copy->ActiveSelf()) {
            taken = copy.Get();
            break;
        }
    // Pools hold one copy per fleet cell, but misses can outnumber them: a layout with 19 fleet
    // cells has 81 water cells, so with one miss variant the twentieth miss needs a new copy.
    if (!taken) {
        auto& last = *it->second.back();
        auto& extra = engine::World::Get().Instantiate(last, attPoolDict[variants[idx]].Get());
        extra.SetName(variants[idx]);
        // The source copy is in use and therefore active; the new one is switched off so that it
        // is first shown at its own cell.
        extra.SetActive(false);
        it->second.emplace_back(&extra);
        taken = &extra;
    }
    taken->transform.SetAnchoredPosition(CellPoint(row, col));
    taken->SetActive(true);
    return taken;
}

engine::Object* FireFightManager::OnGenAttHit(int idx, int row, int col) {
    return TakeMarker(attHitPoolDict, enemyBtnHit, idx, row, col);
}

engine::Object* FireFightManager::OnGenAttMiss(int idx, int row, int col) {
    return TakeMarker(attMissPoolDict, enemyBtnMiss, idx, row, col);
}

void FireFightManager::TempGenAttHit() {
    // `tempGenPos` holds the column in x and the row in y, hence the swapped order.
    OnGenAttHit(genAttHit, static_cast<int>(tempGenPos.y), static_cast<int>(tempGenPos.x));
}

void FireFightManager::TempGenAttMiss() {
    OnGenAttMiss(genAttMiss, static_cast<int>(tempGenPos.y), static_cast<int>(tempGenPos.x));
}

// Unlike the markers, blasts hide themselves after the cannon's clip and can be reused, so this
// pool never grows. With every copy still showing, null is returned and the hit goes without a
// blast.
engine::Object* FireFightManager::OnGenExplosion(int row, int col) {
    auto it = explosionPoolDict.find(explosion);
    if (it == explosionPoolDict.end()) return nullptr;
    for (auto& copy : it->second)
        if (copy && !copy->ActiveSelf()) {
            copy->transform.SetAnchoredPosition(CellPoint(row, col));
            copy->SetActive(true);
            StartRoutine(CoHideAfter(copy, commCannonRunningTime));
            return copy.Get();
        }
    return nullptr;
}

// The reference is taken by value because the routine outlives its caller, and it is tested again
// after the wait because the object may be gone by then.
engine::Routine FireFightManager::CoHideAfter(engine::Ref<engine::Object> obj, float seconds) {
    co_await engine::Seconds(seconds);
    if (obj) obj->SetActive(false);
}

void FireFightManager::OnAttack() {
    auto* pressed = engine::ui::EventSystem::Selected();
    // The cell is known only from the selected object's name, so the grid buttons must keep the
    // "btn_row_column" form; a selection with another name is ignored.
    auto cell = pressed ? ParseCellName(pressed->Name()) : std::nullopt;
    if (!cell) return;
    common::VexilUtil::DebugLog("attacked name: " + pressed->Name());
    AttackCell(cell->first, cell->second);
}

void FireFightManager::AttackCell(int row, int col) {
    // Spending the last coin leaves the mode on, so the next shot lands here with a count of 0 and
    // falls back to a single cell.
    if (isAdCoinMode && adCoinAttCnt <= 0) {
        isAdCoinMode = false;
        SetAdCoinToggle();
    }
    turnEnemy->SetActive(false);
    turnMy->SetActive(false);
    // Goes on before any cell is resolved and stays on until `EndAction` or the enemy's turn
    // releases it.
    block->SetActive(true);
    if (auto* cannon = AnimatorOf(commCannon)) cannon->Play(cannonFireState);

    bool threeByThree = isAdCoinMode;
    if (threeByThree) {
        --adCoinAttCnt;
        // The wallet is updated before the refresh, since `RefreshAdCoinStatus` reads the count
        // back from it.
        kit::Inventory().wallet.SetAdCnt(adCoinAttCnt);
        RefreshAdCoinStatus();
        economy::RewardDailyManager::SpendADCoin(1, true);
    }
    bool isMiss = true;
    // `SetMapUI` stands on the left of `&&` so that it runs for every offset; the other way round,
    // the first hit would stop the remaining cells from being opened. One hit is enough to make
    // the whole shot a hit.
    for (auto [dr, dc] : ShotOffsets(threeByThree))
        isMiss = SetMapUI(row + dr, col + dc) && isMiss;
    Fire(isMiss ? SFXKeyEnumData::FireFightMiss : SFXKeyEnumData::FireFightPlayerFire);
    bool isCleared = remainedCannonCnt.Cleared();
    // A miss or the final hit waits for the cannon's clip, while any other hit passes a delay of 0
    // so the commander can fire on quickly.
    StartRoutine(EndAction(true, isMiss, isCleared, isMiss || isCleared ? commCannonRunningTime : 0));
}

// Returns true for a miss, and also for cells that cannot be hit. A 3 x 3 shot aimed at (0, 0) has
// five cells off the grid, which count as misses and do not spoil a hit on the other four.
bool FireFightManager::SetMapUI(int rowIdx, int colIdx) {
    if (rowIdx < 0 || rowIdx >= kGridRows || colIdx < 0 || colIdx >= kGridCols) return true;
    auto* button = enemyBtnGrid->Find(fmt::format("btn_{0}_{1}", rowIdx, colIdx));
    // An inactive button marks a cell that was already fired at, so overlapping blocks do not
    // count its hit twice.
    if (!button || !button->ActiveSelf()) return true;
    int value = cannonInfo[rowIdx][colIdx];
    int idx = enemyBtnMiss.empty() ? 0 : engine::Random::Range(0, static_cast<int>(enemyBtnMiss.size()));
    bool result = true;
    if (value != 0) {
        OnGenAttHit(idx, rowIdx, colIdx);
        OnGenExplosion(rowIdx, colIdx);
        OnCommAttackDmgHandle(value);
        result = false;
    } else {
        OnGenAttMiss(idx, rowIdx, colIdx);
    }
    // Comes last, as the cell's record of having been opened.
    button->SetActive(false);
    return result;
}

void FireFightManager::OnCommAttackDmgHandle(int cannonCnt) {
    auto hit = remainedCannonCnt.Hit(cannonCnt);
    if (!hit.counted) common::VexilUtil::DebugLog("남아있는 포가 없어요");
    if (hit.sunkIconIndex) ShowIconSunk(cannonCnt, *hit.sunkIconIndex);
    --enemyCurrLifeCnt;
    // The casts keep the division from truncating: with a maximum of 20, five hits give 15 / 20 =
    // 0.75, where whole numbers would give 0. The gauge is display only; victory is decided by
    // `remainedCannonCnt`.
    enemyGage->fillAmount = static_cast<float>(enemyCurrLifeCnt) / static_cast<float>(enemyMaxLifeCnt);
}

// The icons of a kind, in list order: enemy2a, enemy2b; enemy3a, enemy3b; enemy4; enemy5.
void FireFightManager::ShowIconSunk(int kind, int index) {
    // Kind 3 with index 1 gives "enemy3b", which is hidden while "enemy3b_off" is shown; kind 5
    // has one icon and needs no letter.
    std::string name = FleetCount::IconCount(kind) > 1 ? fmt::format("enemy{0}{1}", kind, char('a' + index))
                                                       : fmt::format("enemy{0}", kind);
    kit::Show(enemyZone->Find(name), false);
    kit::Show(enemyZone->Find(name + "_off"), true);
}

// Closes a shot from either side after a delay. Lives are read after the wait, and a commander
// with none left loses before anything else is considered.
engine::Routine FireFightManager::EndAction(bool isAttackByComm, bool isMiss, bool isCleared,
                                            float initDelayTime) {
    common::VexilUtil::DebugLog(fmt::format("[EndAction] isMiss? {0}", isMiss));
    co_await engine::Seconds(initDelayTime);
    if (commCurrLifeCnt > 0) {
        if (isCleared) {
            battleState = State::Victory;
            isPause = true;
            if (ffmm) ffmm->OnOpenWinGame(stageData.RewardGold);
            economy::RewardDailyManager::ClearFireFight();
        } else if (isMiss) {
            // The board's own clip events carry the duel on from here, so no enemy routine is
            // started.
            turnEnemy->SetActive(true);
        } else if (!isAttackByComm) {
            // Reached after an enemy hit. A hit by the commander shows neither board and just
            // returns the grid.
            turnMy->SetActive(true);
        }
        // A miss keeps the block on while the enemy moves; after a hit it is lifted.
        ResetCommStatus(isMiss);
    } else {
        battleState = State::Die;
        if (ffmm) ffmm->OnOpenDefeatGame();
    }
}

void FireFightManager::OnEnemyAttack() {
    turnEnemy->SetActive(true);
    turnMy->SetActive(false);
    float draw = engine::Random::Value();
    // With an accuracy of 0.3 a draw of 0.29 hits and a draw of 0.3 misses.
    bool hit = EnemyShellHits(draw, fightInfoData.Accuracy);
    common::VexilUtil::DebugLog(
        fmt::format("추첨/명중률: ({0}/{1}) => 명중? [{2}]", draw, fightInfoData.Accuracy, hit));
    if (hit) {
        // Set before the shell is switched on, so that its clip's damage event finds the mark.
        if (auto* relay = enemyBombHit->Get<FireFightAnimEventManager>()) relay->isHit = true;
        enemyBombHit->SetActive(true);
    } else {
        enemyBombMiss->SetActive(true);
    }
}

void FireFightManager::OnEnemyAttackDmgHandle() {
    --commCurrLifeCnt;
    // The lower bound of 1 avoids a division by zero when the row gives no lives.
    commGage->fillAmount =
        static_cast<float>(commCurrLifeCnt) / static_cast<float>(std::max(commMaxLifeCnt, 1));
    if (FireFightTiltingManager::instance) FireFightTiltingManager::instance->OnShake(0.5f, 1);
    // Neither a miss nor the commander's shot, so `EndAction` hands the turn back, once the damage
    // clip has had time to play, or declares defeat when the last life is gone.
    StartRoutine(EndAction(false, false, false, commDmgRunningTime));
}

// The way back when the enemy's shell missed: no life changed, so `EndAction` is not needed.
void FireFightManager::ChangeTurnToCommander() {
    turnMy->SetActive(true);
    ResetCommStatus(false);
}

void FireFightManager::ResetCommStatus(bool isBlockActive) {
    commStandby->SetActive(true);
    block->SetActive(isBlockActive);
}

void FireFightManager::RefreshAdCoinStatus() {
    // Without a save slot the count is 0, because the wallet can only be reached through one.
    adCoinAttCnt = kit::HasSlot() ? kit::Inventory().wallet.AdCnt() : 0;
    kit::SetText(txtADCoin.Get(), std::to_string(adCoinAttCnt));
    imgNoAdCoin->SetActive(adCoinAttCnt <= 0);
    animAdCoin->SetActive(adCoinAttCnt > 0);
    // Follows the switch above, because the animator is told the mode only while its object is
    // active in the hierarchy.
    SetAdCoinToggle();
}

// The toggle's animation starts afresh whenever it is shown again, so it is told the mode each time.
void FireFightManager::SetAdCoinToggle() {
    if (auto* anim = AnimatorOf(animAdCoin); anim && animAdCoin->ActiveInHierarchy())
        anim->SetBool(animParamNameIsOnAdCoin, isAdCoinMode);
}

// The coin count is not checked here; `AttackCell` drops the mode when there is nothing to spend.
void FireFightManager::OnToggleAdCoinMode() {
    isAdCoinMode = !isAdCoinMode;
    SetAdCoinToggle();
    Fire(isAdCoinMode ? SFXKeyEnumData::FireFightAdCoinOn : SFXKeyEnumData::FireFightAdCoinOff);
}

void FireFightManager::OnShowNoADCoin() {
    if (ffmm) ffmm->OnOpenBattleHelper();
}

} // namespace campaign::duel
