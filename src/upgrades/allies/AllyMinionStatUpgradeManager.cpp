/*
 * Runs one unit panel: it binds the child widgets, works out whether the unit's lock cover shows,
 * and turns touches into purchases on the save. An upgrade or unlock copies the unit's record out
 * of statDic, changes the copy, stores it with Set and then asks the info manager to redraw.
 * SetAllyMinionID picks the record that later touches change. Awake has to bind the sides and lock
 * marks before ids and conditions are set, because the setters skip references that are still
 * null.
 */
#include "upgrades/allies/AllyMinionStatUpgradeManager.h"

#include "common/ShortMessage.h"
#include "data/GlobalState.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/World.h"
#include "save/AllyMinion.h"
#include "save/Inventory.h"
#include "save/SavedSlot.h"
#include "shell/analytics/AnalyticsManager.h"
#include "shell/audio/AudioManager.h"
#include "inventory/ItemSlotListUtil.h"
#include "upgrades/ItemModalLink.h"
#include "upgrades/UpgradeItemSlot.h"
#include "upgrades/UpgradeText.h"
#include "upgrades/allies/AllyLevelRules.h"
#include "upgrades/allies/AllyMinionInfoManager.h"
#include "upgrades/allies/AllyMinionSlotManager.h"
#include "upgrades/allies/ModalAllyMinionActivatedManager.h"
#include "upgrades/allies/ModalAllyMinionInfoManager.h"

namespace upgrades {

using data::GlobalState;
using M = AllyMinionStatUpgradeManager;

// The widgets of the HP and ATT sides are not listed here; Awake finds them by path, since both
// sides share one layout.
void AllyMinionStatUpgradeManager::Describe(engine::Type<AllyMinionStatUpgradeManager>& type) {
    type.Child("baseOn", &M::baseOn, "BaseOn");
    type.Child("chkSelected", &M::chkSelected, "Head/Check");
    type.Child("borderActive", &M::borderActive, "Border");
    type.Child("imgGrade", &M::imgGrade, "Head/Grade");
    type.Child("txtName", &M::txtName, "Head/Name");
    type.Child("imgUnit", &M::imgUnit, "Pic/img");
    type.Field("animLvUp", &M::animLvUp);
    type.Child("mainImg", &M::mainImg, "Abilities/Main/img");
    type.Child("mainTxt", &M::mainTxt, "Abilities/Main/txt");
    type.Child("subImg", &M::subImg, "Abilities/Sub/img");
    type.Child("subTxt", &M::subTxt, "Abilities/Sub/txt");
    type.Child("debuffImg", &M::debuffImg, "Abilities/Debuff/img");
    type.Child("debuffTxt", &M::debuffTxt, "Abilities/Debuff/txt");
    type.Child("lv", &M::lv, "Level/lv");
    type.Child("bgSame", &M::bgSame, "Level/bgSame");
    type.Child("bgLeft", &M::bgLeft, "Level/bgLeft");
    type.Child("bgRight", &M::bgRight, "Level/bgRight");
    type.Child("sliderLv", &M::sliderLv, "Level/Bar");
    type.Field("txtUnitDesc", &M::txtUnitDesc);
    type.Child("attCaption", &M::attCaption, "ATT/Btn/Att");
    type.Child("healCaption", &M::healCaption, "ATT/Btn/Heal");
    type.Child("lockRoot", &M::lockRoot, "Lock");
    type.Child("needMedal", &M::needMedal, "Lock/Medal/txt");
    type.Child("needUnitName", &M::needUnitName, "Lock/Unit/name");
    type.Child("needUnitLv", &M::needUnitLv, "Lock/Unit/lv");
    type.Child("needGold", &M::needGold, "Lock/BtnActivate/Gold/txt");
    type.Operation("OnUpgradeHp", &M::OnUpgradeHp);
    type.Operation("OnUpgradeAtt", &M::OnUpgradeAtt);
    type.Operation("OnActivate", &M::OnActivate);
    type.Operation("OnTouchMixBtn", &M::OnTouchMixBtn);
    type.Operation("OnSelect", &M::OnSelect);
    type.Operation("OnOpenDetailModal", &M::OnOpenDetailModal);
}

namespace {

save::AllyMinion& Allies() {
    return *GlobalState::savedSlot->AllyMinion();
}

// Fills one side from the panel child named by root, using the same relative paths for HP and ATT.
// A missing root throws, as the side would have nothing to show, while a missing widget below it
// just leaves that reference null.
void BindSide(engine::Object& panel, const char* root, M::UpgradeProps& side) {
    engine::Object* s = panel.Find(root);
    if (!s) throw engine::Error(panel.Path() + " has no side " + root);
    auto text = [&](const char* path) -> engine::ui::Text* {
        engine::Object* o = s->Find(path);
        return o ? o->Get<engine::ui::Text>() : nullptr;
    };
    side.animInfoBar = s->Get<engine::Animator>();
    side.statLabel = text("Label");
    side.currentLv = text("Lv");
    side.currStat = text("NonMax/curr");
    side.nextStat = text("NonMax/next");
    side.maxStat = text("Max/value");
    side.upgradeGold = text("Btn/Gold/txt");
    side.nonMaxLvStats = s->Find("NonMax");
    side.maxLvStats = s->Find("Max");
    side.upgradeMaxImg = s->Find("MaxImg");
    side.btnItemSlot = s->Find("Item");
    side.upgradeItem = side.btnItemSlot ? side.btnItemSlot->Get<UpgradeItemSlot>() : nullptr;
    side.lvStatus = s->Find("Bar") ? s->Find("Bar")->Get<engine::ui::Slider>() : nullptr;
}

} // namespace

void AllyMinionStatUpgradeManager::Awake() {
    BindSide(object(), "HP", hp);
    BindSide(object(), "ATT", att);
    if (engine::Object* pic = object().Find("Pic")) animLvUp = pic->Get<engine::Animator>();
    if (engine::Object* level = object().Find("Level")) animUnitLv = level->Get<engine::Animator>();
    auto bind = [this](ActiveStatus& status, const std::string& root) {
        engine::Object* img = object().Find(root + "/img");
        status.img = img ? img->Get<engine::ui::Image>() : nullptr;
        status.locked = object().Find(root + "/locked");
        status.unlocked = object().Find(root + "/unlocked");
    };
    bind(medalStatus, "Lock/Medal");
    bind(unitStatus, "Lock/Unit");
    // This image has two uses: SetStatus styles it as a met or unmet mark, and ToggleLockObj puts
    // the required unit's sprite on it. It must be taken after unitStatus is bound.
    needUnitImg = unitStatus.img;
}

// The id is stored first because ToggleLockObj runs ValidateUnitUnlock, which reads allyMinionID_
// and not the argument.
void AllyMinionStatUpgradeManager::SetAllyMinionID(int id) {
    allyMinionID_ = id;
    ToggleLockObj(id);
}

// A negative id means the side has no item: it is stored, so OnTouchMixBtn ignores the touch, and
// the item slot keeps what it last showed.
void AllyMinionStatUpgradeManager::SetUpgradeHpItemId(int id) {
    upgradeHpItemId_ = id;
    if (id >= 0 && hp.upgradeItem) hp.upgradeItem->SetItem(id);
}

void AllyMinionStatUpgradeManager::SetUpgradeAttItemId(int id) {
    upgradeAttItemId_ = id;
    if (id >= 0 && att.upgradeItem) att.upgradeItem->SetItem(id);
}

// Each bar is optional. The maximum is written before the value, so the value is set against this
// unit's range and not that of the unit shown before.
void AllyMinionStatUpgradeManager::SetUnitTotalLvSlider(int minionLv, int attackLv, int attMaxLv, int hpLv,
                                                        int hpMaxLv) {
    if (hp.lvStatus)
        hp.lvStatus->max = static_cast<float>(hpMaxLv),
        hp.lvStatus->SetValue(static_cast<float>(hpLv), false);
    if (att.lvStatus)
        att.lvStatus->max = static_cast<float>(attMaxLv),
        att.lvStatus->SetValue(static_cast<float>(attackLv), false);
    if (sliderLv) {
        sliderLv->min = 1;
        // The unit's own bar runs from 1 to the larger side maximum: with attMaxLv 10 and hpMaxLv
        // 12 it ends at 12.
        sliderLv->max = static_cast<float>(std::max(attMaxLv, hpMaxLv));
        sliderLv->SetValue(static_cast<float>(minionLv), false);
    }
}

void AllyMinionStatUpgradeManager::SetStatus(ActiveStatus& status, bool met) {
    if (status.img) engine::SceneLoader::ApplyStyle(*status.img, met ? "unlockMarkMet" : "unlockMarkUnmet");
    text::Show(status.locked, !met);
    text::Show(status.unlocked, met);
}

void AllyMinionStatUpgradeManager::SetIsActiveStatusMedal(bool met) {
    isActiveStatusMedal = met;
    SetStatus(medalStatus, met);
}

void AllyMinionStatUpgradeManager::SetIsActiveStatusUnit(bool met) {
    isActiveStatusUnit = met;
    SetStatus(unitStatus, met);
}

// Stores the two unlock conditions in the flags that OnActivate tests. A unit with UnLockID -1 has
// no rule, so the flags keep their old values; OnActivate returns before reading them for such a
// unit.
void AllyMinionStatUpgradeManager::ValidateUnitUnlock() {
    const auto& unit = data::RowAt(GlobalState::unitAllyMinionsDatas, allyMinionID_, "UnitAllyMinion");
    if (unit.UnLockID == -1) return;
    const auto& rule =
        data::RowAt(GlobalState::unitAllyMinion_UnLocksDatas, unit.UnLockID, "UnitAllyMinion_UnLocks");
    // Without the info manager the cleared stage counts as 0, so a rule that asks for more than 0
    // stays unmet.
    const int cleared = AllyMinionInfoManager::instance ? AllyMinionInfoManager::instance->clearedStage : 0;
    SetIsActiveStatusMedal(cleared >= rule.MedalCnt);
    const auto& hired = Allies().statDic[rule.HiredAllyMinionID];
    const auto& attRows = data::RowsOf(GlobalState::unitAllyMinionStat_ATTDatas, "UnitAllyMinionStat_ATT");
    const int hiredLv = AllyHiredLevel(
        attRows[static_cast<size_t>(hired.attID)].Lv,
        data::RowAt(GlobalState::unitAllyMinionStat_HPDatas, hired.hpID, "UnitAllyMinionStat_HP").Lv,
        AllySideAtMax(attRows, hired.attID));
    // The level alone is not enough. With a minimum of 5, a required unit at level 7 that is still
    // locked leaves the condition unmet.
    SetIsActiveStatusUnit(hired.isUnLock && hiredLv >= rule.HiredAllyMinMinionLv);
}

void AllyMinionStatUpgradeManager::ToggleLockObj(int id) {
    ValidateUnitUnlock();
    const auto& unit = data::RowAt(GlobalState::unitAllyMinionsDatas, id, "UnitAllyMinion");
    auto& stats = Allies().statDic;
    // A unit without a rule needs no purchase: its record is marked unlocked on each call and the
    // cover is hidden. The record is changed as a copy, so Set is needed to store it.
    if (unit.UnLockID == -1) {
        auto stat = stats[id];
        stat.isUnLock = true;
        stats.Set(id, stat);
        lockRoot->SetActive(false);
        return;
    }
    const bool locked = !stats[id].isUnLock;
    lockRoot->SetActive(locked);
    // The price and condition texts are written just for a visible cover; under a hidden one they
    // may still belong to another unit.
    if (!locked) return;
    const auto& rule =
        data::RowAt(GlobalState::unitAllyMinion_UnLocksDatas, unit.UnLockID, "UnitAllyMinion_UnLocks");
    const auto& hired =
        data::RowAt(GlobalState::unitAllyMinionsDatas, rule.HiredAllyMinionID, "UnitAllyMinion");
    text::Write(needMedal, ClearedStageText(rule.MedalCnt));
    text::Write(needGold, std::to_string(rule.GoldCnt));
    text::Write(needUnitLv, "Lv." + std::to_string(rule.HiredAllyMinMinionLv));
    text::Write(needUnitName, text::Unit(hired.NameID));
    text::SetSpriteOr(needUnitImg.Get(), "ig_btn_" + hired.ImgName);
}

// Buys one level for a side. A unit's rows follow one another in the stat table, so the next level
// is row id + 1, and that row, not the current one, carries the price. All refusals come before
// the first write, so a failed attempt costs nothing: with 300 gold, a price of 250 and an
// ingredient count of 0, the gold stays at 300.
void AllyMinionStatUpgradeManager::Upgrade(UpgradeType type) {
    const bool isHp = type == UpgradeType::HP;
    auto& stats = Allies().statDic;
    auto stat = stats[allyMinionID_];
    auto& items = GlobalState::savedSlot->Inventory()->items;
    // Each side pays from its own item table, so an HP item id must not be looked up among the
    // attack items.
    auto& counts = isHp ? items.minItemFdCount : items.minItemToCount;
    int id = isHp ? stat.hpID : stat.attID;
    const int max = isHp ? stat.hpMaxLv : stat.attMaxLv;
    int gold = 0, item = 0, current = 0;
    bool lastRow = false;
    if (isHp) {
        current = data::RowAt(GlobalState::unitAllyMinionStat_HPDatas, id, "UnitAllyMinionStat_HP").Lv;
        lastRow =
            AllySideAtMax(data::RowsOf(GlobalState::unitAllyMinionStat_HPDatas, "UnitAllyMinionStat_HP"), id);
    } else {
        current = data::RowAt(GlobalState::unitAllyMinionStat_ATTDatas, id, "UnitAllyMinionStat_ATT").Lv;
        lastRow = AllySideAtMax(
            data::RowsOf(GlobalState::unitAllyMinionStat_ATTDatas, "UnitAllyMinionStat_ATT"), id);
    }
    // A side the panel shows at its top (no next row of this unit) is refused like a maxed one,
    // even when a saved maximum says otherwise: the next row would be another unit's.
    if (current == max || lastRow) {
        text::ShortMessage(common::Message::AtMaxLevel);
        return;
    }
    // Reading row id + 1 relies on the check above, which has already refused a side on its unit's
    // last row.
    if (isHp) {
        const auto& next =
            data::RowAt(GlobalState::unitAllyMinionStat_HPDatas, id + 1, "UnitAllyMinionStat_HP");
        gold = next.UpgradeGold, item = next.UpgradeItemID;
    } else {
        const auto& next =
            data::RowAt(GlobalState::unitAllyMinionStat_ATTDatas, id + 1, "UnitAllyMinionStat_ATT");
        gold = next.UpgradeGold, item = next.UpgradeItemID;
    }
    auto& wallet = GlobalState::savedSlot->Inventory()->wallet;
    if (wallet.GoldCnt() < gold) {
        text::ShortMessage(common::Message::NotEnoughGold);
        return;
    }
    // The key is tested first, so an item without an entry is refused before counts is indexed.
    if (!counts.ContainsKey(item) || counts[item] <= 0) {
        text::ShortMessage(common::Message::MissingIngredients);
        return;
    }
    // From here on the purchase goes through. With 300 gold, a price of 250, three of the item and
    // hpID 41, it leaves 50 gold, two items and hpID 42.
    wallet.SetGoldCnt(wallet.GoldCnt() - gold);
    counts.Set(item, counts[item] - 1);
    ++id;
    if (isHp)
        stat.hpID = id;
    else
        stat.attID = id;
    // The raised row takes effect when the copy is stored. This must come before LvUpSFXPlay,
    // which reads the record again to find the new level.
    stats.Set(allyMinionID_, stat);
    if (AllyMinionInfoManager::instance) AllyMinionInfoManager::instance->SetPanelInfoAll(panelIdx);
    LvUpAnimPlay(type);
    LvUpSFXPlay(type);
}

// Plays the raised side's own animation and the level animation both sides share; either animator
// may be missing.
void AllyMinionStatUpgradeManager::LvUpAnimPlay(UpgradeType type) {
    auto& side = type == UpgradeType::HP ? hp : att;
    if (side.animInfoBar)
        side.animInfoBar->Play(type == UpgradeType::HP ? "lvUpHp[Script]" : "lvUpAtt[Script]");
    if (animUnitLv) animUnitLv->Play("levelUp[Script]");
}

void AllyMinionStatUpgradeManager::LvUpSFXPlay(UpgradeType type) {
    const auto& stat = Allies().statDic[allyMinionID_];
    const int attLv =
        data::RowAt(GlobalState::unitAllyMinionStat_ATTDatas, stat.attID, "UnitAllyMinionStat_ATT").Lv;
    const int hpLv =
        data::RowAt(GlobalState::unitAllyMinionStat_HPDatas, stat.hpID, "UnitAllyMinionStat_HP").Lv;
    const bool isHp = type == UpgradeType::HP;
    // The raised side's level goes first and the other side's second: HP raised to 6 beside attack
    // 5 passes 6 and 5, while attack raised to 6 beside HP 5 passes the same pair.
    shell::AudioManager::Play(AllyLevelUpSound(isHp ? hpLv : attLv, isHp ? attLv : hpLv));
}

// Unlocks the unit for gold once both conditions hold. Gold is tested first, so a player short of
// it gets that message even when a condition is unmet too. The conditions are the flags left by
// the last ValidateUnitUnlock and are not worked out again here.
void AllyMinionStatUpgradeManager::OnActivate() {
    const auto& unit = data::RowAt(GlobalState::unitAllyMinionsDatas, allyMinionID_, "UnitAllyMinion");
    if (unit.UnLockID < 0) return;
    const auto& rule =
        data::RowAt(GlobalState::unitAllyMinion_UnLocksDatas, unit.UnLockID, "UnitAllyMinion_UnLocks");
    auto& wallet = GlobalState::savedSlot->Inventory()->wallet;
    if (wallet.GoldCnt() < rule.GoldCnt) {
        text::ShortMessage(common::Message::NotEnoughGold);
        return;
    }
    // The marks are tested one by one so that two unmet conditions both shake, followed by a
    // single message.
    if (!isActiveStatusMedal && medalStatus.locked)
        if (auto* a = medalStatus.locked->Get<engine::Animator>()) a->Play("shake");
    if (!isActiveStatusUnit && unitStatus.locked)
        if (auto* a = unitStatus.locked->Get<engine::Animator>()) a->Play("shake");
    if (!isActiveStatusMedal || !isActiveStatusUnit) {
        text::ShortMessage(common::Message::UnlockUnmet);
        return;
    }
    auto& stats = Allies().statDic;
    auto stat = stats[allyMinionID_];
    stat.isUnLock = true;
    stats.Set(allyMinionID_, stat);
    wallet.SetGoldCnt(wallet.GoldCnt() - rule.GoldCnt);
    ModalAllyMinionActivatedManager::OnOpenModal(allyMinionID_);
    lockRoot->SetActive(false);
    auto* info = AllyMinionInfoManager::instance.Get();
    if (info) {
        // The panel is redrawn from the stored record, so this has to follow stats.Set; the unit
        // then becomes the slot's choice through the same call a touch makes.
        info->SetAllyMinionUnit(panelIdx, true);
        info->OnSelectUnitPanel(panelIdx);
    }
    // The slot itself opens just for the first unit in panelIDs: with 4, 5 and 6, unlocking 4
    // clears isLock, while unlocking 5 leaves it as it was. The record is a reference into the
    // save, so the change is in place before SaveData and before SetInfo redraws the chosen entry.
    auto& slot = Allies().Slots()[static_cast<size_t>(slotIdx)];
    if (slot.panelIDs && !slot.panelIDs->empty() && slot.panelIDs->front() == allyMinionID_) {
        slot.isLock = false;
        save::AllyMinion::SaveData();
        if (AllyMinionSlotManager::instance) AllyMinionSlotManager::instance->SetInfo();
    }
    if (shell::AnalyticsManager::instance)
        shell::AnalyticsManager::instance->OnSetAllyMinionUnlock(allyMinionID_);
}

void AllyMinionStatUpgradeManager::OnTouchMixBtn(bool isHp) {
    const int itemId = isHp ? upgradeHpItemId_ : upgradeAttItemId_;
    if (itemId < 0) return;
    const bool levelOne = inventory::ItemSlotListUtil::GetItemLevel(itemId) == "1";
    // A level-1 item bought from its sources must show its new count on every panel, not only
    // in the forge, so the panels refresh after the purchase.
    ItemModalLink::Open(itemId, panelIdx, true, [] {
        // The manager is looked up when the purchase ends and not captured, as it may be gone by
        // then. Upgrade passes its own panelIdx here; -1 matches no panel, because no unit has
        // gained a level.
        if (AllyMinionInfoManager::instance) AllyMinionInfoManager::instance->SetPanelInfoAll(-1);
    });
    if (!levelOne) shell::AudioManager::Play(data::SFXKeyEnumData::PopupOpen);
}

void AllyMinionStatUpgradeManager::OnSelect() {
    if (AllyMinionInfoManager::instance) AllyMinionInfoManager::instance->OnSelectUnitPanel(panelIdx);
}

void AllyMinionStatUpgradeManager::OnOpenDetailModal() {
    // The detail dialog lives in the screen's dialog group, hidden until asked for.
    if (!modalAllyMinionInfo)
        if (engine::Object* dialog = engine::World::Get().Find("Canvas/ModalGrp/Modal_AllyMinionInfo"))
            modalAllyMinionInfo = dialog->GetInChildren<ModalAllyMinionInfoManager>(true);
    if (modalAllyMinionInfo) modalAllyMinionInfo->OpenModal(allyMinionID_);
}

} // namespace upgrades
