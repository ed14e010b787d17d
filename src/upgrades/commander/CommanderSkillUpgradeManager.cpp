/*
 * Fills the skill-upgrade tab for one selected skill and opens its dialogs. A skill button calls
 * OnSetSelectedIdx, which goes through the static instance to SetSelectedIdx and on to
 * SetSkillInfo. That method reads the skill row and the commander's saved levels, then redraws the
 * attack and train halves. The selected index, the two at-maximum flags and the next-level rows
 * stay in the manager, and the upgrade calls rely on the index and flags, so a skill must be
 * selected first.
 */
#include "upgrades/commander/CommanderSkillUpgradeManager.h"

#include "common/ShortMessage.h"
#include "common/VexilUtil.h"
#include "data/GlobalState.h"
#include "engine/scene/StaticInstance.h"
#include "save/Commander.h"
#include "save/SavedSlot.h"
#include "shell/audio/AudioManager.h"
#include "shell/modals/ModalManager.h"
#include "upgrades/UpgradeItemSlot.h"
#include "upgrades/UpgradeText.h"
#include "upgrades/allies/AllyLevelRules.h"
#include "upgrades/commander/CommanderSkillItem.h"
#include "upgrades/commander/CommanderUpgadeUnitManager.h"
#include "upgrades/commander/ModalCommSkillUpgradeManager.h"
#include "upgrades/commander/ModalSkillInfoManager.h"
#include "upgrades/commander/SkillLevelRows.h"
#include "upgrades/commander/StatRow.h"

#include <fmt/format.h>

namespace upgrades {

using data::GlobalState;

// SetSkillInfo uses all the Child fields without testing them, so every path here must match the
// tab's object tree. defaultActiveBtn and skillInfoModal are tested before use and may be left
// unset.
void CommanderSkillUpgradeManager::Describe(engine::Type<CommanderSkillUpgradeManager>& type) {
    using M = CommanderSkillUpgradeManager;
    type.Field("defaultActiveBtn", &M::defaultActiveBtn);
    type.Field("skillInfoModal", &M::skillInfoModal);
    type.Child("skillName", &M::skillName, "Detail/Name");
    type.Child("skillDetailDesc", &M::skillDetailDesc, "Detail/Desc");
    type.Child("attackSkillType", &M::attackSkillType, "Attack/Type");
    type.Child("attackSkillNeedItem", &M::attackSkillNeedItem, "Attack/Need");
    type.Child("attackLvText", &M::attackLvText, "Attack/LvBar/txt");
    type.Child("attackLvSlider", &M::attackLvSlider, "Attack/LvBar");
    type.Child("attackStatRow1", &M::attackStatRow1, "Attack/Stat1");
    type.Child("attackStatRow2", &M::attackStatRow2, "Attack/Stat2");
    type.Child("attackItem1", &M::attackItem1, "Attack/Items/Item1");
    type.Child("attackItem2", &M::attackItem2, "Attack/Items/Item2");
    type.Child("attackItemMax1", &M::attackItemMax1, "Attack/Max1");
    type.Child("attackItemMax2", &M::attackItemMax2, "Attack/Max2");
    type.Child("trainSkillType", &M::trainSkillType, "Train/Type");
    type.Child("trainSkillNeedItem", &M::trainSkillNeedItem, "Train/Need");
    type.Child("trainLvText", &M::trainLvText, "Train/LvBar/txt");
    type.Child("trainLvSlider", &M::trainLvSlider, "Train/LvBar");
    type.Child("trainStatRow1", &M::trainStatRow1, "Train/Stat1");
    type.Child("trainStatRow2", &M::trainStatRow2, "Train/Stat2");
    type.Child("trainItem1", &M::trainItem1, "Train/Items/Item1");
    type.Child("trainItem2", &M::trainItem2, "Train/Items/Item2");
    type.Child("trainItemMax1", &M::trainItemMax1, "Train/Max1");
    type.Child("trainItemMax2", &M::trainItemMax2, "Train/Max2");
    type.Operation("OnCallAttackSkillUpgradeModal", &M::OnCallAttackSkillUpgradeModal);
    type.Operation("OnCallTrainSkillUpgradeModal", &M::OnCallTrainSkillUpgradeModal);
    type.Operation("OpenSkillInfoModal", &M::OpenSkillInfoModal);
    type.Operation("RefreshSelectedIdx", &M::RefreshSelectedIdx);
}

// Selects this button's skill and moves the highlight to it; without a live tab it only logs.
void CommanderSkillItem::OnSetSelectedIdx(bool isSoundPlay) {
    common::VexilUtil::DebugLog(fmt::format("[OnSetSelectedIdx] skillID: {0}", skillID));
    auto& tab = CommanderSkillUpgradeManager::instance;
    if (!tab) return;
    tab->SetSelectedIdx(skillID);
    // The old button's btnOff is shown before this one's is hidden. If the same button is pressed
    // twice, both steps act on one object and it still ends up hidden; the reverse order would
    // leave it looking unselected.
    if (tab->activeSkillBtn && tab->activeSkillBtn->btnOff) tab->activeSkillBtn->btnOff->SetActive(true);
    tab->activeSkillBtn = this;
    if (btnOff) btnOff->SetActive(false);
    if (isSoundPlay) shell::AudioManager::Play(data::SFXKeyEnumData::OK);
}

void CommanderSkillUpgradeManager::Awake() {
    engine::ClaimInstance(instance, this);
}

void CommanderSkillUpgradeManager::OnDestroy() {
    engine::ReleaseInstance(instance, this);
}

// Without rows in all three tables nothing is selected or registered, and the tab keeps its
// initial contents.
void CommanderSkillUpgradeManager::Start() {
    if (!data::HasRows(GlobalState::unitCommanderSkillDatas) ||
        !data::HasRows(GlobalState::unitCommanderStat_Skill_AttackDatas) ||
        !data::HasRows(GlobalState::unitCommanderStat_Skill_TrainDatas)) {
        common::VexilUtil::DebugLogError("GlobalState.unitCommanderSkillDatas 혹은 "
                                         "GlobalState.unitCommanderStat_Skill_AttackDatas의 데이터가 없다!");
        return;
    }
    // Goes through the button rather than SetSelectedIdx, so activeSkillBtn and btnOff are set
    // along with the contents; false keeps this first selection silent. It works through
    // `instance`, which Awake must have claimed by then.
    if (defaultActiveBtn) defaultActiveBtn->OnSetSelectedIdx(false);
    if (shell::ModalManager::instance)
        shell::ModalManager::instance->renderedModals[shell::Modal::SkillInfo] = &object();
}

// The index is stored because the info dialog and both upgrade dialogs are opened for it later.
void CommanderSkillUpgradeManager::SetSelectedIdx(int value) {
    selectedIdx_ = value;
    SetSkillInfo(value);
}

// Redraws everything from the skill row and the saved levels. At attack level 3 of 5 it shows the
// values of rows 3 and 4, a bar at 3/5 and the items of row 4; at 5 of 5 the maximum markers
// replace the items.
void CommanderSkillUpgradeManager::SetSkillInfo(int idx) {
    const auto& skill = data::RowAt(GlobalState::unitCommanderSkillDatas, idx, "UnitCommanderSkill");
    const auto& info = GlobalState::savedSlot->Commander()->skillInfo[skill.ID];
    if (CommanderUpgadeUnitManager::instance)
        CommanderUpgadeUnitManager::instance->SetCommanderSkillAnim(idx);
    skillName->SetText(text::Type(skill.NameID));
    skillDetailDesc->SetText(text::Desc(skill.DescriptionID));

    // Uses >= so that a saved level above the maximum also counts as finished.
    isAttackUpgradeMax = info.attackLv >= info.attackMaxLv;
    isTrainUpgradeMax = info.trainLv >= info.trainMaxLv;
    auto attackNow = AttackRow(skill.ID, info.attackLv);
    // The next level's row holds both the values after the upgrade and the items it costs. It can
    // be absent, so uses further down test it first.
    skillAttackNextLvlData = AttackRow(skill.ID, info.attackLv + 1);
    auto trainNow = TrainRow(skill.ID, info.trainLv);
    skillTrainNextLvlData = TrainRow(skill.ID, info.trainLv + 1);

    attackSkillType->SetText(text::Type(skill.DetailTypeID));
    trainSkillType->SetText(text::Label(13));
    auto need = [](bool atMax, int item1, int item2) {
        // Returns before any item lookup, so the 0 passed for an absent next row is not looked up
        // once the maximum is reached.
        if (atMax) return text::Label(20);
        auto name = [](int id) {
            return text::Item(data::RowAt(GlobalState::itemItemInfoDatas, id, "ItemItemInfo").NameID);
        };
        return name(item1) + " & " + name(item2);
    };
    attackSkillNeedItem->SetText(need(isAttackUpgradeMax,
                                      skillAttackNextLvlData ? skillAttackNextLvlData->Item1ID : 0,
                                      skillAttackNextLvlData ? skillAttackNextLvlData->Item2ID : 0));
    trainSkillNeedItem->SetText(need(isTrainUpgradeMax,
                                     skillTrainNextLvlData ? skillTrainNextLvlData->Item1ID : 0,
                                     skillTrainNextLvlData ? skillTrainNextLvlData->Item2ID : 0));

    // The maximum is set first, so the new level is not applied against the previous skill's
    // range. Unlike the gauges of the skill-select tab, level and maximum are used without adding
    // one.
    attackLvSlider->max = static_cast<float>(info.attackMaxLv);
    attackLvSlider->SetValue(static_cast<float>(info.attackLv), false);
    attackLvText->SetText(fmt::format("{}/{}", info.attackLv, info.attackMaxLv));
    trainLvSlider->max = static_cast<float>(info.trainMaxLv);
    trainLvSlider->SetValue(static_cast<float>(info.trainLv), false);
    trainLvText->SetText(fmt::format("{}/{}", info.trainLv, info.trainMaxLv));

    // Fills one attack row with the current and next value of the stat kind named by the skill
    // row; a missing current row shows 0. The last two flags depend on the kind alone, one for
    // Accuracy and one for Duration.
    auto attackLine = [&](StatRow& row, data::AttackStatEnumData kind, int label) {
        const std::string c = attackNow ? GeneralNumber(AttackStatValue(*attackNow, kind)) : "0";
        const std::string n = isAttackUpgradeMax || !skillAttackNextLvlData
                                  ? ""
                                  : GeneralNumber(AttackStatValue(*skillAttackNextLvlData, kind));
        row.Set(text::Label(label), c, n, kind == data::AttackStatEnumData::Accuracy,
                kind == data::AttackStatEnumData::Duration);
    };
    attackLine(*attackStatRow1, skill.AttackStat1, skill.AttackStat1LabelID);
    // A skill with a single attack stat hides the second row. The object is switched on or off at
    // every selection, because the previous skill may have left it in the other state.
    attackStatRow2->object().SetActive(skill.AttackStat2 != data::AttackStatEnumData::None);
    if (skill.AttackStat2 != data::AttackStatEnumData::None)
        attackLine(*attackStatRow2, skill.AttackStat2, skill.AttackStat2LabelID);
    const bool trainNext = !isTrainUpgradeMax && skillTrainNextLvlData;
    // The train half has the same two stats for every skill, mana and cool time, while the attack
    // stats are chosen by the skill row. Cool time sets the same flag as Duration does above.
    trainStatRow1->Set(text::Label(15), trainNow ? std::to_string(trainNow->Mana) : "0",
                       trainNext ? std::to_string(skillTrainNextLvlData->Mana) : "", false, false);
    trainStatRow2->Set(text::Label(5), trainNow ? GeneralNumber(trainNow->CoolTime) : "0",
                       trainNext ? GeneralNumber(skillTrainNextLvlData->CoolTime) : "", false, true);

    // The marker and the item slot exclude each other: exactly one of them is active after each
    // call. The slot is given an item only below the maximum and when a next row exists.
    auto items = [](bool atMax, UpgradeItemSlot& slot, engine::Ref<engine::Object>& max,
                    std::optional<int> id) {
        max->SetActive(atMax);
        slot.object().SetActive(!atMax);
        if (!atMax && id) slot.SetItem(*id);
    };
    // An optional keeps "no next row" apart from any item ID, so SetItem is not called with a
    // made-up number.
    auto a1 = skillAttackNextLvlData ? std::optional<int>(skillAttackNextLvlData->Item1ID) : std::nullopt;
    auto a2 = skillAttackNextLvlData ? std::optional<int>(skillAttackNextLvlData->Item2ID) : std::nullopt;
    auto t1 = skillTrainNextLvlData ? std::optional<int>(skillTrainNextLvlData->Item1ID) : std::nullopt;
    auto t2 = skillTrainNextLvlData ? std::optional<int>(skillTrainNextLvlData->Item2ID) : std::nullopt;
    items(isAttackUpgradeMax, *attackItem1, attackItemMax1, a1);
    items(isAttackUpgradeMax, *attackItem2, attackItemMax2, a2);
    items(isTrainUpgradeMax, *trainItem1, trainItemMax1, t1);
    items(isTrainUpgradeMax, *trainItem2, trainItemMax2, t2);
}

// Switches on the dialog's root first and fills it afterwards, for the skill selected last.
void CommanderSkillUpgradeManager::OpenSkillInfoModal() {
    if (!skillInfoModal) return;
    text::DialogRoot(skillInfoModal->object()).SetActive(true);
    skillInfoModal->SetSKillInfo(
        data::RowAt(GlobalState::unitCommanderSkillDatas, selectedIdx_, "UnitCommanderSkill").ID);
}

void CommanderSkillUpgradeManager::OnCallAttackSkillUpgradeModal() {
    // The flag dates from the last SetSkillInfo, so the tab has to be redrawn after a level
    // changes for this test to match the saved level.
    if (isAttackUpgradeMax) {
        text::ShortMessage(common::Message::AtMaxLevel);
        return;
    }
    // The second argument picks the half to upgrade: false here for attack, true in the train call
    // below.
    ModalCommSkillUpgradeManager::OnOpenModal(selectedIdx_, false);
}

void CommanderSkillUpgradeManager::OnCallTrainSkillUpgradeModal() {
    if (isTrainUpgradeMax) {
        text::ShortMessage(common::Message::AtMaxLevel);
        return;
    }
    ModalCommSkillUpgradeManager::OnOpenModal(selectedIdx_, true);
}

} // namespace upgrades
