/*
 * Fills the detail dialog of one unit from its saved record and the data tables. OpenModal shows
 * the dialog and calls SetInfo, which follows ids outward: the unit id gives the unit row and the
 * record, the record gives the attack and HP rows, and the unit row gives the projectiles, extra
 * skill, debuff, armor and hand signal. The save is just read here, and no unit is remembered
 * between openings, so each opening shows the current levels.
 */
#include "upgrades/allies/ModalAllyMinionInfoManager.h"

#include "data/GlobalState.h"
#include "engine/scene/StaticInstance.h"
#include "save/AllyMinion.h"
#include "save/SavedSlot.h"
#include "shell/audio/AudioManager.h"
#include "upgrades/UpgradeText.h"
#include "upgrades/allies/AllyLevelRules.h"

#include <fmt/format.h>

namespace upgrades {

using data::GlobalState;
using M = ModalAllyMinionInfoManager;

void ModalAllyMinionInfoManager::Describe(engine::Type<ModalAllyMinionInfoManager>& type) {
    // All children but the title lie below this path.
    const std::string b = "frame/body/Scroll/Content/";
    type.Child("title", &M::title, "frame/ribbon/txt");
    type.Child("rankImg", &M::rankImg, b + "Head/Rank");
    type.Child("unitImg", &M::unitImg, b + "Head/Pic");
    type.Child("unitInfoText", &M::unitInfoText, b + "Head/Info");
    type.Child("unitCntLabel", &M::unitCntLabel, b + "Counts/Unit/label");
    type.Child("unitCnt", &M::unitCnt, b + "Counts/Unit/cnt");
    type.Child("fdCntLabel", &M::fdCntLabel, b + "Counts/Food/label");
    type.Child("fdCnt", &M::fdCnt, b + "Counts/Food/cnt");
    type.Child("lvCntLabel", &M::lvCntLabel, b + "Counts/Lv/label");
    type.Child("lvCnt", &M::lvCnt, b + "Counts/Lv/cnt");
    type.Child("lvHelp", &M::lvHelp, b + "Counts/Lv/help");
    type.Child("attLabel", &M::attLabel, b + "Levels/Att/label");
    type.Child("attCnt", &M::attCnt, b + "Levels/Att/cnt");
    type.Child("attSlider", &M::attSlider, b + "Levels/Att/bar");
    type.Child("hpLabel", &M::hpLabel, b + "Levels/Hp/label");
    type.Child("hpCnt", &M::hpCnt, b + "Levels/Hp/cnt");
    type.Child("hpSlider", &M::hpSlider, b + "Levels/Hp/bar");
    type.Child("hpStat", &M::hpStat, b + "Levels/Hp/stat");
    type.Child("bulletTitle", &M::bulletTitle, b + "Weapons/title");
    // Both weapon blocks have the same layout, so one loop registers them. For the prefix Main,
    // the first entry is named MainLabel and is found at Weapons/Main/label below the content
    // path.
    for (auto [prefix, label, name, icon, statLabel, stat, desc] :
         {std::tuple{"Main", &M::mainLabel, &M::mainName, &M::mainIcon, &M::mainStatLabel, &M::mainStat,
                     &M::mainDesc},
          std::tuple{"Sub", &M::subLabel, &M::subName, &M::subIcon, &M::subStatLabel, &M::subStat,
                     &M::subDesc}}) {
        const std::string p = b + "Weapons/" + prefix + "/";
        type.Child(std::string(prefix) + "Label", label, p + "label");
        type.Child(std::string(prefix) + "Name", name, p + "name");
        type.Child(std::string(prefix) + "Icon", icon, p + "icon");
        type.Child(std::string(prefix) + "StatLabel", statLabel, p + "statLabel");
        type.Child(std::string(prefix) + "Stat", stat, p + "stat");
        type.Child(std::string(prefix) + "Desc", desc, p + "desc");
    }
    type.Child("extraLabel", &M::extraLabel, b + "Extra/label");
    type.Child("extraName", &M::extraName, b + "Extra/name");
    type.Child("extraIcon", &M::extraIcon, b + "Extra/icon");
    type.Child("extraDesc", &M::extraDesc, b + "Extra/desc");
    type.Child("extraStat", &M::extraStat, b + "Extra/stat");
    type.Child("debuffLabel", &M::debuffLabel, b + "Debuff/label");
    type.Child("debuffName", &M::debuffName, b + "Debuff/name");
    type.Child("debuffIcon", &M::debuffIcon, b + "Debuff/icon");
    type.Child("debuffDesc", &M::debuffDesc, b + "Debuff/desc");
    type.Child("debuffStatLabel", &M::debuffStatLabel, b + "Debuff/statLabel");
    type.Child("debuffStat", &M::debuffStat, b + "Debuff/stat");
    type.Child("armorLabel", &M::armorLabel, b + "Armor/label");
    type.Child("armorName", &M::armorName, b + "Armor/name");
    type.Child("armorIcon", &M::armorIcon, b + "Armor/icon");
    type.Child("armorDesc", &M::armorDesc, b + "Armor/desc");
    type.Child("signalLabel", &M::signalLabel, b + "Signal/label");
    type.Child("signalName", &M::signalName, b + "Signal/name");
    type.Child("signalIcon", &M::signalIcon, b + "Signal/icon");
    type.Child("signalDesc", &M::signalDesc, b + "Signal/desc");
    type.Operation("OnCloseModal", &M::OnCloseModal);
    type.Operation("OpenTestModal", &M::OpenTestModal);
}

void ModalAllyMinionInfoManager::Awake() {
    engine::ClaimInstance(instance, this);
}

void ModalAllyMinionInfoManager::OnDestroy() {
    engine::ReleaseInstance(instance, this);
}

// The dialog is already visible when SetInfo runs, so if SetInfo turns the id down, it stays open
// with the contents it had.
void ModalAllyMinionInfoManager::OpenModal(int id) {
    text::DialogRoot(object()).SetActive(true);
    SetInfo(id);
    shell::AudioManager::Play(data::SFXKeyEnumData::PopupOpen);
}

void ModalAllyMinionInfoManager::OnCloseModal() {
    text::DialogRoot(object()).SetActive(false);
    shell::AudioManager::Play(data::SFXKeyEnumData::PopupClose);
}

namespace {

// Joins the two ends that DamageSpan gives for a damage and a spread rate: ends printed as 7 and
// 13 read "7 - 13".
std::string Span(double d, double rate) {
    auto [lo, hi] = DamageSpan(d, rate);
    return fmt::format("{} - {}", GeneralNumber(lo), GeneralNumber(hi));
}

} // namespace

void ModalAllyMinionInfoManager::SetInfo(int id) {
    const auto& stats = GlobalState::savedSlot->AllyMinion()->statDic;
    // The id needs both a saved record and a row in the unit table. With 30 rows, id 29 passes if
    // it has a record and id 30 is refused. These tests must stay ahead of the lookups below,
    // which index by the same id.
    if (!stats.ContainsKey(id) || !GlobalState::unitAllyMinionsDatas ||
        id >= static_cast<int>(GlobalState::unitAllyMinionsDatas->size()))
        return;
    const auto& unit = data::RowAt(GlobalState::unitAllyMinionsDatas, id, "UnitAllyMinion");
    const auto& stat = stats[id];
    const auto& attRows = data::RowsOf(GlobalState::unitAllyMinionStat_ATTDatas, "UnitAllyMinionStat_ATT");
    const auto& att = attRows[static_cast<size_t>(stat.attID)];
    const auto& hp = data::RowAt(GlobalState::unitAllyMinionStat_HPDatas, stat.hpID, "UnitAllyMinionStat_HP");
    // The unit's level is the lower of its two sides, except that attack at its maximum no longer
    // holds it back. Attack 5 with HP 3 gives 3, and attack 4 with HP 7 gives 4; attack at a
    // maximum of 10 with HP 12 gives 12.
    const int level = att.Lv == stat.attMaxLv || att.Lv >= hp.Lv ? hp.Lv : att.Lv;

    title->SetText(text::Unit(unit.NameID));
    // The level is padded to two digits to form the sprite name: level 7 asks for
    // min_grade_mark_07 and level 12 for min_grade_mark_12.
    text::SetSpriteOr(rankImg.Get(), fmt::format("min_grade_mark_{:02d}", level));
    text::SetUnitPicture(unitImg.Get(), unit.ImgName);
    unitInfoText->SetText(text::Desc(unit.DescriptionID) + "\n");
    unitCntLabel->SetText(text::Label(0));
    // One troop, two troops: the unit's count takes the word's singular or plural row.
    unitCnt->SetText(std::to_string(unit.AllyMinionCount) + text::Gui(unit.AllyMinionCount == 1 ? 403 : 34));
    fdCntLabel->SetText(text::Label(1));
    fdCnt->SetText(GeneralNumber(unit.FP));
    lvCntLabel->SetText(text::Label(21));
    lvCnt->SetText(std::to_string(level));
    lvHelp->SetText(text::Gui(35));
    attLabel->SetText(text::Label(22));
    attCnt->SetText(fmt::format("{}/{}", att.Lv, stat.attMaxLv));
    // The maximum differs between units and the dialog is reused, so it is set again before the
    // value.
    attSlider->max = static_cast<float>(stat.attMaxLv),
    attSlider->SetValue(static_cast<float>(att.Lv), false);
    hpLabel->SetText(text::Label(23));
    hpCnt->SetText(fmt::format("{}/{}", hp.Lv, stat.hpMaxLv));
    hpSlider->max = static_cast<float>(stat.hpMaxLv), hpSlider->SetValue(static_cast<float>(hp.Lv), false);
    hpStat->SetText("HP : " + GeneralNumber(hp.HP));

    bulletTitle->SetText(text::Label(2));
    // One text with three lines, which must stay in the order of the three values written by
    // weapon below: damage range, cool time and sight range.
    const std::string statCaption = text::Label(2) + "\n" + text::Label(5) + "\n" + text::Label(24);
    // Fills one weapon block and is used for both weapons. The damage, sight and widgets are
    // passed in, while the cool time is taken from the captured unit row, so both blocks show the
    // same one.
    auto weapon = [&](int projectileId, double damage, float sightMin, float sightMax,
                      engine::ui::Text& label, int labelId, engine::ui::Text& name, engine::ui::Image& icon,
                      engine::ui::Text& statLabel, engine::ui::Text& statText, engine::ui::Text& desc) {
        const auto& p =
            data::RowAt(GlobalState::unitProjectileDatas, projectileId, "frame/body/UnitProjectile");
        label.SetText(text::Label(labelId));
        name.SetText(text::Type(p.NameID));
        text::SetSpriteOr(&icon, p.ImgName);
        statLabel.SetText(statCaption);
        // A projectile of type None means there is no weapon to describe. Damage and sight then
        // read "0" and the description is emptied, so nothing from a unit shown earlier remains;
        // the name, icon and cool time are still written.
        const bool real = p.ProjectileType != data::ProjectileTypeEnumData::None;
        statText.SetText(fmt::format(
            "{}\n{}s\n{}", real ? Span(damage, 0.3) : "0", GeneralNumber(unit.AttCoolTime),
            real ? fmt::format("{} - {}", GeneralNumber(sightMin), GeneralNumber(sightMax)) : "0"));
        desc.SetText(real ? text::Desc(p.DescriptionID) : "");
    };
    // Damage comes from the attack row of the saved level and sight from the unit row, so raising
    // attack changes the damage line and leaves the range alone.
    weapon(unit.MainProjectileID, att.MainProjDamage, unit.MainProjSightMin, unit.MainProjSightMax,
           *mainLabel, 3, *mainName, *mainIcon, *mainStatLabel, *mainStat, *mainDesc);
    weapon(unit.SubProjectileID, att.SubProjDamage, unit.SubProjSightMin, unit.SubProjSightMax, *subLabel, 4,
           *subName, *subIcon, *subStatLabel, *subStat, *subDesc);

    const auto& extra =
        data::RowAt(GlobalState::unitExtraSkillDatas, unit.ExtraSkillID1, "frame/body/UnitExtraSkill");
    extraLabel->SetText(text::Label(6));
    extraName->SetText(text::Type(extra.TypeID));
    text::SetSpriteOr(extraIcon.Get(), extra.ImgName);
    extraDesc->SetText(text::Desc(extra.DescriptionID));
    // For type None the text is set to empty instead of being skipped, because the dialog may
    // still hold the previous unit's.
    extraStat->SetText(extra.ExtraSkillType != data::ExtraSkillTypeEnumData::None
                           ? text::Desc(extra.DetailDescriptionID)
                           : "");

    const auto& debuff = data::RowAt(GlobalState::unitDebuffDatas, unit.DebuffID, "frame/body/UnitDebuff");
    debuffLabel->SetText(text::Label(7));
    debuffName->SetText(text::Type(debuff.NameID));
    text::SetSpriteOr(debuffIcon.Get(), debuff.ImgName);
    debuffDesc->SetText(text::Desc(debuff.DescriptionID));
    // The repeat count has a caption of its own; label 1 is the food cost's.
    debuffStatLabel->SetText(text::Label(8) + "\n" + text::Label(9) + "\n" + text::Label(10));
    // The values follow the caption order: damage, duration, repeat count. The damage is on the
    // attack row and so changes with the attack level, while its spread is the debuff row's own
    // Deviance, where weapons use a fixed 0.3. Type None replaces just the damage with "0"; the
    // other two lines still come from the row.
    debuffStat->SetText(fmt::format(
        "{}\n{}s\n{}",
        debuff.DebuffType == data::DebuffTypeEnumData::None ? "0" : Span(att.DebuffDamage, debuff.Deviance),
        GeneralNumber(debuff.DebuffTime), debuff.RepeatCount));

    // Armor and hand signal have no stat text of their own, so a caption, name, icon and
    // description are all that must be rewritten for each unit.
    const auto& armor =
        data::RowAt(GlobalState::unitArmorTypeDatas, unit.ArmorTypeID, "frame/body/UnitArmorType");
    armorLabel->SetText(text::Label(11));
    armorName->SetText(text::Type(armor.NameID));
    text::SetSpriteOr(armorIcon.Get(), armor.ImgName);
    armorDesc->SetText(text::Desc(armor.DescriptionID));
    const auto& signal =
        data::RowAt(GlobalState::unitHandSignalsDatas, unit.HandSignalID, "frame/body/UnitHandSignal");
    signalLabel->SetText(text::Label(12));
    signalName->SetText(text::Type(signal.TypeID));
    text::SetSpriteOr(signalIcon.Get(), signal.ImgName);
    signalDesc->SetText(text::Desc(signal.DescriptionID));
}

} // namespace upgrades
