#include "upgrades/allies/AllyMinionInfoManager.h"

#include "common/VexilUtil.h"
#include "data/GlobalState.h"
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

save::AllyMinion& Allies() {
    return *GlobalState::savedSlot->AllyMinion();
}

save::AllyMinion::AllyMinionSlot& Slot(int idx) {
    return Allies().Slots()[static_cast<size_t>(idx)];
}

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

void SideLevel(AllyMinionStatUpgradeManager::UpgradeProps& side, int lv, int max) {
    text::Write(side.currentLv, fmt::format("Lv.{} / {}", lv, max));
    if (side.lvStatus) {
        side.lvStatus->max = static_cast<float>(max);
        side.lvStatus->SetValue(static_cast<float>(lv), false);
    }
}

} // namespace

void AllyMinionInfoManager::Awake() {
    clearedStage = GlobalState::savedSlot->Stage()->GetClearedBattleStageCnt();
    engine::ClaimInstance(instance, this);
}

void AllyMinionInfoManager::OnDestroy() {
    engine::ReleaseInstance(instance, this);
}

void AllyMinionInfoManager::Start() {
    slotIdx_ = 0;
    isStarted = true;
    SetAllyMinionUnits();
}

void AllyMinionInfoManager::SetSlotIdxValue(int value) {
    if (isStarted && value == slotIdx_) return;
    slotIdx_ = value;
    isStarted = true;
    SetAllyMinionUnits();
}

void AllyMinionInfoManager::SetSlotIdx() {
    if (isStarted) return;
    isStarted = true;
    SetAllyMinionUnits();
}

void AllyMinionInfoManager::SetAllyMinionUnits() {
    TogglePanelActivate(GetActivePanelIdx());
    SetPanelInfoAll(-1);
}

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
        const bool on = static_cast<int>(i) == panelIdx;
        text::Show(unitPanels[i]->baseOn, on);
        text::Show(unitPanels[i]->chkSelected, on);
        text::Show(unitPanels[i]->borderActive, on);
    }
}

void AllyMinionInfoManager::SetPanelInfoAll(int lvUpPanelIdx) {
    for (size_t p = 0; p < unitPanels.size(); ++p)
        SetAllyMinionUnit(static_cast<int>(p), static_cast<int>(p) == lvUpPanelIdx);
}

void AllyMinionInfoManager::SetUnitLvBgColor(AllyMinionStatUpgradeManager& panel, int attackLv, int hpLv) {
    text::Show(panel.bgSame, attackLv == hpLv);
    text::Show(panel.bgRight, hpLv < attackLv);
    text::Show(panel.bgLeft, attackLv < hpLv);
}

void AllyMinionInfoManager::SetAllyMinionUnit(int panelIdx, bool isLvUp) {
    if (panelIdx < 0 || panelIdx >= static_cast<int>(unitPanels.size()) || !unitPanels[panelIdx]) return;
    AllyMinionStatUpgradeManager& panel = *unitPanels[panelIdx];
    const auto& unit =
        data::RowAt(GlobalState::unitAllyMinionsDatas, panelIdx + slotIdx_ * 3, "UnitAllyMinion");
    if (isLvUp) {
        if (panel.animLvUp) panel.animLvUp->SetBool("isLvUp", true);
        for (auto& other : unitPanels)
            if (other) other->ValidateUnitUnlock();
    }
    panel.SetAllyMinionID(unit.ID);
    panel.slotIdx = slotIdx_;
    panel.panelIdx = panelIdx;

    const auto& stat = Allies().statDic[unit.ID];
    const auto& hpRows = data::RowsOf(GlobalState::unitAllyMinionStat_HPDatas, "UnitAllyMinionStat_HP");
    const auto& attRows = data::RowsOf(GlobalState::unitAllyMinionStat_ATTDatas, "UnitAllyMinionStat_ATT");
    const auto& hpRow =
        data::RowAt(GlobalState::unitAllyMinionStat_HPDatas, stat.hpID, "UnitAllyMinionStat_HP");
    const auto& attRow =
        data::RowAt(GlobalState::unitAllyMinionStat_ATTDatas, stat.attID, "UnitAllyMinionStat_ATT");
    const int unitLv = AllyUnitLevel(attRow.Lv, stat.attMaxLv, hpRow.Lv, stat.hpMaxLv);
    text::SetSpriteOr(panel.imgGrade.Get(), fmt::format("min_grade_mark_{:02d}", unitLv));
    panel.SetUnitTotalLvSlider(unitLv, attRow.Lv, stat.attMaxLv, hpRow.Lv, stat.hpMaxLv);
    text::Write(panel.txtName, text::Unit(unit.NameID));
    text::SetUnitPicture(panel.imgUnit.Get(), unit.ImgName);

    auto projectile = [](int id) {
        return data::RowAt(GlobalState::unitProjectileDatas, id < 1 ? 0 : id, "UnitProjectile");
    };
    const auto inactive = engine::Color::FromBytes(0x75, 0x6f, 0x63),
               active = engine::Color::FromBytes(0xf8, 0xb6, 0x2d);
    text::SetSpriteOr(panel.mainImg.Get(), projectile(unit.MainProjectileID).ImgName);
    text::SetSpriteOr(panel.subImg.Get(), projectile(unit.SubProjectileID).ImgName);
    if (panel.debuffImg)
        text::SetSpriteOr(
            panel.debuffImg.Get(),
            data::RowAt(GlobalState::unitDebuffDatas, unit.DebuffID < 1 ? 0 : unit.DebuffID, "UnitDebuff")
                .ImgName);
    if (panel.mainTxt) panel.mainTxt->color = unit.MainProjectileID > 0 ? active : inactive;
    if (panel.subTxt) panel.subTxt->color = unit.SubProjectileID > 0 ? active : inactive;
    if (panel.debuffTxt) panel.debuffTxt->color = unit.DebuffID > 0 ? active : inactive;
    text::Write(panel.lv, std::to_string(unitLv));
    text::Write(panel.txtUnitDesc, text::Desc(unit.ShortDescriptionID));

    // HP side.
    const bool hpMax = AllySideAtMax(hpRows, stat.hpID);
    const auto& hpNext = hpMax ? hpRow : hpRows[static_cast<size_t>(stat.hpID) + 1];
    ShowSide(panel.hp, hpMax, GeneralNumber(hpRow.HP), GeneralNumber(hpNext.HP), hpNext.UpgradeGold);
    SideLevel(panel.hp, hpRow.Lv, stat.hpMaxLv);
    // At the highest level there is no next row to take an item from.
    panel.SetUpgradeHpItemId(hpMax ? -1 : hpNext.UpgradeItemID);

    // Attack side: the stat that fits the unit.
    const int shown = unit.MainProjectileID > 0 ? unit.MainProjectileID : unit.SubProjectileID;
    auto& side = panel.att;
    std::string label = "ATT";
    int size = side.labelSizeNormal;
    bool heal = false;
    enum class Value { Damage, Stun, Knock, Debuff, Zero } value = Value::Damage;
    if (shown != 0) {
        const int kind = static_cast<int>(projectile(shown).ProjectileType);
        if (kind >= 5 && kind <= 8) label = "HEAL", size = side.labelSizeSmall, heal = true;
    } else if (unit.DebuffID == 0 && unit.ExtraSkillID1 == 0 && unit.ExtraSkillID2 == 0) {
        common::VexilUtil::DebugLog(common::VexilUtil::SetColorStr(
            fmt::format("유닛 [{0}] ID [{1}]", text::Unit(unit.NameID), unit.ID),
            common::VexilUtil::LogClass::Danger));
        const int max = stat.attMaxLv == 1 ? stat.hpMaxLv : stat.attMaxLv;
        text::Write(side.statLabel, label);
        ShowSide(side, true, "0", "0", 0);
        SideLevel(side, max, max);
        SetUnitLvBgColor(panel, attRow.Lv, hpRow.Lv);
        return;
    } else if (unit.DebuffID <= 0) {
        const int extra = unit.ExtraSkillID1 > 0 ? unit.ExtraSkillID1 : unit.ExtraSkillID2;
        const int type =
            extra > 0
                ? static_cast<int>(
                      data::RowAt(GlobalState::unitExtraSkillDatas, extra, "UnitExtraSkill").ExtraSkillType)
                : 0;
        size = side.labelSizeSmall;
        if (type == 1)
            label = "STUN", value = Value::Stun;
        else if (type == 2)
            label = "KNOC", value = Value::Knock;
        else
            value = Value::Zero;
    } else {
        value = Value::Debuff;
    }
    text::Write(side.statLabel, label);
    if (side.statLabel) side.statLabel->fontSize = static_cast<float>(size);
    text::Show(panel.attCaption, !heal);
    text::Show(panel.healCaption, heal);
    auto read = [&](const data::UnitAllyMinionStat_ATTData& row) -> std::string {
        switch (value) {
        case Value::Damage:
            return GeneralNumber(row.MainProjDamage < 1 ? row.SubProjDamage : row.MainProjDamage);
        case Value::Stun:
            return GeneralNumber(row.StunTime);
        case Value::Knock:
            return GeneralNumber(row.KnockbackAmount);
        case Value::Debuff:
            return GeneralNumber(row.DebuffDamage);
        default:
            return "0";
        }
    };
    const bool attMax = AllySideAtMax(attRows, stat.attID);
    const auto& attNext = attMax ? attRow : attRows[static_cast<size_t>(stat.attID) + 1];
    ShowSide(side, attMax, read(attRow), read(attNext), attNext.UpgradeGold);
    SideLevel(side, attRow.Lv, stat.attMaxLv);
    panel.SetUpgradeAttItemId(attMax ? -1 : attNext.UpgradeItemID);
    SetUnitLvBgColor(panel, attRow.Lv, hpRow.Lv);
}

void AllyMinionInfoManager::OnSelectUnitPanel(int panelIdx) {
    if (panelIdx < 0 || panelIdx >= static_cast<int>(unitPanels.size()) || !unitPanels[panelIdx]) return;
    auto& slot = Slot(slotIdx_);
    const int id = unitPanels[panelIdx]->AllyMinionID();
    if (slot.selectedID == id) return;
    slot.selectedID = id;
    save::AllyMinion::SaveData();
    if (AllyMinionSlotManager::instance) AllyMinionSlotManager::instance->SetInfo();
    TogglePanelActivate(panelIdx);
    shell::AudioManager::Play(data::SFXKeyEnumData::OK);
}

// Developer toggles --------------------------------------------------------------------------

AllyMinionStatUpgradeManager* AllyMinionInfoManager::PanelAtSlotIdx() const {
    if (slotIdx_ < 0 || slotIdx_ >= static_cast<int>(unitPanels.size())) return nullptr;
    return unitPanels[static_cast<size_t>(slotIdx_)].Get();
}

void AllyMinionInfoManager::ToggleActivate() {
    if (auto* panel = PanelAtSlotIdx(); panel && panel->lockRoot)
        panel->lockRoot->SetActive(!panel->lockRoot->ActiveSelf());
}

void AllyMinionInfoManager::ToggleMedalActive() {
    if (auto* panel = PanelAtSlotIdx()) panel->SetIsActiveStatusMedal(!panel->isActiveStatusMedal);
}

void AllyMinionInfoManager::ToggleUnitActive() {
    if (auto* panel = PanelAtSlotIdx()) panel->SetIsActiveStatusUnit(!panel->isActiveStatusUnit);
}

} // namespace upgrades
