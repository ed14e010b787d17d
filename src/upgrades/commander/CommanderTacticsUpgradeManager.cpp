/*
 * Turns the selected tactic ID into a drawn panel and applies purchases and resets to the saved
 * slot. Selecting a tactic looks up its row and saved level, caches the next level's row and
 * redraws; an upgrade then spends from that cached row, so a selection must come first. Upgrades
 * and resets both change the wallet and the commander record, save, and reselect to redraw. The
 * highest open anger level is kept beside the selection: built at start, updated when an upgrade
 * passes its check and rebuilt after a reset.
 */
#include "upgrades/commander/CommanderTacticsUpgradeManager.h"

#include "common/ShortMessage.h"
#include "common/VexilUtil.h"
#include "data/GlobalState.h"
#include "economy/ModalBuyMedalManager.h"
#include "engine/scene/StaticInstance.h"
#include "save/Commander.h"
#include "save/CurrencyBar.h"
#include "save/Inventory.h"
#include "save/SavedSlot.h"
#include "save/UserStatus.h"
#include "shell/analytics/AnalyticsManager.h"
#include "shell/audio/AudioManager.h"
#include "upgrades/UpgradeText.h"
#include "upgrades/allies/AllyLevelRules.h"
#include "upgrades/commander/CommanderTacticsItem.h"
#include "upgrades/commander/CommanderUpgadeUnitManager.h"
#include "upgrades/commander/ModalResetTacticsManager.h"
#include "upgrades/commander/TacticsRules.h"

#include <fmt/format.h>

namespace upgrades {

using data::GlobalState;

// Registers the scene-set references and the handlers by name. State built at runtime, such as
// tacticsNextLvlData, angerSkillUnlockBtns and unlockedAngerSkillLv, is left out.
void CommanderTacticsUpgradeManager::Describe(engine::Type<CommanderTacticsUpgradeManager>& type) {
    type.Field("upgradeResetRubyBtn", &CommanderTacticsUpgradeManager::upgradeResetRubyBtn);
    type.Field("upgradeResetADBtn", &CommanderTacticsUpgradeManager::upgradeResetADBtn);
    type.Field("upgradeBtn", &CommanderTacticsUpgradeManager::upgradeBtn);
    type.Field("helpAllyCntFP", &CommanderTacticsUpgradeManager::helpAllyCntFP);
    type.Field("helpSpeedMPHP", &CommanderTacticsUpgradeManager::helpSpeedMPHP);
    type.Field("helpAngerSkill", &CommanderTacticsUpgradeManager::helpAngerSkill);
    type.Field("helpReward", &CommanderTacticsUpgradeManager::helpReward);
    type.Field("defaultActiveBtn", &CommanderTacticsUpgradeManager::defaultActiveBtn);
    type.Field("angerUnlockTactics", &CommanderTacticsUpgradeManager::angerUnlockTactics);
    type.Field("angerUnlockBtns", &CommanderTacticsUpgradeManager::angerUnlockBtns);
    type.Field("angerSkillBtns", &CommanderTacticsUpgradeManager::angerSkillBtns);
    type.Field("tacticsName", &CommanderTacticsUpgradeManager::tacticsName);
    type.Field("tacticsDetailDesc", &CommanderTacticsUpgradeManager::tacticsDetailDesc);
    type.Field("tacticsDesc", &CommanderTacticsUpgradeManager::tacticsDesc);
    type.Field("upgradeAbilityName", &CommanderTacticsUpgradeManager::upgradeAbilityName);
    type.Field("upgradeStatCurrent", &CommanderTacticsUpgradeManager::upgradeStatCurrent);
    type.Field("upgradeStatPointer", &CommanderTacticsUpgradeManager::upgradeStatPointer);
    type.Field("upgradeStatPreview", &CommanderTacticsUpgradeManager::upgradeStatPreview);
    type.Field("medalDim", &CommanderTacticsUpgradeManager::medalDim);
    type.Field("medalActive", &CommanderTacticsUpgradeManager::medalActive);
    type.Field("medalMax", &CommanderTacticsUpgradeManager::medalMax);
    type.Field("medalUseAnim", &CommanderTacticsUpgradeManager::medalUseAnim);
    type.Field("medalCntGO", &CommanderTacticsUpgradeManager::medalCntGO);
    type.Field("medalNeedCnt", &CommanderTacticsUpgradeManager::medalNeedCnt);
    type.Field("medalHaveCnt", &CommanderTacticsUpgradeManager::medalHaveCnt);
    type.Field("upgradeStatusSlider", &CommanderTacticsUpgradeManager::upgradeStatusSlider);
    type.Field("upgradeStatusTxt", &CommanderTacticsUpgradeManager::upgradeStatusTxt);
    type.Field("upgradeGold", &CommanderTacticsUpgradeManager::upgradeGold);
    type.Operation("OnUpgradeTactics", &CommanderTacticsUpgradeManager::OnUpgradeTactics);
    type.Operation("OnResetTacticsRuby", &CommanderTacticsUpgradeManager::OnResetTacticsRuby);
    type.Operation("OnResetTacticsADCoin", &CommanderTacticsUpgradeManager::OnResetTacticsADCoin);
    type.Operation("OnCallMedalBuy", &CommanderTacticsUpgradeManager::OnCallMedalBuy);
    type.Operation("OnShowTacticsHelpAllyCntFP", &CommanderTacticsUpgradeManager::OnShowTacticsHelpAllyCntFP);
    type.Operation("OnShowTacticsHelpSpeedMPHP", &CommanderTacticsUpgradeManager::OnShowTacticsHelpSpeedMPHP);
    type.Operation("OnShowTacticsHelpAngerSkill",
                   &CommanderTacticsUpgradeManager::OnShowTacticsHelpAngerSkill);
    type.Operation("OnShowTacticsHelpReward", &CommanderTacticsUpgradeManager::OnShowTacticsHelpReward);
    type.Operation("RefreshSelectedIdx", &CommanderTacticsUpgradeManager::RefreshSelectedIdx);
    type.Operation("SetMedalQty", &CommanderTacticsUpgradeManager::SetMedalQty);
}

namespace {

// Gives the live record of the saved slot, not a copy, so writes through it are what SaveData
// later stores. The slot must exist before a call, as nothing here tests it.
save::Commander& Cmd() {
    return *GlobalState::savedSlot->Commander();
}
save::Inventory::Wallet& Wallet() {
    return GlobalState::savedSlot->Inventory()->wallet;
}

} // namespace

// Publishes the manager early, because tactic buttons look it up through instance, in their Start
// or at the first press.
void CommanderTacticsUpgradeManager::Awake() {
    engine::ClaimInstance(instance, this);
}

void CommanderTacticsUpgradeManager::OnDestroy() {
    engine::ReleaseInstance(instance, this);
}

void CommanderTacticsUpgradeManager::Start() {
    // Without both tables no tactic can be looked up, so the tab stays unselected and its labels
    // unwritten.
    if (!data::HasRows(GlobalState::unitCommanderTacticsDatas) ||
        !data::HasRows(GlobalState::unitCommanderStat_TacticsDatas)) {
        common::VexilUtil::DebugLogError("GlobalState.unitCommanderTacticsDatas 혹은 "
                                         "GlobalState.unitCommanderStat_TacticsDatas의 데이터가 없다!");
        return;
    }
    // Joins the three parallel lists by position into one entry per opening tactic. The tactic
    // list sets the length; a shorter button list leaves null references, which the later loops
    // skip. Clearing first keeps a repeated run from doubling the entries.
    angerSkillUnlockBtns.clear();
    for (size_t i = 0; i < angerUnlockTactics.size(); ++i)
        angerSkillUnlockBtns.push_back({angerUnlockTactics[i],
                                        i < angerUnlockBtns.size() ? angerUnlockBtns[i] : nullptr,
                                        i < angerSkillBtns.size() ? angerSkillBtns[i] : nullptr});
    // The anger level is worked out before the first selection, and both need the entries or rows
    // checked above.
    InitAngerSkillStatus();
    if (defaultActiveBtn) defaultActiveBtn->OnSetSelectedIdx();
    SetLocalization();
}

// Gathers one pair per opening tactic, its anger level and whether its lock button counts as open,
// and lets UnlockedAngerLevel reduce them to one number.
void CommanderTacticsUpgradeManager::InitAngerSkillStatus() {
    std::vector<std::pair<int, bool>> opening;
    for (auto& entry : angerSkillUnlockBtns) {
        if (!entry.btn) continue;
        const auto& row =
            data::RowAt(GlobalState::unitCommanderTacticsDatas, entry.tacticsID, "UnitCommanderTactics");
        opening.emplace_back(row.AngerSkillLv, !entry.btn->QueryAngerSkillLocked());
    }
    // Taking the larger value means this call can raise the level but not lower it; a caller that
    // needs it lower, as ResetTactics does, must zero it first.
    unlockedAngerSkillLv = std::max(unlockedAngerSkillLv, UnlockedAngerLevel(opening));
}

void CommanderTacticsUpgradeManager::SetLocalization() {
    text::Write(upgradeResetRubyBtn, text::Guide(14));
    text::Write(upgradeResetADBtn, text::Guide(14));
    text::Write(upgradeBtn, text::Label(29));
}

// Redraws even when the ID is unchanged, which callers use to refresh the panel after a level or
// wallet change.
void CommanderTacticsUpgradeManager::SetTacticsID(int value) {
    tacticsID_ = value;
    SetTacticsInfo(value);
}

// Refreshes the whole panel and, with it, the two values OnUpgradeTactics depends on: isUpgradeMax
// and tacticsNextLvlData.
void CommanderTacticsUpgradeManager::SetTacticsInfo(int id) {
    const auto& row = data::RowAt(GlobalState::unitCommanderTacticsDatas, id, "UnitCommanderTactics");
    text::Write(tacticsName, text::Type(row.NameID));
    text::Write(tacticsDesc, text::Desc(row.DescriptionID));
    text::Write(tacticsDetailDesc, text::Desc(row.DetailDescriptionID));

    const auto& info = Cmd().tacticsInfo[row.TacticsType];
    const int lv = info.tacticsLv, max = info.tacticsMaxLv;
    isUpgradeMax = lv >= max;
    // Reset first, so that a tactic with no row for the next level does not keep the previous
    // tactic's price. The match is copied in, and since the loop runs to the end, the last
    // matching row counts.
    tacticsNextLvlData.reset();
    for (const auto& stat :
         data::RowsOf(GlobalState::unitCommanderStat_TacticsDatas, "UnitCommanderStat_Tactics"))
        if (stat.TacticsID == row.ID && stat.Lv == lv + 1) tacticsNextLvlData = stat;

    // A tactic with an UnLockID opens something rather than raising a number, so its ability text
    // is left empty. The empty text then selects the layout without stat fields below.
    const std::string ability = row.UnLockID > 0 ? "" : text::Type(row.AbilityNameID);
    if (CommanderUpgadeUnitManager::instance)
        CommanderUpgadeUnitManager::instance->SetCommanderTacticsAnim(static_cast<int>(row.TacticsType));

    if (ability.empty()) {
        for (auto* o :
             {upgradeAbilityName.Get() ? &upgradeAbilityName->object() : nullptr,
              upgradeStatCurrent.Get() ? &upgradeStatCurrent->object() : nullptr, upgradeStatPointer.Get(),
              upgradeStatPreview.Get() ? &upgradeStatPreview->object() : nullptr,
              upgradeStatusTxt.Get() ? &upgradeStatusTxt->object() : nullptr})
            if (o) o->SetActive(false);
    } else {
        text::Show(upgradeAbilityName, true);
        text::Write(upgradeAbilityName, ability);
        // A stat row holds the full bonus at its level, not the step from the level before. With a
        // default of 10, a saved bonus of 4 and a next row of 6, the panel shows 14 and previews
        // 16. At the maximum the current value moves to the preview field and the other two are
        // hidden.
        const float current = info.defaultStatValue + info.statValue;
        text::Write(upgradeStatCurrent, GeneralNumber(current));
        text::Show(upgradeStatCurrent, !isUpgradeMax);
        text::Show(upgradeStatPointer, !isUpgradeMax);
        text::Show(upgradeStatPreview, true);
        const float preview = isUpgradeMax || !tacticsNextLvlData
                                  ? current
                                  : info.defaultStatValue + tacticsNextLvlData->StatValue;
        text::Write(upgradeStatPreview, GeneralNumber(preview));
        text::Show(upgradeStatusTxt, true);
        text::Write(upgradeStatusTxt, fmt::format("{} / {}", lv, max));
    }

    if (upgradeStatusSlider) {
        // An opening tactic uses the slider as a switch from 0 to 1: level 1 of 2 gives 0, level 2
        // of 2 gives 1. Other tactics fill it by level, so 3 of 10 sets 3 on a scale of 10. The
        // false argument goes with both calls.
        if (row.AngerSkillLv > 0 && ability.empty()) {
            upgradeStatusSlider->max = 1;
            upgradeStatusSlider->SetValue(isUpgradeMax ? 1.f : static_cast<float>(lv - 1), false);
        } else {
            upgradeStatusSlider->max = static_cast<float>(max);
            upgradeStatusSlider->SetValue(static_cast<float>(lv), false);
        }
    }

    const int medals = Wallet().medalCnt;
    std::string gold = "0";
    // The medal area has three exclusive looks: max, dim with no medals, and active with at least
    // one. At the maximum the price stays "0".
    if (isUpgradeMax) {
        text::Show(medalDim, false);
        text::Show(medalActive, false);
        text::Show(medalCntGO, false);
        text::Show(medalMax, true);
    } else {
        text::Show(medalDim, medals == 0);
        text::Show(medalActive, medals != 0);
        text::Show(medalMax, false);
        text::Show(medalCntGO, true);
        if (tacticsNextLvlData) gold = std::to_string(tacticsNextLvlData->Gold);
    }
    // Reads back the visibility set just above, so the counts are written when the medal counter
    // is on show, and left alone at the maximum.
    if (medalCntGO && medalCntGO->ActiveSelf()) {
        text::Write(medalNeedCnt, fmt::format("<color=#{0}>{1}</color>", medals > 0 ? "FFFFFF" : "b55523",
                                              tacticsNextLvlData ? tacticsNextLvlData->Medal : 0));
        text::Write(medalHaveCnt, std::to_string(medals));
    }
    text::Write(upgradeGold, gold);
}

void CommanderTacticsUpgradeManager::SetMedalQty() {
    text::Write(medalHaveCnt, std::to_string(Wallet().medalCnt));
}

void CommanderTacticsUpgradeManager::ShowShortMessage(int id) {
    text::ShortMessage(id);
}

// Checks the selected tactic against the anger levels opened so far. A refusal shows its message
// and leaves unlockedAngerSkillLv as it was; an approval takes over the level from the verdict.
bool CommanderTacticsUpgradeManager::ValidateAngerSkillStatus() {
    const auto& row = data::RowAt(GlobalState::unitCommanderTacticsDatas, tacticsID_, "UnitCommanderTactics");
    const AngerVerdict verdict = ValidateAngerSkill(row.TacticsType, row.AngerSkillLv, unlockedAngerSkillLv);
    if (!verdict.allowed) {
        ShowShortMessage(verdict.message);
        return false;
    }
    unlockedAngerSkillLv = verdict.unlockedLv;
    return true;
}

void CommanderTacticsUpgradeManager::OnUpgradeTactics() {
    auto& wallet = Wallet();
    const int nextGold = tacticsNextLvlData ? tacticsNextLvlData->Gold : 0;
    // The result is a message ID, and a negative one means the upgrade may go on. Zero is
    // therefore a real refusal, the one logged as lack of gold, and must not be read as success.
    const int refusal = TacticsUpgradeRefusal(isUpgradeMax, wallet.GoldCnt(), nextGold, wallet.medalCnt);
    if (refusal == 0) common::VexilUtil::DebugLogWarning("골드부족!");
    if (refusal >= 0) {
        ShowShortMessage(refusal);
        return;
    }
    // Both tests come before the wallet is touched, so a refusal here costs nothing. Without a
    // next row there would be no stat value to store.
    if (!ValidateAngerSkillStatus() || !tacticsNextLvlData) return;

    wallet.SetGoldCnt(wallet.GoldCnt() - nextGold);
    wallet.SetMedalCnt(wallet.medalCnt - 1);
    text::Show(medalUseAnim, true);

    // Selecting an anger-skill button in the loop below replaces tacticsID_ and
    // tacticsNextLvlData. The ID is therefore copied here, and the new stat value is stored before
    // that loop.
    const int selected = tacticsID_;
    const auto& row = data::RowAt(GlobalState::unitCommanderTacticsDatas, selected, "UnitCommanderTactics");
    auto& info = Cmd().tacticsInfo.At(row.TacticsType);
    // Replaces the old bonus instead of adding to it, in line with the totals held by the stat
    // rows.
    info.statValue = tacticsNextLvlData->StatValue;
    info.tacticsLv += 1;
    const int newLv = info.tacticsLv;

    int newSelection = selected;
    // Buying an opening tactic moves the selection on to the anger skill it uncovers. This relies
    // on that skill's ID being one higher: for opening tactic 7, the new selection is 8. Other
    // tactics match no entry and stay selected.
    for (auto& entry : angerSkillUnlockBtns) {
        if (entry.tacticsID != selected || !entry.angerSkillBtn) continue;
        activeTacticsBtn = entry.angerSkillBtn;
        entry.angerSkillBtn->OnSetSelectedIdx();
        newSelection = entry.tacticsID + 1;
    }
    // Lock buttons read the saved level, so they are updated after tacticsLv has been raised;
    // earlier, the button just opened would still show as locked.
    for (auto& entry : angerSkillUnlockBtns)
        if (entry.btn) entry.btn->SetAngerSkillLockStatus();

    // One upgrade is enough to allow the next reset, which OpenReset refuses while this flag is
    // set.
    Cmd().SetIsResetTactics(false);
    save::Commander::SaveData();
    // Needed for an ordinary tactic too, since its level, price and medal count have all changed
    // and nothing else redraws them.
    SetTacticsID(newSelection);
    if (shell::AnalyticsManager::instance)
        shell::AnalyticsManager::instance->OnSetCmdUpgrade(
            shell::AnalyticsManager::CmdUpgType::TacticsUpgrade, tacticsID_, newLv);
    shell::AudioManager::Play(data::SFXKeyEnumData::CommanderSkillUpgradeSuccess);
}

// Shared path of both reset buttons: refuses a second reset in a row, looks up the price for the
// chosen currency and opens the confirmation dialog.
void CommanderTacticsUpgradeManager::OpenReset(bool ruby) {
    if (Cmd().IsResetTactics()) {
        common::VexilUtil::DebugLogWarning("초기화 되자마자 또 초기화 시도하려고..");
        ShowShortMessage(common::Message::UpgradeOnceAfterReset);
        return;
    }
    const auto key = ruby ? data::UnitDefaultKeyEnumData::TacticsResetRuby
                          : data::UnitDefaultKeyEnumData::TacticsResetAdCoin;
    const int need = static_cast<int>(
        data::RowAt(GlobalState::unitDefaultValueDatas, static_cast<int>(key), "UnitDefaultValue").Value);
    engine::Ref<CommanderTacticsUpgradeManager> self(this);
    if (ruby) {
        // Opening the dialog charges nothing; payment and reset happen in the callback. The price
        // is captured by value, because need is a local that is gone by the time a later callback
        // runs.
        ModalResetTacticsManager::OnOpenModal(need, ModalResetTacticsManager::Type::Ruby, [self, need] {
            GlobalState::userStatus->SetRubyCnt(GlobalState::userStatus->RubyCnt() - need);
            if (self) self->ResetTactics();
        });
    } else {
        ModalResetTacticsManager::OnOpenModal(need, ModalResetTacticsManager::Type::ADCoin, [self, need] {
            auto& w = Wallet();
            // A balance above 999 counts as 999 before the price comes off: 1200 coins at a price
            // of 10 leave 989.
            w.SetAdCnt(std::min(w.AdCnt(), 999) - need);
            // The wallet's setter leaves the bar alone; show the new count there.
            if (save::CurrencyBar::instance) save::CurrencyBar::instance->SetADCoinCnt(w.AdCnt());
            if (self) self->ResetTactics();
        });
    }
}

void CommanderTacticsUpgradeManager::OnResetTacticsRuby() {
    OpenReset(true);
}

void CommanderTacticsUpgradeManager::OnResetTacticsADCoin() {
    OpenReset(false);
}

// Adds up the refund over all tactics, clears their levels, pays the refund out and then brings
// the tab back to its default selection.
void CommanderTacticsUpgradeManager::ResetTactics() {
    TacticsRefund total;
    auto& cmd = Cmd();
    for (const auto& row : data::RowsOf(GlobalState::unitCommanderTacticsDatas, "UnitCommanderTactics")) {
        const auto& info = cmd.tacticsInfo[row.TacticsType];
        // Must run before cmd.ResetTactics(), because the refund is computed from the levels that
        // call resets.
        auto r = GetRefundAssets(
            data::RowsOf(GlobalState::unitCommanderStat_TacticsDatas, "UnitCommanderStat_Tactics"),
            info.statID, info.tacticsLv, info.tacticsMaxLv);
        total.gold += r.gold;
        total.medal += r.medal;
    }
    cmd.ResetTactics();
    auto& wallet = Wallet();
    wallet.SetGoldCnt(wallet.GoldCnt() + total.gold);
    wallet.SetMedalCnt(wallet.medalCnt + total.medal);
    // Set before saving, so the bar on a second reset is part of the stored state.
    cmd.SetIsResetTactics(true);
    save::Commander::SaveData();
    // The selection and the lock buttons are refreshed from the record after the reset, so the
    // panel and the locks show the new levels.
    if (defaultActiveBtn) defaultActiveBtn->OnSetSelectedIdx();
    for (auto& entry : angerSkillUnlockBtns)
        if (entry.btn) entry.btn->SetAngerSkillLockStatus();
    // Every opening tactic is back below its maximum: rebuild the open anger level from scratch,
    // or the third anger skill could be bought without the second.
    unlockedAngerSkillLv = 0;
    InitAngerSkillStatus();
}

// Offers the medal pack in StoreRuby row 1. The dialog receives the ruby price and the amount,
// while the callback here just credits the medals and rewrites the count.
void CommanderTacticsUpgradeManager::OnCallMedalBuy() {
    const auto& pack = data::RowAt(GlobalState::storeRubyDatas, 1, "StoreRuby");
    const int amount = pack.Qty;
    engine::Ref<CommanderTacticsUpgradeManager> self(this);
    economy::ModalBuyMedalManager::OnOpenModal(static_cast<int>(pack.SalePrice), amount, [self, amount] {
        // An empty pack leaves the wallet and the display untouched.
        if (amount == 0) return;
        auto& w = Wallet();
        w.SetMedalCnt(w.medalCnt + amount);
        if (self) self->SetMedalQty();
    });
}

} // namespace upgrades
