/*
 * Fills the skill card from the skill, debuff and extra-skill tables and from the texts currently
 * standing in the skill tab's stat rows. Awake gathers the card's text fields once by object name,
 * and SetSKillInfo then walks that list and writes a value into each. Awake therefore has to run
 * before SetSKillInfo, or there is nothing to write to. The tab's rows must already show the same
 * skill, because the attack and training figures are copied from them and not looked up by id.
 */
#include "upgrades/commander/ModalSkillInfoManager.h"

#include "data/EnumInfo.h"
#include "data/GlobalState.h"
#include "shell/audio/AudioManager.h"
#include "upgrades/UpgradeText.h"
#include "upgrades/commander/CommanderSkillUpgradeManager.h"
#include "upgrades/commander/CommanderUpgadeUnitManager.h"
#include "upgrades/commander/StatRow.h"

#include <array>

namespace upgrades {

using data::GlobalState;

void ModalSkillInfoManager::Describe(engine::Type<ModalSkillInfoManager>& type) {
    using M = ModalSkillInfoManager;
    type.Child("titleText", &M::titleText, "frame/ribbon/txt");
    type.Child("txtBtnOk", &M::txtBtnOk, "frame/body/btnOK");
    type.Child("imageObj", &M::imageObj, "frame/body/Card/img");
    type.Child("scroll", &M::scroll, "frame/body/Scroll");
    type.Child("textHolder", &M::textHolder, "frame/body/Scroll/Content");
    type.Child("debuffImage", &M::debuffImage, "frame/body/Scroll/Content/Special/icon");
    type.Child("extraImage", &M::extraImage, "frame/body/Scroll/Content/Support/icon");
    type.Operation("OnCloseModal", &M::OnCloseModal);
}

namespace {

// clang-format off
constexpr std::array<std::pair<const char*, ModalSkillInfoManager::TextType>, 9> kTextNames{{
    {"Description", ModalSkillInfoManager::TextType::Description},
    {"AttackName", ModalSkillInfoManager::TextType::AttackName},
    {"AttackValue", ModalSkillInfoManager::TextType::AttackValue},
    {"TrainName", ModalSkillInfoManager::TextType::TrainName},
    {"TrainValue", ModalSkillInfoManager::TextType::TrainValue},
    {"SpecialAbilityTitle", ModalSkillInfoManager::TextType::SpecialAbilityTitle},
    {"SpecialAbilityDescription", ModalSkillInfoManager::TextType::SpecialAbilityDescription},
    {"SupportAbilityTitle", ModalSkillInfoManager::TextType::SupportAbilityTitle},
    {"SupportAbilityDescription", ModalSkillInfoManager::TextType::SupportAbilityDescription},
}};
// clang-format on

void Collect(engine::Object& at, std::vector<ModalSkillInfoManager::SkillInfoText>& out) {
    // Walks the tree depth first; the starting object itself is not tested. A child with a known
    // name but no Text component is passed over, and two children of one name are both added, so
    // both get the same value.
    for (const auto& child : at.Children()) {
        for (const auto& [name, kind] : kTextNames)
            if (child->Name() == name)
                if (auto* t = child->Get<engine::ui::Text>()) out.push_back({kind, t});
        // Descends into matched children too, so a text nested under another text is still found.
        Collect(*child, out);
    }
}

// The unit a stat line of the skill tab carries, as the card writes it after the value.
std::string UnitOf(const StatRow& row) {
    // The unit is read from the active flags that StatRow::Set leaves on the row. Seconds are
    // tested first and win if both are on.
    if (row.seconds && row.seconds->ActiveSelf()) return "<size=20> /s</size>";
    if (row.percent && row.percent->ActiveSelf()) return "<size=20> %</size>";
    return "";
}

// A missing row and a missing text both come back as an empty string, which the callers below
// treat as "no such line".
std::string NameOf(const engine::Ref<StatRow>& row) {
    return row && row->name ? row->name->text : std::string();
}

std::string ValueOf(const engine::Ref<StatRow>& row) {
    return row && row->currLvStat ? row->currLvStat->text : std::string();
}

} // namespace

void ModalSkillInfoManager::Awake() {
    // Clearing first keeps a repeated Awake from listing the same texts twice.
    skillInfoTexts.clear();
    if (textHolder) Collect(*textHolder, skillInfoTexts);
}

void ModalSkillInfoManager::OnEnable() {
    if (CommanderUpgadeUnitManager::instance) CommanderUpgadeUnitManager::instance->PlayerHide(false);
}

void ModalSkillInfoManager::OnDisable() {
    if (CommanderUpgadeUnitManager::instance) CommanderUpgadeUnitManager::instance->PlayerShow(true);
}

void ModalSkillInfoManager::SetSKillInfo(int id) {
    // Resets the scroll position, so the one left by the previous skill does not carry over to
    // this card.
    if (scroll) scroll->SetVerticalPosition(1);
    const auto& skill = data::RowAt(GlobalState::unitCommanderSkillDatas, id, "UnitCommanderSkill");
    using Skill = data::SkillTypeEnumData;
    // The precision shot carries no debuff of its own, whatever its row says.
    const auto& debuff =
        data::RowAt(GlobalState::unitDebuffDatas,
                    skill.SkillType == Skill::PrecisionShot ? 0 : skill.DebuffID, "UnitDebuff");
    const auto& extra = data::RowAt(GlobalState::unitExtraSkillDatas, skill.ExtraSkillID1, "UnitExtraSkill");
    text::Write(txtBtnOk, text::Gui(0));
    std::string card = skill.ImgName;
    // Swaps the prefix only at the start of the name: "ig_shot" gives "cmd_shot_On" with
    // "ig_shot_On" as the second choice. A name without the prefix yields the same sprite name
    // twice.
    if (card.rfind("ig_", 0) == 0) card.replace(0, 3, "cmd_");
    text::SetSpriteOr(imageObj.Get(), card + "_On", skill.ImgName + "_On");
    text::Write(titleText, text::Type(skill.NameID));

    // Without a tab the four attack and training cases break early with an empty value, so their
    // texts are blanked and keep no figures from the last skill.
    auto* tab = CommanderSkillUpgradeManager::instance.Get();
    // GritEndure leaves out the second attack line in both the name and the value column, so the
    // two columns keep matching line counts.
    const bool grit = skill.SkillType == Skill::GritEndure;
    for (auto& entry : skillInfoTexts) {
        std::string value;
        switch (entry.type) {
        case TextType::Description:
            value = text::Desc(skill.DetailDescriptionID);
            break;
        case TextType::AttackName:
            if (!tab) break;
            value = NameOf(tab->attackStatRow1);
            // The name test has to come first: a non-empty name proves that the row exists before
            // its object is asked for. The active test leaves out a row that still holds text from
            // another skill but is hidden.
            if (!grit && !NameOf(tab->attackStatRow2).empty() && tab->attackStatRow2->object().ActiveSelf())
                value += "\n" + NameOf(tab->attackStatRow2);
            break;
        case TextType::AttackValue:
            if (!tab) break;
            value = ValueOf(tab->attackStatRow1) + UnitOf(*tab->attackStatRow1);
            if (!grit && !ValueOf(tab->attackStatRow2).empty() && tab->attackStatRow2->object().ActiveSelf())
                value += "\n" + ValueOf(tab->attackStatRow2) + UnitOf(*tab->attackStatRow2);
            break;
        case TextType::TrainName:
            if (!tab) break;
            value = NameOf(tab->trainStatRow1);
            if (!NameOf(tab->trainStatRow2).empty()) value += "\n" + NameOf(tab->trainStatRow2);
            break;
        case TextType::TrainValue:
            if (!tab) break;
            value = ValueOf(tab->trainStatRow1);
            // The seconds unit of the second training line is fixed here and not read from the
            // row's flags through UnitOf.
            if (!ValueOf(tab->trainStatRow2).empty())
                value += "\n" + ValueOf(tab->trainStatRow2) + "<size=20> /s</size>";
            break;
        case TextType::SpecialAbilityTitle:
            value = text::Label(7) + "  <color=#DCB22A>" + text::Type(debuff.NameID) + "</color>";
            // The icon is set along with its title, so it changes only if a SpecialAbilityTitle
            // text was collected; the support icon below depends on its own title in the same way.
            text::SetSpriteOr(debuffImage.Get(), debuff.ImgName);
            break;
        case TextType::SpecialAbilityDescription:
            value = text::Desc(debuff.DescriptionID);
            break;
        case TextType::SupportAbilityTitle:
            value = text::Label(6) + "  <color=#DCB22A>" + text::Type(extra.TypeID) + "</color>";
            text::SetSpriteOr(extraImage.Get(), extra.ImgName);
            break;
        case TextType::SupportAbilityDescription:
            value = text::Desc(extra.DescriptionID);
            break;
        case TextType::None:
            // Continue skips the write below, where a break would blank the text. Collect never
            // produces this kind, as kTextNames has no entry for it.
            continue;
        }
        // Collect adds an entry only after it has found the Text, hence no null test here.
        entry.infoText->SetText(value);
    }
    // The opening sound belongs to filling the card, so calling this again for another skill plays
    // it again.
    shell::AudioManager::Play(data::SFXKeyEnumData::PopupOpen);
}

void ModalSkillInfoManager::OnCloseModal() {
    // The commander's units are not brought back here; that call sits in OnDisable.
    text::DialogRoot(object()).SetActive(false);
    shell::AudioManager::Play(data::SFXKeyEnumData::PopupClose);
}

} // namespace upgrades
