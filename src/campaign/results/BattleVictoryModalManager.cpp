/*
 * Pays out a won battle, then runs the bonus gamble and the ways off the screen. Settle works in a
 * fixed order because later steps read what earlier ones leave: the stars go into the clear
 * record, the sale gold into the gold label, and the earlier clear count decides the medal. A
 * gamble sets pendingBonus and starts a routine that grants the prize when the reel animation
 * ends; leaving or disabling the screen grants it sooner, and whichever comes first clears
 * pendingBonus. Gold is credited at the press instead, and its routine only animates the label.
 */
#include "campaign/results/BattleVictoryModalManager.h"

#include "common/RewardMoment.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

#include "battle/flow/BattleManager.h"
#include "battle/hud/BattleControllerManager.h"
#include "battle/missions/SubMissionManager.h"
#include "campaign/ScreenKit.h"
#include "campaign/map/ChapterCheckStarManager.h"
#include "campaign/map/MapRules.h"
#include "campaign/results/ResultItemSlot.h"
#include "campaign/results/RewardBar.h"
#include "campaign/results/VictoryRules.h"
#include "common/ShortMessage.h"
#include "common/VexilUtil.h"
#include "data/GlobalState.h"
#include "economy/AdBlockerManager.h"
#include "economy/GoogleMobileAdsManager.h"
#include "economy/RewardDailyManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "inventory/ItemSlotListUtil.h"
#include "campaign/holding/ModalItemCheckManager.h"
#include "campaign/holding/ModalItemCheckResManager.h"
#include "save/Commander.h"
#include "save/Inventory.h"
#include "save/SavedSlotInfoList.h"
#include "save/Stage.h"
#include "shell/analytics/AnalyticsManager.h"
#include "shell/audio/AudioManager.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>

namespace campaign {

using data::GlobalState;
using economy::GoogleMobileAdsManager;

namespace {
const char* kRoot = "ResultIngameWin";

int AdCoinCap() {
    return data::RowAt(GlobalState::storeCurrencyDatas, 2, "StoreCurrency").MaxMoney.ToInt32();
}

// Gives 0 when the commander has no entry for the tactic, so callers can use the result without a
// check of their own.
float TacticStat(data::TacticsTypeEnumData type) {
    auto& tactics = kit::Commander().tacticsInfo;
    return tactics.ContainsKey(type) ? tactics[type].BattleStat() : 0.f;
}

// Null when the path or its animator is missing; callers test for it, so a missing animation does
// not stop the payout.
engine::Animator* AnimAt(const engine::Object& root, std::string_view path) {
    auto* o = kit::FindDeep(root, path);
    return o ? o->Get<engine::Animator>() : nullptr;
}
} // namespace

// The strings are the registered names and stand apart from the C++ names: renaming a method here
// does not rename its operation.
void BattleVictoryModalManager::Describe(engine::Type<BattleVictoryModalManager>& type) {
    type.Field("goldIntervalTime", &BattleVictoryModalManager::goldIntervalTime);
    type.Operation("OnGetBonus", &BattleVictoryModalManager::OnGetBonus);
    type.Operation("OnTryAddAdCoin", &BattleVictoryModalManager::OnTryAddAdCoin);
    type.Operation("OnSceneMove", &BattleVictoryModalManager::OnSceneMove);
    type.Operation("OnMoveToMap", &BattleVictoryModalManager::OnMoveToMap);
    type.Operation("OnReBattle", &BattleVictoryModalManager::OnReBattle);
    type.Operation("InitAdCoinStatus", &BattleVictoryModalManager::InitAdCoinStatus);
    type.Operation("OnHideNavigateBtnForTutorial", &BattleVictoryModalManager::OnHideNavigateBtnForTutorial);
    type.Operation("ContextBonusSlot01", &BattleVictoryModalManager::ContextBonusSlot01);
    type.Operation("ContextBonusSlot02", &BattleVictoryModalManager::ContextBonusSlot02);
    type.Operation("ContextBonusSlot03", &BattleVictoryModalManager::ContextBonusSlot03);
}

// Takes a path relative to the screen's root, while AnimAt and kit::SetText are given the root as
// part of the path. Null when nothing is found.
engine::Object* BattleVictoryModalManager::Screen(std::string_view path) const {
    return kit::FindDeep(object(), fmt::format("{}/{}", kRoot, path));
}

void BattleVictoryModalManager::SetUITexts() {
    auto set = [this](std::string_view path, int id) {
        kit::SetText(object(), fmt::format("{}/{}", kRoot, path), kit::Gui(id));
    };
    set("title/txtTitle", titleTxtId);
    set("tab01/text", medalTxtId);
    set("tab02/text", rewardItemTxtId);
    set("tab03/text", supplyBoxTxtId);
    set("BtnHQ/btn/Text", hqBtnTxtId);
    set("BtnMap/btn/Text", mapBtnTxtId);
    set("BtnReBattle/btn/Text", reBattleBtnTxtId);
    set("BtnNextBattle/btn/Text", nextBattleBtnTxtId);
}

void BattleVictoryModalManager::OnEnable() {
    // Without a save slot or a battle there is nothing to settle, so the screen stays as it is.
    if (!kit::HasSlot() || !battle::BattleManager::instance) return;
    Settle();
}

void BattleVictoryModalManager::OnDisable() {
    // Granted here so that the prize does not depend on the bonus routine reaching its end after
    // the screen is gone.
    GrantPendingBonus();
    ResultModal::OnDisable();
    if (auto* ads = GoogleMobileAdsManager::instance.Get()) ads->ResetAdStatus();
}

// An advert paid out while the screen is shown: the coin count follows the wallet.
void BattleVictoryModalManager::Update() {
    if (kit::HasSlot() && kit::Inventory().wallet.AdCnt() != shownAdCoins_) InitAdCoinStatus();
}

// Meant to run once per win: each call adds gold, rolls boxes, stores the bar's items and raises
// the clear count again.
void BattleVictoryModalManager::Settle() {
    stageID = battle::BattleManager::instance->stageId;
    extraGold = 0;
    goldIntervalTime = 0.01f;
    // These two are reset together: the first allows one gamble for this showing, the second says
    // no prize is owed from it.
    isBonusCalled = false;
    pendingBonus = BonusType::None;
    OnSetAnimClipLength();
    // Must come before OnSetClearStatus, which stores the star count and the mission results
    // gathered here.
    OnSetSubmission();
    StartRoutine(OnSetItemFlashSequentially(0.2f));
    // Must come before the items are stored, because the notice opened there also reports whether
    // boxes were lost.
    OnSetRewardBoxCnt();
    SaveAndSetItemSaleInfo();
    OnSetGoldCnt(false);
    InitAdCoinStatus();
    OnSetClearStatus();
    OnSetMedalStatus();
    SetAdBlockerAction();
    // Game time stands still from here on, which is why the routines of this screen wait in real
    // seconds.
    engine::Time::SetTimeScale(0);
    // Next battle leads nowhere once no battle stage follows this one.
    kit::Show(Screen("BtnNextBattle"),
              NextBattleAfter(data::RowsOf(GlobalState::stageStageDatas, "StageStage"), stageID) >= 0);
    // Undoes what OpenBonusMsg leaves behind, so a new showing starts with the reel and not with
    // an old message.
    kit::Show(Screen("bonusMsg"), false);
    kit::Show(Screen("bonus"), true);
}

// Learns from the animator how long each outcome's clip runs. A clip is matched by a part of its
// name in any letter case: one containing Slot02 gives SupplyBox its length and guide text 77.
// StartBonus and OpenBonusMsg have fallbacks for an outcome without a clip.
void BattleVictoryModalManager::OnSetAnimClipLength() {
    bonusAnimClipLen.clear();
    bonusMsgDic.clear();
    auto* anim = AnimAt(object(), fmt::format("{}/bonus", kRoot));
    if (!anim) return;
    for (auto& clip : anim->Clips()) {
        std::string name = clip.name;
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        for (auto [key, type, msg] :
             {std::tuple{"slot01", BonusType::AcquiredLoot, 76},
              std::tuple{"slot02", BonusType::SupplyBox, 77}, std::tuple{"slot03", BonusType::Gold, 78}})
            if (name.find(key) != std::string::npos) {
                bonusAnimClipLen[type] = clip.length;
                bonusMsgDic[type] = kit::Guide(msg);
            }
    }
}

void BattleVictoryModalManager::OnSetSubmission() {
    // Counted from zero on each settlement: three missions with two successes give 2, which goes
    // to the animator and later into the clear record.
    starCnt = 0;
    submissionStatus.clear();
    if (auto* missions = battle::SubMissionManager::instance.Get())
        for (auto& m : missions->missionDatas) {
            submissionStatus[m.missionID] = m.isSuccess;
            if (m.isSuccess) ++starCnt;
        }
    if (auto* anim = AnimAt(object(), fmt::format("{}/stars", kRoot))) anim->SetInteger("starCount", starCnt);
}

engine::Routine BattleVictoryModalManager::OnSetItemFlashSequentially(float delayTime) {
    // A copy of the bar, so changes made to it during the waits below do not disturb this loop.
    auto ids = RewardBar::Ids();
    // The slots are emptied first, so those without an item do not keep a picture from before.
    for (int i = 0; i < 4; ++i)
        ResultItemSlot::Fill(Screen(fmt::format("RewardItems/ItemSlot0{}", i + 1)), -1, 0);
    // Only the first four entries have a slot to be drawn in; SaveAndSetItemSaleInfo walks the
    // whole bar. An empty entry is skipped without a wait.
    for (int i = 0; i < static_cast<int>(ids.size()) && i < 4; ++i) {
        if (ids[i] < 0) continue;
        auto* slot = Screen(fmt::format("RewardItems/ItemSlot0{}", i + 1));
        ResultItemSlot::Fill(slot, ids[i], 1);
        ResultItemSlot::Flash(slot);
        co_await engine::RealSeconds(delayTime);
    }
}

void BattleVictoryModalManager::OnSetRewardBoxCnt() {
    auto& commander = data::RowAt(GlobalState::unitCommanderDatas, kit::Commander().SelectedCommanderIdx(),
                                  "UnitCommander");
    int n = RollSupplyBoxes(commander.RewardBoxCnt, TacticStat(data::TacticsTypeEnumData::ResourceSearch),
                            [](int a, int b) { return engine::Random::Range(a, b); });
    auto& items = kit::Inventory().items;
    int held = items.SupplyBoxCnt(), boxMax = kit::SupplyBoxSlotMax();
    // The roll is stored only if it fits as a whole. With 8 held, 3 rolled and room for 10, 11 is
    // over the limit: the count stays 8, isBoxMissing is set and the label shows the 1 over. With
    // 2 rolled, 10 fits and the label shows 2.
    isBoxMissing = held + n > boxMax;
    if (!isBoxMissing) items.SetSupplyBoxCnt(held + n);
    boxesShown_ = isBoxMissing ? held + n - boxMax : n;
    kit::SetText(object(), fmt::format("{}/rewardBox/count", kRoot), std::to_string(boxesShown_));
}

int BattleVictoryModalManager::OnSetRewardItem(int itemID, bool isSkipSaveStorage) {
    return battle::BattleControllerManager::SaveRewardItem(itemID, isSkipSaveStorage);
}

void BattleVictoryModalManager::SaveAndSetItemSaleInfo() {
    itemSaleInfoList.clear();
    auto ids = RewardBar::Ids();
    // Finds the last filled entry, since gaps may lie between items. For 5, -1, 8, -1 it is index
    // 2: item 5 goes in with the save skipped and item 8 with the save. An empty bar leaves -1 and
    // the storing loop does not run.
    int last = -1;
    for (int i = 0; i < static_cast<int>(ids.size()); ++i)
        if (ids[i] >= 0) last = i;
    int maxQty = kit::MaxHoldingQty();
    for (int i = 0; i <= last; ++i) {
        if (ids[i] < 0) continue;
        // Read before the item is stored, so it tells whether the stock was already full when this
        // copy arrived.
        int held = save::Inventory::GetItemQty(ids[i]);
        // One write for the whole bar, with its last item: quitting now keeps every item.
        int sale = OnSetRewardItem(ids[i], i != last);
        // A negative result means no sale and must not lower the total.
        if (sale >= 0) extraGold += sale;
        if (held >= maxQty)
            itemSaleInfoList.push_back({kit::ItemName(ids[i]), kit::ItemSprite(ids[i]), ids[i], held, sale});
    }
    CheckItemAndBoxSold();
}

void BattleVictoryModalManager::CheckItemAndBoxSold() {
    if (isBoxMissing || extraGold > 0) ShowResultModal(isBoxMissing);
}

void BattleVictoryModalManager::ShowResultModal(bool lost) {
    // The notice hangs under the same parent as this screen, so the search starts one level up; if
    // it is not found, the payout goes on without it.
    auto* canvas = object().Parent();
    auto* res = canvas ? kit::FindDeep(*canvas, "itemCheckResult") : nullptr;
    // The callback holds a bare pointer to this screen, so the screen must still exist whenever
    // the notice calls it.
    if (auto* c = res ? res->Get<campaign::ModalItemCheckResManager>() : nullptr)
        c->OnOpen(itemSaleInfoList, lost, stageID, [this] { isBoxMissing = false; });
}

// Has two modes. The settlement call works out winGold, credits it and writes the label; the call
// after a loot bonus only rewrites the label, because the second round of items may have raised
// extraGold.
void BattleVictoryModalManager::OnSetGoldCnt(bool isCalledByBonus) {
    if (!isCalledByBonus) {
        auto& row = kit::StageRow(stageID);
        winGold = row.RewardGold + static_cast<int>(TacticStat(data::TacticsTypeEnumData::FundMobilization));
        isTutorialPhase1 = kit::TutorialPhase() == 1;
        if (isTutorialPhase1 && kit::tutorialVictoryGold) winGold += kit::tutorialVictoryGold();
        auto& wallet = kit::Inventory().wallet;
        // The wallet rises by winGold here, while the label adds extraGold. With a row of 500, a
        // tactic worth 50.7 and sales of 30, the fraction is dropped, the wallet gets 550 and the
        // label reads +580.
        wallet.SetGoldCnt(wallet.GoldCnt() + winGold);
        kit::SetText(object(), fmt::format("{}/gold/Text", kRoot), fmt::format("+{}", winGold + extraGold));
        return;
    }
    // In the first tutorial phase the label keeps the settlement's figure.
    if (isTutorialPhase1) return;
    kit::SetText(object(), fmt::format("{}/gold/Text", kRoot), fmt::format("+{}", winGold + extraGold));
}

void BattleVictoryModalManager::InitAdCoinStatus() {
    if (!kit::HasSlot()) return;
    int coins = kit::Inventory().wallet.AdCnt();
    // Remembered so that Update calls this again only when the wallet's count differs.
    shownAdCoins_ = coins;
    // Once the gamble has begun, slotCount belongs to the drawn outcome, so only the coin label
    // may change. Before that, -1 stands for no coin and 0 for at least one.
    if (!isBonusCalled)
        if (auto* anim = AnimAt(object(), fmt::format("{}/bonus", kRoot)))
            anim->SetInteger("slotCount", coins < 1 ? -1 : 0);
    kit::SetText(object(), fmt::format("{}/bonus/adCnt", kRoot), fmt::format("x{}", coins));
}

void BattleVictoryModalManager::OnSetClearStatus() {
    auto& stage = kit::Stage();
    auto& row = kit::StageRow(stageID);
    // Read before SetStageCleared raises it, so clearCnt is the number of earlier wins and 0 marks
    // a first clear.
    clearCnt = stage.GetStageClearCnt(stageID);
    float battleTime = battle::BattleManager::instance ? battle::BattleManager::instance->battleTime : 0;
    bool raid =
        stage.SetStageCleared(stageID, true, clearCnt + 1, battleTime, starCnt, submissionStatus, true);
    kit::Show(Screen("battleSword"), raid);
    kit::SetText(object(), fmt::format("{}/stagePlate/txtStage", kRoot),
                 fmt::format("{0}-{1}", row.Chapter, row.StageNum));
    // Read after the clear is recorded, so the stars of this win can count towards the next
    // chapter.
    gotStarCntSoFar = stage.GetStars(row.Difficulty, row.Chapter);
    auto chapter = save::Stage::GetChapterData(row.Difficulty, row.Chapter);
    starCntToPass = chapter ? chapter->StarCnt : 0;
    // The star gate matters only where BossID is not negative: 20 of 24 stars block the way with
    // BossID 3 but not with -1. Without chapter data the requirement is 0 and the gate is open.
    canPassNextChapter = gotStarCntSoFar >= starCntToPass || row.BossID < 0;
    kit::SetText(object(), fmt::format("{}/chapterStars/txt", kRoot),
                 fmt::format("{0}/{1}", gotStarCntSoFar, starCntToPass));
    economy::RewardDailyManager::ClearStage(stageID);
    auto last = stage.GetLastClearedStage();
    // Replaying a stage with a lower ID than the last cleared one leaves the slot summary alone,
    // so the summary does not move backwards.
    if (last && stageID >= last->ID && GlobalState::savedSlotInfoList)
        if (auto* info = GlobalState::savedSlotInfoList->GetListData(GlobalState::currentSaveSlotId)) {
            info->difficulty = last->Difficulty;
            info->chapter = last->Chapter;
            info->stage = last->StageNum;
            save::SavedSlotInfoList::SaveData();
        }
}

void BattleVictoryModalManager::OnSetMedalStatus() {
    if (auto* anim = AnimAt(object(), fmt::format("{}/medal", kRoot)))
        anim->SetInteger("winCnt", clearCnt == 0 ? 0 : 1);
    // The medal and the analytics event belong to the first clear only, so a replay stops here.
    if (clearCnt != 0) return;
    auto& wallet = kit::Inventory().wallet;
    wallet.SetMedalCnt(wallet.MedalCnt() + 1);
    if (shell::AnalyticsManager::instance) shell::AnalyticsManager::instance->OnSetBattleClear(stageID);
}

void BattleVictoryModalManager::SetAdBlockerAction() {
    auto* ads = GoogleMobileAdsManager::instance.Get();
    auto* blocker = Screen("AD_Balloon/Blocker");
    if (ads && blocker) ads->SetBlockerAction(blocker->Get<economy::AdBlockerManager>());
}

void BattleVictoryModalManager::OnGetBonus() {
    auto& wallet = kit::Inventory().wallet;
    // One gamble per showing, and it needs a coin; a second press falls out here before a coin is
    // taken.
    if (isBonusCalled || wallet.AdCnt() < 1) return;
    // Set before InitAdCoinStatus runs below, which would otherwise write the idle value into the
    // reel's slotCount.
    isBonusCalled = true;
    wallet.SetAdCnt(wallet.AdCnt() - 1);
    economy::RewardDailyManager::SpendADCoin(1, true);
    InitAdCoinStatus();
    kit::Sfx(data::SFXKeyEnumData::MissionSuccessBonusGambleTouch);
    // The drawn number is used three times: as the BonusType, as the animator's slotCount, and in
    // OpenBonusMsg as the number of the reel picture.
    auto outcome = static_cast<BonusType>(engine::Random::Range(1, 4));
    if (auto* anim = AnimAt(object(), fmt::format("{}/bonus", kRoot)))
        anim->SetInteger("slotCount", static_cast<int>(outcome));
    kit::Sfx(data::SFXKeyEnumData::MissionSuccessBonusGambleLoop);
    // The gold enters the wallet now, before the reel stops, so nothing is owed if the player
    // leaves during the animation.
    if (outcome == BonusType::Gold) {
        rewardGold = static_cast<int>(
            data::RowAt(GlobalState::stageDefaultValueDatas,
                        static_cast<int>(data::StageDefaultKeyEnumData::AdCoinBonusGold), "StageDefaultValue")
                .Value);
        wallet.SetGoldCnt(wallet.GoldCnt() + rewardGold);
    }
    StartBonus(outcome);
}

void BattleVictoryModalManager::ContextBonusSlot02() {
    auto& items = kit::Inventory().items;
    items.SetSupplyBoxCnt(items.SupplyBoxCnt() + 1);
    StartBonus(BonusType::SupplyBox);
}

void BattleVictoryModalManager::StartBonus(BonusType type) {
    if (auto* anim = AnimAt(object(), fmt::format("{}/bonus", kRoot)))
        anim->SetInteger("slotCount", static_cast<int>(type));
    // The loot prize runs the item settlement again, and with the flag still set its notice would
    // report the same lost boxes a second time.
    if (type == BonusType::AcquiredLoot) isBoxMissing = false;
    // Gold is not recorded as owed because GrantBonus has nothing to pay for it; loot and boxes
    // stay owed until GrantBonus clears them.
    pendingBonus = type == BonusType::Gold ? BonusType::None : type;
    // An outcome without a matching clip waits 1.5 seconds instead.
    float time = bonusAnimClipLen.count(type) ? bonusAnimClipLen[type] : 1.5f;
    StartRoutine(CoBonus(type, time));
}

engine::Routine BattleVictoryModalManager::CoBonus(BonusType type, float time) {
    // The player may leave during this wait. The prize is then granted by GrantPendingBonus, and
    // the GrantBonus call below finds nothing owed.
    co_await engine::RealSeconds(time);
    if (type == BonusType::Gold) {
        co_await CoGoldRoulette();
    } else {
        GrantBonus(type);
    }
    OpenBonusMsg(type);
}

bool BattleVictoryModalManager::GrantBonus(BonusType type) {
    // Pays only the prize that is still owed. Clearing pendingBonus before the payout means a
    // later call, from the routine or from a button, returns false and pays nothing.
    if (pendingBonus != type || type == BonusType::None) return false;
    pendingBonus = BonusType::None;
    if (type == BonusType::AcquiredLoot) {
        // The prize is a second copy of each item in the bar, stored by the same path as the
        // first, so copies over the limit are sold in the same way.
        SaveAndSetItemSaleInfo();
        // The bar's items went in with one write at most; one more makes sure every copy is stored.
        save::Inventory::SaveData();
        OnSetItem(true);
        OnSetGoldCnt(true);
    } else if (type == BonusType::SupplyBox) {
        ResultItemSlot::Flash(Screen("rewardBox"));
        auto& items = kit::Inventory().items;
        // With room for 10, a tenth box is stored and the label goes up by one; an eleventh is
        // not, and the notice opens with the item list emptied so it reports only the box.
        if (items.SupplyBoxCnt() + 1 > kit::SupplyBoxSlotMax()) {
            isBoxMissing = true;
            itemSaleInfoList.clear();
            ShowResultModal(true);
        } else {
            items.SetSupplyBoxCnt(items.SupplyBoxCnt() + 1);
            ++boxesShown_;
            kit::SetText(object(), fmt::format("{}/rewardBox/count", kRoot), std::to_string(boxesShown_));
        }
    }
    return true;
}

void BattleVictoryModalManager::GrantPendingBonus() {
    if (pendingBonus != BonusType::None) GrantBonus(pendingBonus);
}

void BattleVictoryModalManager::OnSetItem(bool) {
    auto ids = RewardBar::Ids();
    for (int i = 0; i < static_cast<int>(ids.size()) && i < 4; ++i) {
        if (ids[i] < 0) continue;
        auto* slot = Screen(fmt::format("RewardItems/ItemSlot0{}", i + 1));
        // The quantity is 2 because the slot now stands for the won copy and the bonus copy
        // together.
        ResultItemSlot::Fill(slot, ids[i], 2);
        ResultItemSlot::Flash(slot);
    }
}

// Counts the gold label up to its new total. The start value is read back from the label by
// keeping its digits: +580 gives 580, and a prize of 200 asks for frames that lead to 780. The
// wallet is not touched here.
engine::Routine BattleVictoryModalManager::CoGoldRoulette() {
    auto* label = kit::TextAt(object(), fmt::format("{}/gold/Text", kRoot));
    long long shown = 0;
    if (label) {
        std::string digits;
        for (char c : label->text)
            if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
        shown = digits.empty() ? 0 : std::stoll(digits);
    }
    auto frames = GoldRouletteFrames(shown + rewardGold);
    for (size_t i = 0; i < frames.size(); ++i) {
        kit::SetText(label, frames[i]);
        // No wait follows the last frame, so the message opens as soon as the final number stands.
        if (i + 1 < frames.size()) co_await engine::RealSeconds(goldIntervalTime);
    }
}

void BattleVictoryModalManager::OpenBonusMsg(BonusType type) {
    // The text comes from the clip scan, so an outcome without a clip gets an empty message.
    kit::SetText(object(), fmt::format("{}/bonusMsg/txt", kRoot),
                 bonusMsgDic.count(type) ? bonusMsgDic[type] : "");
    kit::Show(Screen("bonus"), false);
    kit::Show(Screen("bonusMsg"), true);
    // The prize the reel stopped on bursts out beside the message, with a fanfare.
    const int reelIndex = static_cast<int>(type);
    auto* shown = AnimAt(object(), fmt::format("{}/bonusMsg", kRoot));
    if (shown) shown->Play("Won");
    // The path ends in the outcome's number, so Gold, which is 3, takes its picture from r3. If
    // the picture, its sprite or the burst is missing, the burst is left out and the fanfare still
    // plays.
    engine::Object* prize = object().Find(fmt::format("{}/bonus/reel/r{}", kRoot, reelIndex));
    engine::Object* burst = object().Find(fmt::format("{}/bonusMsg/burst", kRoot));
    auto* picture = prize ? prize->Get<engine::ui::Image>() : nullptr;
    auto* moment = burst ? burst->Get<common::RewardMoment>() : nullptr;
    if (picture && moment && picture->Sprite()) moment->Show(picture->Sprite()->name);
    kit::Sfx(data::SFXKeyEnumData::UpgradeSuccess);
}

void BattleVictoryModalManager::OnTryAddAdCoin() {
    // Tested before the advert is requested, so a player at the cap does not watch one for a coin
    // that has no room.
    if (kit::Inventory().wallet.AdCnt() >= AdCoinCap()) {
        kit::ShortMessage(common::Message::AdCoinsAtLimit);
        return;
    }
    kit::Sfx(data::SFXKeyEnumData::OK);
    if (auto* ads = GoogleMobileAdsManager::instance.Get())
        ads->OnAdLoad(GoogleMobileAdsManager::ADRequest::BattleVictory);
}

// Collects how many of each possible drop of the stage just won the player holds, plus the supply
// boxes. The warning flag is set once one of these counts reaches the limit from
// kit::WarningHoldingQty: with a limit of 90, holding 90 sets it and 89 does not.
std::vector<campaign::ItemQtyNow>
BattleVictoryModalManager::GetCheckItemAndBoxQtyNextBattle(bool& isMoreThanNinetyFive,
                                                           int& supplyBoxCnt) const {
    int warn = kit::WarningHoldingQty();
    std::vector<campaign::ItemQtyNow> list;
    isMoreThanNinetyFive = false;
    // Entries that ParseDrop cannot read are left out of the list.
    for (auto& entry : kit::StageRow(stageID).RewardItems)
        if (auto drop = ParseDrop(entry)) {
            int held = save::Inventory::GetItemQty(drop->itemId);
            list.push_back({kit::ItemName(drop->itemId), kit::ItemSprite(drop->itemId), drop->itemId, held});
            if (held >= warn) isMoreThanNinetyFive = true;
        }
    supplyBoxCnt = kit::Inventory().items.SupplyBoxCnt();
    if (supplyBoxCnt >= warn) isMoreThanNinetyFive = true;
    return list;
}

void BattleVictoryModalManager::OnSceneMove(bool isNext) {
    if (!HasSceneManager()) return;
    // The star gate comes first, while the prize is still pending and time still stopped, so a
    // refused press leaves the screen as it was.
    if (isNext && !canPassNextChapter) {
        auto* canvas = object().Parent();
        auto* gate = canvas ? kit::FindDeep(*canvas, "CheckStar") : nullptr;
        if (auto* c = gate ? gate->Get<ChapterCheckStarManager>() : nullptr) c->OnOpen(starCntToPass);
        return;
    }
    // Granted before the holding check, so the quantities compared there include the prize.
    GrantPendingBonus();
    engine::Time::SetTimeScale(1);
    auto& stage = kit::Stage();
    stage.currentStageId = StageAfterWin(data::RowsOf(GlobalState::stageStageDatas, "StageStage"), stageID,
                                         [&stage](int id) { return stage.GetStageInfo(id).has_value(); });
    bool warn = false;
    int boxes = 0;
    auto entries = GetCheckItemAndBoxQtyNextBattle(warn, boxes);
    // Only the way to the next battle is held up by full stocks; the other way goes on to the save
    // and the scene change.
    if (isNext && warn) {
        auto* canvas = object().Parent();
        auto* check = canvas ? kit::FindDeep(*canvas, "itemCheck") : nullptr;
        if (auto* c = check ? check->Get<campaign::ModalItemCheckManager>() : nullptr)
            c->OnOpen(entries, boxes);
        return;
    }
    save::Stage::SaveData();
    MoveScene(isNext ? 7 : 2);
}

// Leaves without the star gate or the holding check, but still pays an owed prize before the stage
// is saved.
void BattleVictoryModalManager::OnMoveToMap() {
    GrantPendingBonus();
    save::Stage::SaveData();
    MoveScene(6, false);
}

void BattleVictoryModalManager::OnReBattle() {
    GrantPendingBonus();
    // A next-battle press may have moved the stage on before its holding warning; replay plays this one.
    kit::Stage().currentStageId = stageID;
    // A replay can drop the same items again, so it passes the same holding check as the next
    // battle, after the prize has been added.
    bool warn = false;
    int boxes = 0;
    auto entries = GetCheckItemAndBoxQtyNextBattle(warn, boxes);
    if (warn) {
        auto* canvas = object().Parent();
        auto* check = canvas ? kit::FindDeep(*canvas, "itemCheck") : nullptr;
        if (auto* c = check ? check->Get<campaign::ModalItemCheckManager>() : nullptr)
            c->OnOpen(entries, boxes);
        return;
    }
    MoveScene(7);
}

// Leaves BtnHQ as the one way on. Settle may show BtnNextBattle again, so this has to run after it
// to last.
void BattleVictoryModalManager::OnHideNavigateBtnForTutorial() {
    for (auto* path : {"BtnMap", "BtnNextBattle", "BtnReBattle"})
        kit::Show(Screen(path), false);
}

} // namespace campaign
