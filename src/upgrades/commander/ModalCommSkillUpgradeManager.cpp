/*
 * Runs the forge dialog from opening to outcome. OnOpenModal stores the skill and mode in statics;
 * OpenModal collects the chance labels, lights the one for the current level and loads the row
 * that prices the next. OnChangeGiftCnt moves the lit label without touching the save. TryUpgrade
 * reads the chance there, takes payment, returns the light to its level and then judges the roll.
 * SetUpgradeResult switches between the standby, success and fail arrangements. The label list,
 * idxPercentYellow_ and paidGiftCnt must stay in step, since the lit label is both the display and
 * the source of the chance.
 */
#include "upgrades/commander/ModalCommSkillUpgradeManager.h"

#include "common/ShortMessage.h"
#include "common/VexilUtil.h"
#include "data/GlobalState.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/StaticInstance.h"
#include "save/Commander.h"
#include "save/Inventory.h"
#include "save/SavedSlot.h"
#include "shell/analytics/AnalyticsManager.h"
#include "shell/audio/AudioManager.h"
#include "shell/modals/ModalManager.h"
#include "upgrades/ItemModalLink.h"
#include "upgrades/UpgradeItemSlot.h"
#include "upgrades/UpgradeText.h"
#include "upgrades/allies/AllyLevelRules.h"
#include "upgrades/commander/CommanderSkillUpgradeManager.h"
#include "upgrades/commander/CommanderUpgadeUnitManager.h"
#include "upgrades/commander/ForgeRules.h"
#include "upgrades/commander/SkillLevelRows.h"
#include "upgrades/commander/StatRow.h"

#include <fmt/format.h>

namespace upgrades {

using data::GlobalState;

void ModalCommSkillUpgradeManager::Describe(engine::Type<ModalCommSkillUpgradeManager>& type) {
    using M = ModalCommSkillUpgradeManager;
    // These paths must match the scene's object names. OpenModal uses the bound texts and
    // containers without a null check, so renaming an object in the scene means changing its path
    // here too.
    type.Child("txtTitle", &M::txtTitle, "frame/ribbon/txt");
    type.Child("statRow1", &M::statRow1, "frame/body/Info/Stat1");
    type.Child("statRow2", &M::statRow2, "frame/body/Info/Stat2");
    type.Child("sliderSkillLvStatus", &M::sliderSkillLvStatus, "frame/body/Info/LvBar");
    type.Child("txtSkillLvStatus", &M::txtSkillLvStatus, "frame/body/Info/LvBar/txt");
    type.Child("txtUpgradeGold", &M::txtUpgradeGold, "frame/body/Bottom/Gold/txt");
    type.Child("txtUpgradeBtn", &M::txtUpgradeBtn, "frame/body/Bottom/BtnForge");
    type.Child("itemSlot1", &M::itemSlot1, "frame/body/Info/Items/Item1");
    type.Child("itemSlot2", &M::itemSlot2, "frame/body/Info/Items/Item2");
    type.Child("standbyRoot", &M::standbyRoot, "frame/body/Forge/Standby");
    type.Child("successRoot", &M::successRoot, "frame/body/Forge/Success");
    type.Child("failRoot", &M::failRoot, "frame/body/Forge/Fail");
    type.Child("inforBox", &M::inforBox, "frame/body/Chance/Labels");
    type.Child("percentTxt", &M::percentTxt, "frame/body/Chance/Big");
    type.Child("txtChanceCaption", &M::txtChanceCaption, "frame/body/Chance/Caption");
    type.Child("giftArea", &M::giftArea, "frame/body/Forge/Gifts");
    type.Child("goGift", &M::goGift, "frame/body/GiftBox");
    type.Child("txtGiftCnt", &M::txtGiftCnt, "frame/body/GiftBox/Count");
    type.Child("giftIcon", &M::giftIcon, "frame/body/GiftBox/icon");
    type.Operation("OnSkillUpgrade", &M::OnSkillUpgrade);
    type.Operation("OnChangeGiftCnt", &M::OnChangeGiftCnt);
    type.Operation("OnTouchMixBtn", &M::OnTouchMixBtn);
    type.Operation("OnCloseSubModal", &M::OnCloseSubModal);
    type.Operation("OnCloseModal", &M::OnCloseModal);
    type.Operation("ApplyGiftCnt", &M::ApplyGiftCnt);
}

namespace {

// Dereferences both the slot and its inventory unchecked, so a save must be loaded before the
// forge reads stock or gold.
save::Inventory& Inv() {
    return *GlobalState::savedSlot->Inventory();
}

// Gathers the parts of one arrangement by name below its root. A part that is not found stays null
// instead of failing, which is why later code tests the engineer's animator, the roots and the
// panels before using them.
ModalCommSkillUpgradeManager::TechObjects Arrangement(engine::Object* root) {
    ModalCommSkillUpgradeManager::TechObjects t;
    t.root = root;
    if (!root) return t;
    t.engineerAnim = root->Find("engineer") ? root->Find("engineer")->Get<engine::Animator>() : nullptr;
    if (engine::Object* panel = root->Find("Result")) {
        t.modalRoot = panel;
        auto text = [&](const char* path) -> engine::ui::Text* {
            engine::Object* o = panel->Find(path);
            return o ? o->Get<engine::ui::Text>() : nullptr;
        };
        t.modalTitle = text("Title");
        t.modalArticle = text("Article");
        t.modalBtnTxt = text("BtnOK");
    }
    return t;
}

// The chance the next attempt stands at is lit; the others stay plain.
void SetChanceLook(engine::ui::Text* label, bool lit) {
    if (label) engine::SceneLoader::ApplyStyle(*label, lit ? "forgeChanceLit" : "forgeChance");
}

} // namespace

void ModalCommSkillUpgradeManager::OnOpenModal(int skill, bool train) {
    if (!shell::ModalManager::instance) return;
    bool isAlreadyAdded = false;
    engine::Object* dialog = shell::ModalManager::instance->InitModal(
        train ? shell::Modal::CommTrainUpgrade : shell::Modal::CommAttackUpgrade, isAlreadyAdded);
    skillID = skill;
    isTrain = train;
    // A dialog that was already there is opened directly. A new one opens from its own Start,
    // which reads the skillID stored just above.
    if (dialog && isAlreadyAdded)
        if (auto* m = dialog->Get<ModalCommSkillUpgradeManager>()) m->OpenModal(skill);
}

void ModalCommSkillUpgradeManager::Awake() {
    engine::ClaimInstance(instance, this);
    standby = Arrangement(standbyRoot.Get());
    success = Arrangement(successRoot.Get());
    fail = Arrangement(failRoot.Get());
    // Points at one of this component's own three arrangements and owns nothing; SetUpgradeResult
    // moves it between them.
    represent = &standby;
}

void ModalCommSkillUpgradeManager::OnDestroy() {
    engine::ReleaseInstance(instance, this);
}

void ModalCommSkillUpgradeManager::Start() {
    started_ = true;
    OpenModal(skillID);
}

int ModalCommSkillUpgradeManager::GiftItemId() const {
    return isTrain ? GlobalState::catFoodItemId : GlobalState::puddingItemId;
}

// Reads the saved stock, where a missing key counts as none. Gifts that are placed but not yet
// paid are still included in this number.
int ModalCommSkillUpgradeManager::HeldGifts() const {
    const auto& gifts = Inv().items.comItemGtCount;
    return gifts.ContainsKey(GiftItemId()) ? gifts[GiftItemId()] : 0;
}

void ModalCommSkillUpgradeManager::OpenModal(int skill) {
    txtTitle->SetText(text::Gui(isTrain ? 300 : 301));
    txtUpgradeBtn->SetText(text::Label(29));
    txtChanceCaption->SetText(text::Label(147));
    SetUpgradeResult(UpgradeResultEnum::STANDBY);

    probabilityTexts.clear();
    for (const auto& child : inforBox->Children()) {
        // Only children with "lv" in their name are chance labels. Their order in the scene
        // becomes their index, so it has to follow the levels for ForgeHighlightForLevel to pick
        // the right one.
        if (child->Name().find("lv") == std::string::npos) continue;
        auto* label = child->Get<engine::ui::Text>();
        if (!label) label = child->GetInChildren<engine::ui::Text>(true);
        SetChanceLook(label, false);
        probabilityTexts.push_back(label);
    }
    const int n = LabelCount();

    const auto& info = GlobalState::savedSlot->Commander()->skillInfo[skill];
    const int lv = isTrain ? info.trainLv : info.attackLv;
    // Must be known before SetSkillLv and SetSkillLvData run, as the first prints it and the
    // second compares the level with it.
    maxLv = isTrain ? info.trainMaxLv : info.attackMaxLv;
    // SetSkillLv skips a value equal to the stored one. An impossible level forces a redraw when
    // another skill opens at the same level with a different maximum.
    skillLv_ = -1;
    SetSkillLv(lv);
    // The result is used as an index without a check, so the level has to lie between 1 and the
    // label count plus one.
    idxPercentYellow_ = ForgeHighlightForLevel(lv, n);
    SetChanceLook(probabilityTexts[static_cast<size_t>(idxPercentYellow_)].Get(), true);
    // Fills item1Id and item2Id, so it has to come before SetItemInfo, which shows them.
    SetSkillLvData(skill, lv);
    SetItemInfo();
    percentTxt->SetText(probabilityTexts[static_cast<size_t>(idxPercentYellow_)]->text + "%");

    // The gift places and the stock show the gift this forge takes: pudding or cat food.
    const std::string giftSprite =
        data::RowAt(GlobalState::itemItemInfoDatas, GiftItemId(), "ItemItemInfo").FileName;
    text::SetSpriteOr(giftIcon.Get(), giftSprite, "common/gift");
    giftItemAreas.clear();
    for (const auto& child : giftArea->Children()) {
        child->SetActive(false);
        text::SetSpriteOr(child->Get<engine::ui::Image>(), giftSprite, "common/gift");
        // The position in this list is the order of placing: the first gift placed lights up entry
        // 0.
        giftItemAreas.push_back(child.get());
    }
    paidGiftCnt = 0;
    currGiftCnt = HeldGifts();
    txtGiftCnt->SetText("x" + std::to_string(currGiftCnt));
    goGift->SetActive(currGiftCnt > 0);
    txtUpgradeGold->SetText(std::to_string(isTrain ? (trainSkillLvData ? trainSkillLvData->Gold : 0)
                                                   : (attackSkillLvData ? attackSkillLvData->Gold : 0)));
    SetStat();
    text::DialogRoot(object()).SetActive(true);
    shell::AudioManager::Play(data::SFXKeyEnumData::PopupOpen);
}

void ModalCommSkillUpgradeManager::SetSkillLv(int value) {
    if (value == skillLv_) return;
    skillLv_ = value;
    if (sliderSkillLvStatus) {
        sliderSkillLvStatus->max = static_cast<float>(maxLv);
        sliderSkillLvStatus->SetValue(static_cast<float>(value), false);
    }
    txtSkillLvStatus->SetText(fmt::format("{}/{}", value, maxLv));
}

void ModalCommSkillUpgradeManager::SetSkillLvData(int skill, int lv) {
    if (lv == maxLv) return;
    if (isTrain) {
        // The price of an attempt is in the row of the level it leads to: at level 3 the row for
        // level 4 is loaded. The item ids change only when such a row exists.
        trainSkillLvData = TrainRow(skill, lv + 1);
        if (trainSkillLvData) item1Id = trainSkillLvData->Item1ID, item2Id = trainSkillLvData->Item2ID;
    } else {
        attackSkillLvData = AttackRow(skill, lv + 1);
        if (attackSkillLvData) item1Id = attackSkillLvData->Item1ID, item2Id = attackSkillLvData->Item2ID;
    }
    // The attack and training dialogs share this class and its statics, so the instance moves to
    // the dialog that last loaded a row. The callback in OnTouchMixBtn then refreshes that one.
    instance = this;
}

void ModalCommSkillUpgradeManager::SetItemInfo() {
    // A negative id means that no item has been loaded, and the slot is left untouched.
    if (item1Id >= 0) itemSlot1->SetItem(item1Id);
    if (item2Id >= 0) itemSlot2->SetItem(item2Id);
    if (CommanderSkillUpgradeManager::instance)
        CommanderSkillUpgradeManager::instance->SetSelectedIdx(skillID);
}

void ModalCommSkillUpgradeManager::SetStat() {
    const int n = LabelCount();
    // One level above the label count is the end: with 5 labels that is level 6, where the column
    // for the next level stays empty.
    const bool atEnd = skillLv_ == n + 1;
    if (isTrain) {
        auto cur = TrainRow(skillID, skillLv_), next = TrainRow(skillID, skillLv_ + 1);
        const std::string nm = atEnd || !next ? "" : std::to_string(next->Mana);
        const std::string nc = atEnd || !next ? "" : GeneralNumber(next->CoolTime);
        statRow1->Set(text::Label(15), cur ? std::to_string(cur->Mana) : "0", nm, false, false);
        statRow2->Set(text::Label(5), cur ? GeneralNumber(cur->CoolTime) : "0", nc, false, true);
        statRow2->object().SetActive(true);
        return;
    }
    const auto& skill =
        data::RowAt(GlobalState::unitCommanderSkillDatas, skillID, "frame/body/UnitCommanderSkill");
    auto cur = AttackRow(skillID, skillLv_), next = AttackRow(skillID, skillLv_ + 1);
    // Shows one statistic now and after the upgrade. The skill's own row chooses which statistic
    // and label are used, so attack skills can differ in what the two rows show.
    auto fill = [&](StatRow& row, data::AttackStatEnumData kind, int label) {
        const std::string c = cur ? GeneralNumber(AttackStatValue(*cur, kind)) : "0";
        const std::string nx = atEnd || !next ? "" : GeneralNumber(AttackStatValue(*next, kind));
        row.Set(text::Label(label), c, nx, kind == data::AttackStatEnumData::Accuracy,
                kind == data::AttackStatEnumData::Duration);
    };
    fill(*statRow1, skill.AttackStat1, skill.AttackStat1LabelID);
    statRow2->object().SetActive(skill.AttackStat2 != data::AttackStatEnumData::None);
    if (skill.AttackStat2 != data::AttackStatEnumData::None)
        fill(*statRow2, skill.AttackStat2, skill.AttackStat2LabelID);
}

void ModalCommSkillUpgradeManager::ResetLabel(int index) {
    // Callers pass a neighbour of the lit index, which may fall just outside the list: below zero
    // is taken as the first label, and past the end nothing is done.
    if (index < 0) index = 0;
    if (index < LabelCount()) SetChanceLook(probabilityTexts[static_cast<size_t>(index)].Get(), false);
}

void ModalCommSkillUpgradeManager::SetIdxPercentYellow(int value) {
    // An index out of range is logged and dropped, leaving the light and the chance as they were.
    if (value < 0 || value > LabelCount() - 1) {
        common::VexilUtil::DebugLog(fmt::format("IdxPercentYellow: 안대 {0}", value));
        return;
    }
    // Only the neighbour on the side the light came from is cleared, so the index may move by just
    // one step per call: from 3 to 2 clears 3, from 2 to 3 clears 2. Clearing comes before
    // lighting because a repeated index 0 would clear itself through ResetLabel(-1).
    ResetLabel(value < idxPercentYellow_ ? value + 1 : value - 1);
    idxPercentYellow_ = value;
    SetChanceLook(probabilityTexts[static_cast<size_t>(value)].Get(), true);
    percentTxt->SetText(probabilityTexts[static_cast<size_t>(value)]->text + "%");
}

void ModalCommSkillUpgradeManager::OnChangeGiftCnt(std::string inOrOut) {
    for (auto& c : inOrOut)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The count comes from the printed text and not from the save, because placed gifts are taken
    // off the display at once but off the stock only by an attempt. The text must therefore keep
    // its form: "x12" is read as 12.
    std::string shown = txtGiftCnt->text;
    int c = std::atoi(shown.c_str() + (shown.rfind('x', 0) == 0 ? 1 : 0));
    const int n = LabelCount();
    int param = 0;
    if (inOrOut == "in") {
        const int refusal = ForgeGiftInRefusal(paidGiftCnt, c, idxPercentYellow_, skillLv_, n, isTrain);
        if (refusal >= 0) {
            text::ShortMessage(refusal);
            return;
        }
        paidGiftCnt += 1;
        c -= 1;
        // A gift beyond the last place still counts and still moves the chance; it just has no
        // picture.
        if (paidGiftCnt - 1 < static_cast<int>(giftItemAreas.size())) {
            auto& place = giftItemAreas[static_cast<size_t>(paidGiftCnt - 1)];
            place->SetActive(true);
            if (auto* a = place->Get<engine::Animator>()) a->SetBool("isIn", true);
        }
        SetIdxPercentYellow(idxPercentYellow_ - 1);
        param = 1;
    } else {
        const int refusal = ForgeGiftOutRefusal(paidGiftCnt, idxPercentYellow_);
        if (refusal >= 0) {
            text::ShortMessage(refusal);
            return;
        }
        // Here paidGiftCnt still includes the gift being returned, so paidGiftCnt - 1 below is the
        // place filled last. Lowering the count earlier would empty the wrong place.
        SetIdxPercentYellow(idxPercentYellow_ + 1);
        if (paidGiftCnt - 1 < static_cast<int>(giftItemAreas.size())) {
            auto& place = giftItemAreas[static_cast<size_t>(paidGiftCnt - 1)];
            if (auto* a = place->Get<engine::Animator>()) a->SetBool("isIn", false);
            place->SetActive(false);
        }
        paidGiftCnt -= 1;
        c += 1;
        param = -1;
    }
    if (represent && represent->engineerAnim)
        represent->engineerAnim->SetInteger(isTrain ? "catfoodstatus" : "puddingstatus", param);
    txtGiftCnt->SetText("x" + std::to_string(c));
    goGift->SetActive(c > 0);
    shell::AudioManager::Play(data::SFXKeyEnumData::OK);
}

void ModalCommSkillUpgradeManager::OnSkillUpgrade() {
    // The game's own source, so that a seeded run forges the same way every time.
    TryUpgrade(engine::Random::Range(0, 100));
}

// Refusals for the top level, missing items and missing gold all return before anything is
// changed. From the payment on, the attempt always runs to a success or a failure.
void ModalCommSkillUpgradeManager::TryUpgrade(int roll) {
    const int n = LabelCount();
    const int lv = skillLv_;
    if (lv == n + 1) {
        text::ShortMessage(common::Message::AtMaxLevel);
        return;
    }
    auto& items = Inv().items;
    // Training takes its first item from comItemFdCount and attack from comItemToCount; the second
    // item comes from comItemSkCount in both modes.
    auto& first = isTrain ? items.comItemFdCount : items.comItemToCount;
    auto held = [](const save::Inventory::Counts& counts, int id) {
        return counts.ContainsKey(id) ? counts[id] : 0;
    };
    const int gold = isTrain ? (trainSkillLvData ? trainSkillLvData->Gold : 0)
                             : (attackSkillLvData ? attackSkillLvData->Gold : 0);
    if (held(first, item1Id) < 1 || held(items.comItemSkCount, item2Id) < 1) {
        text::ShortMessage(common::Message::MissingIngredients);
        return;
    }
    auto& wallet = Inv().wallet;
    if (wallet.GoldCnt() < gold) {
        text::ShortMessage(common::Message::NotEnoughGold);
        return;
    }
    // Read before the gifts are used up, since the loop below moves the light back. At level 5
    // with two gifts the light stands at index 2, and that label's chance counts for this attempt.
    const int chance = std::atoi(probabilityTexts[static_cast<size_t>(idxPercentYellow_)]->text.c_str());

    // Paid whatever the outcome: the gifts, the gold and one of each item.
    if (paidGiftCnt > 0) items.comItemGtCount.Set(GiftItemId(), HeldGifts() - paidGiftCnt);
    wallet.SetGoldCnt(wallet.GoldCnt() - gold);
    // Takes the light back one label for each gift, so that it ends at the level's own label: two
    // gifts bring index 2 back to 4. Single steps are needed because SetIdxPercentYellow clears
    // only the neighbouring label.
    for (int i = 0; i < paidGiftCnt; ++i) {
        SetIdxPercentYellow(idxPercentYellow_ + 1);
        if (i < static_cast<int>(giftItemAreas.size()))
            giftItemAreas[static_cast<size_t>(i)]->SetActive(false);
    }
    paidGiftCnt = 0;
    first.Set(item1Id, held(first, item1Id) - 1);
    items.comItemSkCount.Set(item2Id, held(items.comItemSkCount, item2Id) - 1);
    // Shows the reduced stock while the ids still belong to the level just attempted, so the slots
    // are also right after a failure.
    SetItemInfo();
    currGiftCnt = HeldGifts();
    txtGiftCnt->SetText("x" + std::to_string(currGiftCnt));
    goGift->SetActive(currGiftCnt > 0);

    // A failure keeps the level, the price and the level's own chance; only the payment is gone.
    if (!ForgeSucceeds(roll, chance, lv)) {
        SetUpgradeResult(UpgradeResultEnum::FAIL);
        return;
    }
    // Comes before the level is raised. SetUpgradeResult closes the dialog when skillLv_ equals
    // maxLv, so raising the level first would close it on the last upgrade before the player sees
    // the success panel.
    SetUpgradeResult(UpgradeResultEnum::SUCCESS);
    // The next level uses the next label, except from the last one: with 5 labels, going from
    // level 5 to 6 stays at index 4, as ForgeHighlightForLevel would give.
    if (idxPercentYellow_ < n - 1) SetIdxPercentYellow(idxPercentYellow_ + 1);
    SetSkillLv(lv + 1);
    GlobalState::savedSlot->Commander()->UpgradeSkill(isTrain, skillID, lv + 1);
    // Loads the price of the level after the new one, which the item slots and the gold text below
    // then show.
    SetSkillLvData(skillID, lv + 1);
    SetItemInfo();
    txtUpgradeGold->SetText(std::to_string(isTrain ? (trainSkillLvData ? trainSkillLvData->Gold : 0)
                                                   : (attackSkillLvData ? attackSkillLvData->Gold : 0)));
    SetStat();
    if (shell::AnalyticsManager::instance)
        shell::AnalyticsManager::instance->OnSetCmdUpgrade(
            isTrain ? shell::AnalyticsManager::CmdUpgType::SkillTrainUpgrade
                    : shell::AnalyticsManager::CmdUpgType::SkillAttackUpgrade,
            skillID, lv + 1);
    if (CommanderSkillUpgradeManager::instance)
        CommanderSkillUpgradeManager::instance->SetSelectedIdx(skillID);
}

void ModalCommSkillUpgradeManager::SetUpgradeResult(UpgradeResultEnum value) {
    common::VexilUtil::DebugLog(fmt::format("upgradeResult: {0}", static_cast<int>(value)));
    upgradeResult_ = value;
    // Reached at the top level when the success panel is dismissed, since OnCloseSubModal sets
    // STANDBY after the level has risen. The test for a level above zero keeps a fresh dialog,
    // where both numbers are still 0, from closing itself.
    if (skillLv_ > 0 && skillLv_ == maxLv) OnCloseModal();
    if (value == UpgradeResultEnum::SUCCESS) {
        shell::AudioManager::Play(data::SFXKeyEnumData::CommanderSkillUpgradeSuccess);
        represent = &success;
    } else if (value == UpgradeResultEnum::FAIL) {
        shell::AudioManager::Play(data::SFXKeyEnumData::CommanderSkillUpgradeFail);
        represent = &fail;
    } else {
        represent = &standby;
    }
    ToggleForgeArrangement();
}

void ModalCommSkillUpgradeManager::ToggleForgeArrangement() {
    // Lights the current label again after OnCloseSubModal has cleared it. On the first opening
    // the labels are not collected yet, so there is nothing to light.
    if (LabelCount() > 0) SetIdxPercentYellow(idxPercentYellow_);
    auto show = [](engine::Ref<engine::Object>& o, bool shown) {
        if (o) o->SetActive(shown);
    };
    switch (upgradeResult_) {
    // The result panels are switched off only here, on the way back to standby; the other two
    // cases hide just the roots of the arrangements not in use.
    case UpgradeResultEnum::STANDBY:
        show(success.root, false), show(success.modalRoot, false), show(fail.root, false),
            show(fail.modalRoot, false);
        break;
    case UpgradeResultEnum::SUCCESS:
        show(standby.root, false), show(fail.root, false);
        text::Write(success.modalTitle, text::Guide(28));
        text::Write(success.modalArticle, text::Guide(isTrain ? 13 : 6));
        break;
    case UpgradeResultEnum::FAIL: {
        show(standby.root, false), show(success.root, false);
        text::Write(fail.modalTitle, text::Guide(27));
        text::Write(fail.modalArticle, text::Guide(ForgeFailArticle(isTrain, engine::Random::Range(0, 6))));
        break;
    }
    }
    if (upgradeResult_ != UpgradeResultEnum::STANDBY && represent) {
        text::Write(represent->modalBtnTxt, text::Gui(0));
        show(represent->modalRoot, true);
    }
    if (represent) show(represent->root, true);
}

void ModalCommSkillUpgradeManager::OnCloseSubModal() {
    ResetLabel(idxPercentYellow_);
    SetUpgradeResult(UpgradeResultEnum::STANDBY);
    shell::AudioManager::Play(data::SFXKeyEnumData::PopupClose);
}

void ModalCommSkillUpgradeManager::OnTouchMixBtn(int slotIdx) {
    itemId = slotIdx != 0 ? item2Id : item1Id;
    // The callback looks up the instance when it runs and captures nothing, so it does nothing if
    // the forge has been destroyed by then.
    ItemModalLink::Open(itemId, -1, true, [] {
        if (instance) instance->SetItemInfo();
    });
}

void ModalCommSkillUpgradeManager::OnCloseModal() {
    // Hides the dialog without destroying it, so OnOpenModal can later call OpenModal on the same
    // component.
    text::DialogRoot(object()).SetActive(false);
    shell::AudioManager::Play(data::SFXKeyEnumData::PopupClose);
}

void ModalCommSkillUpgradeManager::ApplyGiftCnt() {
    currGiftCnt = HeldGifts();
    txtGiftCnt->SetText("x" + std::to_string(currGiftCnt));
}

void ModalCommSkillUpgradeManager::OnEnable() {
    // Passing false suspends the figure's tab rule, which would otherwise show it again on its
    // next Update.
    if (CommanderUpgadeUnitManager::instance) CommanderUpgadeUnitManager::instance->PlayerHide(false);
}

void ModalCommSkillUpgradeManager::OnDisable() {
    // Passing true hands the figure back to its tab rule, so on the skill-select tab its Update
    // hides it again.
    if (CommanderUpgadeUnitManager::instance) CommanderUpgadeUnitManager::instance->PlayerShow(true);
    // Before Start no forge has been opened, so there are no placed gifts to drop and no lit label
    // to clear.
    if (!started_) return;
    // Placed gifts are dropped unpaid.
    for (auto& place : giftItemAreas)
        if (place) place->SetActive(false);
    // The stock was never reduced for placed gifts, so reading it again gives them back: with 5
    // held and 2 placed the text goes from x3 to x5.
    currGiftCnt = HeldGifts();
    txtGiftCnt->SetText("x" + std::to_string(currGiftCnt));
    goGift->SetActive(currGiftCnt > 0);
    ResetLabel(idxPercentYellow_);
    paidGiftCnt = 0;
    if (CommanderSkillUpgradeManager::instance)
        CommanderSkillUpgradeManager::instance->SetSelectedIdx(skillID);
}

} // namespace upgrades
