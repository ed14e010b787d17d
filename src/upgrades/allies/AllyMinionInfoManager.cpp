/*
 * Fills the unit panels of the chosen ally slot from the saved stats and the unit tables, and
 * handles the choice of a unit. A slot change runs SetAllyMinionUnits, which marks the selected
 * panel and then refills every panel through SetAllyMinionUnit. That method looks up the unit, its
 * HP row and its attack row, and hands them to the helpers for the head and the two sides.
 * slotIdx_ decides which units are shown, so it must be set before any refill. The saved slot must
 * be loaded before this component wakes.
 */
#include "upgrades/allies/AllyMinionInfoManager.h"

#include "common/VexilUtil.h"
#include "data/GlobalState.h"
#include "data/ShotKinds.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/StaticInstance.h"
#include "save/AllyMinion.h"
#include "save/SavedSlot.h"
#include "save/Stage.h"
#include "shell/audio/AudioManager.h"
#include "upgrades/UpgradeText.h"
#include "upgrades/allies/AllyLevelRules.h"
#include "upgrades/allies/AllyMinionSlotManager.h"
#include "upgrades/allies/AllyMinionStatUpgradeManager.h"

#include <fmt/format.h>

namespace upgrades {

using data::GlobalState;

namespace {

// Both dereferences are unchecked, so callers may run only while a saved slot is loaded.
save::AllyMinion& Allies() {
    return *GlobalState::savedSlot->AllyMinion();
}

// The index must name an existing slot; the cast only changes its type.
save::AllyMinion::AllyMinionSlot& Slot(int idx) {
    return Allies().Slots()[static_cast<size_t>(idx)];
}

// The current value is written to both the normal and the full layout, because only one of them is
// visible. At the maximum the price reads "0" whatever gold is passed.
void ShowSide(AllyMinionStatUpgradeManager::UpgradeProps& side, bool atMax, const std::string& current,
              const std::string& next, int gold) {
    text::Show(side.nonMaxLvStats, !atMax);
    text::Show(side.maxLvStats, atMax);
    text::Show(side.upgradeMaxImg, atMax);
    text::Show(side.btnItemSlot, !atMax);
    text::Write(side.currStat, current);
    text::Write(side.nextStat, next);
    text::Write(side.maxStat, current);
    text::Write(side.upgradeGold, atMax ? "0" : std::to_string(gold));
}

// The bar's maximum is set before its value, so the level is never set against the range of the
// unit shown before.
void SideLevel(AllyMinionStatUpgradeManager::UpgradeProps& side, int lv, int max) {
    text::Write(side.currentLv, fmt::format("Lv.{} / {}", lv, max));
    if (side.lvStatus) {
        side.lvStatus->max = static_cast<float>(max);
        side.lvStatus->SetValue(static_cast<float>(lv), false);
    }
}

// The attack side's caption rows.
constexpr int kAttackLabel = 151;
// These numbers are rows of the label table, read through text::Label, and not texts or levels.
constexpr int kHealLabel = 152;
constexpr int kStunLabel = 153;
constexpr int kKnockLabel = 154;

// The looks of an ability caption: lit when the unit has that weapon or debuff, dim when not.
constexpr const char* kAbilityOnStyle = "allyAbilityOn";
constexpr const char* kAbilityOffStyle = "allyAbilityOff";

// The whole table is needed, not just one row, because the end of a side is found by looking at
// the row that follows.
const std::vector<data::UnitAllyMinionStat_HPData>& HpRows() {
    return data::RowsOf(GlobalState::unitAllyMinionStat_HPDatas, "UnitAllyMinionStat_HP");
}

const std::vector<data::UnitAllyMinionStat_ATTData>& AttRows() {
    return data::RowsOf(GlobalState::unitAllyMinionStat_ATTDatas, "UnitAllyMinionStat_ATT");
}

const data::UnitAllyMinionStat_HPData& HpRow(int id) {
    return data::RowAt(GlobalState::unitAllyMinionStat_HPDatas, id, "UnitAllyMinionStat_HP");
}

const data::UnitAllyMinionStat_ATTData& AttRow(int id) {
    return data::RowAt(GlobalState::unitAllyMinionStat_ATTDatas, id, "UnitAllyMinionStat_ATT");
}

// Ids below 1 mean no weapon and read row 0, so the caller still gets a valid row to take a
// picture name or type from.
const data::UnitProjectileData& Projectile(int id) {
    return data::RowAt(GlobalState::unitProjectileDatas, id < 1 ? 0 : id, "UnitProjectile");
}

// A level gained plays on its panel, and may unlock a unit on any panel.
void PlayLevelUp(AllyMinionStatUpgradeManager& panel,
                 const std::vector<engine::Ref<AllyMinionStatUpgradeManager>>& panels) {
    if (panel.animLvUp) panel.animLvUp->SetBool("isLvUp", true);
    // The loop includes the panel that gained the level, and skips panels that are not bound.
    for (auto& other : panels)
        if (other) other->ValidateUnitUnlock();
}

void StyleAbility(const engine::Ref<engine::ui::Text>& caption, bool has) {
    if (caption) engine::SceneLoader::ApplyStyle(*caption, has ? kAbilityOnStyle : kAbilityOffStyle);
}

// The abilities row: the main and sub weapon and the debuff, each lit when the unit has it.
void FillAbilities(AllyMinionStatUpgradeManager& panel, const data::UnitAllyMinionData& unit) {
    text::SetSpriteOr(panel.mainImg.Get(), Projectile(unit.MainProjectileID).ImgName);
    text::SetSpriteOr(panel.subImg.Get(), Projectile(unit.SubProjectileID).ImgName);
    // The debuff row is looked up only when there is an image to fill; as with projectiles, an id
    // below 1 reads row 0.
    if (panel.debuffImg)
        text::SetSpriteOr(
            panel.debuffImg.Get(),
            data::RowAt(GlobalState::unitDebuffDatas, unit.DebuffID < 1 ? 0 : unit.DebuffID, "UnitDebuff")
                .ImgName);
    // The captions test the unit's own ids, not the rows read above, since row 0 stands in for a
    // missing ability and would light it wrongly.
    StyleAbility(panel.mainTxt, unit.MainProjectileID > 0);
    StyleAbility(panel.subTxt, unit.SubProjectileID > 0);
    StyleAbility(panel.debuffTxt, unit.DebuffID > 0);
}

// The panel's head: grade, level, name, picture, abilities and description.
void FillHead(AllyMinionStatUpgradeManager& panel, const data::UnitAllyMinionData& unit,
              const save::AllyMinion::AllyMinionStat& stat, int attLv, int hpLv) {
    // One combined level feeds the grade mark, the slider and the level text, so the three agree.
    // Level 3 asks for the sprite "min_grade_mark_03".
    const int unitLv = AllyUnitLevel(attLv, stat.attMaxLv, hpLv, stat.hpMaxLv);
    text::SetSpriteOr(panel.imgGrade.Get(), fmt::format("min_grade_mark_{:02d}", unitLv));
    panel.SetUnitTotalLvSlider(unitLv, attLv, stat.attMaxLv, hpLv, stat.hpMaxLv);
    text::Write(panel.txtName, text::Unit(unit.NameID));
    text::SetUnitPicture(panel.imgUnit.Get(), unit.ImgName);
    FillAbilities(panel, unit);
    text::Write(panel.lv, std::to_string(unitLv));
    text::Write(panel.txtUnitDesc, text::Desc(unit.ShortDescriptionID));
}

void FillHpSide(AllyMinionStatUpgradeManager& panel, const save::AllyMinion::AllyMinionStat& stat,
                const data::UnitAllyMinionStat_HPData& hpRow) {
    const auto& rows = HpRows();
    // stat.hpID is a position in the table, and the next level is the following row. This holds
    // only while a unit's rows stay together in level order.
    const bool atMax = AllySideAtMax(rows, stat.hpID);
    // At the maximum the current row stands in for the next one, which avoids reading past the
    // table or into another unit's rows. ShowSide then hides the next-level layout.
    const auto& next = atMax ? hpRow : rows[static_cast<size_t>(stat.hpID) + 1];
    // The price comes from the next row: a row holds the cost of reaching its level, not of
    // leaving it.
    ShowSide(panel.hp, atMax, GeneralNumber(hpRow.HP), GeneralNumber(next.HP), next.UpgradeGold);
    SideLevel(panel.hp, hpRow.Lv, stat.hpMaxLv);
    // At the highest level there is no next row to take an item from.
    panel.SetUpgradeHpItemId(atMax ? -1 : next.UpgradeItemID);
}

// Which stat the attack side shows: the first weapon's damage (a heal for a healer), else the
// debuff's damage, else the extra skill's stun time or push; Nothing for a unit with none of these.
enum class AttackValue { Damage, Stun, Knock, Debuff, Zero, Nothing };

// The defaults describe an ordinary damaging weapon. The choosers below fill this struct by
// position, so changing the order of its fields changes what they mean.
struct AttackShown {
    AttackValue value = AttackValue::Damage;
    int labelRow = kAttackLabel;
    bool smallLabel = false;
    bool heal = false;
};

AttackShown ShownForExtraSkill(const data::UnitAllyMinionData& unit) {
    // The first extra skill wins when both are set: ids 4 and 7 read row 4, and ids 0 and 7 read
    // row 7.
    const int extra = unit.ExtraSkillID1 > 0 ? unit.ExtraSkillID1 : unit.ExtraSkillID2;
    const auto type =
        extra > 0 ? data::RowAt(GlobalState::unitExtraSkillDatas, extra, "UnitExtraSkill").ExtraSkillType
                  : data::ExtraSkillTypeEnumData::None;
    if (type == data::ExtraSkillTypeEnumData::Stun) return {AttackValue::Stun, kStunLabel, true};
    if (type == data::ExtraSkillTypeEnumData::Knockback) return {AttackValue::Knock, kKnockLabel, true};
    // A skill of another type has no figure of its own here, so the side shows "0" under the
    // attack caption in the small size.
    return {AttackValue::Zero, kAttackLabel, true};
}

AttackShown ShownForWeapon(int weapon) {
    // A healing shot still uses the damage figure; only the caption and the heal flag differ.
    if (data::IsHealShot(Projectile(weapon).ProjectileType))
        return {AttackValue::Damage, kHealLabel, true, true};
    return {};
}

AttackShown ChooseAttackShown(const data::UnitAllyMinionData& unit) {
    // The main weapon goes first: main 0 and sub 4 choose weapon 4, while main 2 and sub 4 choose
    // weapon 2.
    const int weapon = unit.MainProjectileID > 0 ? unit.MainProjectileID : unit.SubProjectileID;
    // A weapon settles the choice, so the debuff and extra skills of an armed unit do not reach
    // this side.
    if (weapon != 0) return ShownForWeapon(weapon);
    // This must be tested before the cases below, because only a unit with all ids at zero gets
    // the empty side and the log entry.
    if (unit.DebuffID == 0 && unit.ExtraSkillID1 == 0 && unit.ExtraSkillID2 == 0)
        return {AttackValue::Nothing};
    if (unit.DebuffID > 0) return {AttackValue::Debuff};
    if (unit.DebuffID == 0 && (unit.ExtraSkillID1 > 0 || unit.ExtraSkillID2 > 0))
        return ShownForExtraSkill(unit);
    // Ids below zero in a row without a weapon: show the damage as for the first projectile row.
    return ShownForWeapon(0);
}

std::string AttackStatText(AttackValue value, const data::UnitAllyMinionStat_ATTData& row) {
    switch (value) {
    case AttackValue::Damage:
        // A main damage below 1 switches to the sub weapon's figure: main 0 and sub 12.5 give
        // "12.5". The test is on the damage of this row, not on the weapon ids.
        return GeneralNumber(row.MainProjDamage < 1 ? row.SubProjDamage : row.MainProjDamage);
    case AttackValue::Stun:
        return GeneralNumber(row.StunTime);
    case AttackValue::Knock:
        return GeneralNumber(row.KnockbackAmount);
    case AttackValue::Debuff:
        return GeneralNumber(row.DebuffDamage);
    // Covers Zero, and Nothing too, although a unit with Nothing is filled by FillEmptyAttackSide
    // instead.
    default:
        return "0";
    }
}

void FillAttackSide(AllyMinionStatUpgradeManager& panel, const AttackShown& shown,
                    const save::AllyMinion::AllyMinionStat& stat,
                    const data::UnitAllyMinionStat_ATTData& attRow) {
    auto& side = panel.att;
    text::Write(side.statLabel, text::Label(shown.labelRow));
    // The size is set on every fill, since a panel is reused for other units and would keep the
    // small size of an earlier one.
    if (side.statLabel)
        side.statLabel->fontSize =
            static_cast<float>(shown.smallLabel ? side.labelSizeSmall : side.labelSizeNormal);
    text::Show(panel.attCaption, !shown.heal);
    text::Show(panel.healCaption, shown.heal);
    const auto& rows = AttRows();
    const bool atMax = AllySideAtMax(rows, stat.attID);
    // Works as on the HP side: the current row stands in at the maximum, so both reads below are
    // valid.
    const auto& next = atMax ? attRow : rows[static_cast<size_t>(stat.attID) + 1];
    // The same kind of value is read from both rows, so the two figures on the panel can be
    // compared.
    ShowSide(side, atMax, AttackStatText(shown.value, attRow), AttackStatText(shown.value, next),
             next.UpgradeGold);
    SideLevel(side, attRow.Lv, stat.attMaxLv);
    panel.SetUpgradeAttItemId(atMax ? -1 : next.UpgradeItemID);
}

// A unit with no weapon, debuff or extra skill is a fault of the tables: the developer log names
// it, and its attack side stands full at zero.
void ReportUnitWithoutAttack(const data::UnitAllyMinionData& unit) {
    common::VexilUtil::DebugLog(
        common::VexilUtil::SetColorStr(fmt::format("유닛 [{0}] ID [{1}]", text::Unit(unit.NameID), unit.ID),
                                       common::VexilUtil::LogClass::Danger));
}

// Returns the level the side shows, which the level background compares with the HP level.
int FillEmptyAttackSide(AllyMinionStatUpgradeManager::UpgradeProps& side,
                        const save::AllyMinion::AllyMinionStat& stat) {
    // An attack maximum of 1 borrows the HP maximum: with 1 and 5 the side reads "Lv.5 / 5", and
    // with 3 and 5 it reads "Lv.3 / 3".
    const int max = stat.attMaxLv == 1 ? stat.hpMaxLv : stat.attMaxLv;
    text::Write(side.statLabel, text::Label(kAttackLabel));
    // Passing true for the maximum hides the upgrade button's item slot, so no price or item is
    // offered.
    ShowSide(side, true, "0", "0", 0);
    SideLevel(side, max, max);
    return max;
}

} // namespace

// The stage count is read before the instance is claimed, so code that finds this object through
// the instance finds the count already filled.
void AllyMinionInfoManager::Awake() {
    clearedStage = GlobalState::savedSlot->Stage()->GetClearedBattleStageCnt();
    engine::ClaimInstance(instance, this);
}

void AllyMinionInfoManager::OnDestroy() {
    engine::ReleaseInstance(instance, this);
}

// The first fill shows slot 0; the index is set first because every step of the fill reads it.
void AllyMinionInfoManager::Start() {
    slotIdx_ = 0;
    isStarted = true;
    SetAllyMinionUnits();
}

void AllyMinionInfoManager::SetSlotIdxValue(int value) {
    // The isStarted test matters for slot 0: the index already holds that value before anything is
    // drawn, and without the test the first request for it could be skipped.
    if (isStarted && value == slotIdx_) return;
    slotIdx_ = value;
    isStarted = true;
    SetAllyMinionUnits();
}

// Draws the current slot only if nothing has been drawn yet; after that it does nothing.
void AllyMinionInfoManager::SetSlotIdx() {
    if (isStarted) return;
    isStarted = true;
    SetAllyMinionUnits();
}

void AllyMinionInfoManager::SetAllyMinionUnits() {
    TogglePanelActivate(GetActivePanelIdx());
    // No panel has index -1, so this refill plays no level-up.
    SetPanelInfoAll(-1);
}

// Finds the panel by comparing unit ids. A slot without a panel list, or whose selected unit is
// not in it, falls back to panel 0.
int AllyMinionInfoManager::GetActivePanelIdx() const {
    const auto& slot = Slot(slotIdx_);
    if (!slot.panelIDs) return 0;
    for (size_t i = 0; i < slot.panelIDs->size(); ++i)
        if ((*slot.panelIDs)[i] == slot.selectedID) return static_cast<int>(i);
    return 0;
}

void AllyMinionInfoManager::TogglePanelActivate(int panelIdx) {
    for (size_t i = 0; i < unitPanels.size(); ++i) {
        if (!unitPanels[i]) continue;
        // Every bound panel is written, not just the chosen one, so the earlier mark goes out
        // without remembering which panel had it.
        const bool on = static_cast<int>(i) == panelIdx;
        text::Show(unitPanels[i]->baseOn, on);
        text::Show(unitPanels[i]->chkSelected, on);
        text::Show(unitPanels[i]->borderActive, on);
    }
}

// All panels are refilled after a level gain as well; the argument only picks the one that plays
// the effect.
void AllyMinionInfoManager::SetPanelInfoAll(int lvUpPanelIdx) {
    for (size_t p = 0; p < unitPanels.size(); ++p)
        SetAllyMinionUnit(static_cast<int>(p), static_cast<int>(p) == lvUpPanelIdx);
}

// The three conditions exclude one another, so exactly one background is on: right when attack
// leads, left when HP leads.
void AllyMinionInfoManager::SetUnitLvBgColor(AllyMinionStatUpgradeManager& panel, int attackLv, int hpLv) {
    text::Show(panel.bgSame, attackLv == hpLv);
    text::Show(panel.bgRight, hpLv < attackLv);
    text::Show(panel.bgLeft, attackLv < hpLv);
}

void AllyMinionInfoManager::SetAllyMinionUnit(int panelIdx, bool isLvUp) {
    if (panelIdx < 0 || panelIdx >= static_cast<int>(unitPanels.size()) || !unitPanels[panelIdx]) return;
    AllyMinionStatUpgradeManager& panel = *unitPanels[panelIdx];
    // The unit table must hold three consecutive rows for each slot, in panel order: slot 2, panel
    // 1 reads row 7.
    const auto& unit =
        data::RowAt(GlobalState::unitAllyMinionsDatas, panelIdx + slotIdx_ * 3, "UnitAllyMinion");
    if (isLvUp) PlayLevelUp(panel, unitPanels);
    // OnSelectUnitPanel later asks the panel for this id, so it must follow every slot change.
    panel.SetAllyMinionID(unit.ID);
    panel.slotIdx = slotIdx_;
    panel.panelIdx = panelIdx;

    const auto& stat = Allies().statDic[unit.ID];
    const auto& hpRow = HpRow(stat.hpID);
    const auto& attRow = AttRow(stat.attID);
    FillHead(panel, unit, stat, attRow.Lv, hpRow.Lv);
    FillHpSide(panel, stat, hpRow);
    const AttackShown shown = ChooseAttackShown(unit);
    // Starts as the real attack level and is replaced for a unit without an attack, so the
    // background matches the level its side displays.
    int shownAttLv = attRow.Lv;
    if (shown.value == AttackValue::Nothing) {
        ReportUnitWithoutAttack(unit);
        shownAttLv = FillEmptyAttackSide(panel.att, stat);
    } else {
        FillAttackSide(panel, shown, stat, attRow);
    }
    SetUnitLvBgColor(panel, shownAttLv, hpRow.Lv);
}

void AllyMinionInfoManager::OnSelectUnitPanel(int panelIdx) {
    if (panelIdx < 0 || panelIdx >= static_cast<int>(unitPanels.size()) || !unitPanels[panelIdx]) return;
    auto& slot = Slot(slotIdx_);
    const int id = unitPanels[panelIdx]->AllyMinionID();
    // A touch on the unit already selected ends here, with no save, redraw or sound.
    if (slot.selectedID == id) return;
    slot.selectedID = id;
    // Saved after the new id is in the slot and before the slot list is refreshed, so both work
    // from the new choice.
    save::AllyMinion::SaveData();
    if (AllyMinionSlotManager::instance) AllyMinionSlotManager::instance->SetInfo();
    TogglePanelActivate(panelIdx);
    shell::AudioManager::Play(data::SFXKeyEnumData::OK);
}

// Developer toggles --------------------------------------------------------------------------

AllyMinionStatUpgradeManager* AllyMinionInfoManager::PanelAtSlotIdx() const {
    // The slot index serves as a panel index here: with three panels, slot 1 gives the second
    // panel, and slot 3 gives null, which makes the toggles below do nothing.
    if (slotIdx_ < 0 || slotIdx_ >= static_cast<int>(unitPanels.size())) return nullptr;
    return unitPanels[static_cast<size_t>(slotIdx_)].Get();
}

void AllyMinionInfoManager::ToggleActivate() {
    if (auto* panel = PanelAtSlotIdx(); panel && panel->lockRoot)
        panel->lockRoot->SetActive(!panel->lockRoot->ActiveSelf());
}

void AllyMinionInfoManager::ToggleMedalActive() {
    // Goes through the setter instead of flipping the field, so whatever the panel ties to this
    // status is handled there.
    if (auto* panel = PanelAtSlotIdx()) panel->SetIsActiveStatusMedal(!panel->isActiveStatusMedal);
}

void AllyMinionInfoManager::ToggleUnitActive() {
    if (auto* panel = PanelAtSlotIdx()) panel->SetIsActiveStatusUnit(!panel->isActiveStatusUnit);
}

} // namespace upgrades
