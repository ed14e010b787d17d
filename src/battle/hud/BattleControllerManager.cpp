/*
 * Runs the battle HUD in both directions. Awake finds the widgets and Start reads the commander's
 * limits, loads the field background and sets the starting texts; after that other parts push
 * food, mana, anger, HP and time into the gauges. Button presses go the other way and become
 * commander states or an anger skill. A reward passes from SetItem, which draws it, through
 * DropItem, which animates a pooled object, to the first free slot of the reward bar. Widgets may
 * be missing from a scene, so they are tested before use.
 */
#include "battle/hud/BattleControllerManager.h"

#include "common/AddressablesManager.h"
#include "engine/render/Atlas.h"

#include "battle/camera/FieldBackground.h"

#include "battle/commander/CommanderSkillControllerManager.h"
#include "battle/commander/PlayerManager.h"
#include "battle/commander/SkillRules.h"
#include "battle/flow/BattleManager.h"
#include "battle/flow/BattleServices.h"
#include "battle/hud/HudRules.h"
#include "battle/pools/ObjectGenerate.h"
#include "battle/rewards/BattleItemSlotManager.h"
#include "data/GlobalState.h"
#include "economy/RewardDailyManager.h"
#include "save/Inventory.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Log.h"
#include "engine/render/Atlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/StaticInstance.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"

#include <algorithm>
#include <memory>
#include <cmath>
#include <map>
#include <sstream>
#include <string>

namespace battle {

// These strings are the names by which fields and operations are reached from outside, so changing
// one breaks its users without a compile error.
void BattleControllerManager::Describe(engine::Type<BattleControllerManager>& type) {
    type.Field("selectedIndex", &BattleControllerManager::selectedIndex);
    type.Field("moveXLeft", &BattleControllerManager::moveXLeft);
    type.Field("moveXRight", &BattleControllerManager::moveXRight);
    type.Field("isArrowGo", &BattleControllerManager::isArrowGo);
    type.Field("isBGLoaded", &BattleControllerManager::isBGLoaded);
    type.Field("txtCurrentFP", &BattleControllerManager::txtCurrentFP);
    type.Field("txtMaxFP", &BattleControllerManager::txtMaxFP);
    type.Field("txtCurrentMP", &BattleControllerManager::txtCurrentMP);
    type.Field("txtMaxMP", &BattleControllerManager::txtMaxMP);
    type.Field("angerLv", &BattleControllerManager::angerLv);
    type.Field("battleTime", &BattleControllerManager::battleTime);
    type.Field("txtCntCurr", &BattleControllerManager::txtCntCurr);
    type.Field("txtCntMax", &BattleControllerManager::txtCntMax);
    type.Field("fpGage", &BattleControllerManager::fpGage);
    type.Field("mpGage", &BattleControllerManager::mpGage);
    type.Field("angerGage", &BattleControllerManager::angerGage);
    type.Field("commGage", &BattleControllerManager::commGage);
    type.Field("enemyGage", &BattleControllerManager::enemyGage);
    type.Field("arrow", &BattleControllerManager::arrow);
    type.Field("arrowGo", &BattleControllerManager::arrowGo);
    type.Field("items", &BattleControllerManager::items);
    type.Field("arrowHalfGageWidth", &BattleControllerManager::arrowHalfGageWidth);
    type.Field("totalCnt", &BattleControllerManager::totalCnt);
    type.Operation("SetCurrentFP", &BattleControllerManager::SetCurrentFP);
    type.Operation("SetCurrentMP", &BattleControllerManager::SetCurrentMP);
    type.Operation("BlinkFPGage", &BattleControllerManager::BlinkFPGage);
    type.Operation("BlinkMPGage", &BattleControllerManager::BlinkMPGage);
    type.Operation("OnDisplayManaWarning", &BattleControllerManager::OnDisplayManaWarning);
    type.Operation("SetBattleTimeUI", &BattleControllerManager::SetBattleTimeUI);
    // The outside name SetCurrentAnger leads to ShowAnger, which unpacks one string, and not to
    // the method called SetCurrentAnger, which takes three numbers.
    type.Operation("SetCurrentAnger", &BattleControllerManager::ShowAnger);
    type.Operation("SetPeopleCnt", &BattleControllerManager::SetPeopleCnt);
    type.Operation("ShowArrowGo", &BattleControllerManager::ShowArrowGo);
    type.Operation("HideArrowGo", &BattleControllerManager::HideArrowGo);
    type.Operation("SetMoveBtnLeft", &BattleControllerManager::SetMoveBtnLeft);
    type.Operation("SetMoveBtnRight", &BattleControllerManager::SetMoveBtnRight);
    type.Operation("OnCallAngerSkill", &BattleControllerManager::OnCallAngerSkill);
}

namespace {
// Looks for the holder at any depth and for the child from there, so equal child names under
// different holders do not clash. Either one missing gives null.
engine::Object* Under(engine::Object& root, std::string_view holder, std::string_view child) {
    auto* h = root.FindDeep(holder);
    return h ? h->Find(child) : nullptr;
}
engine::Animator* AnimatorOf(engine::Object* o) {
    return o ? o->Get<engine::Animator>() : nullptr;
}
} // namespace

void BattleControllerManager::Awake() {
    engine::ClaimInstance(instance, this);
    auto& root = object();
    peopleOn = Under(root, "PeopleCnt", "CntBox/On");
    useFood = Under(root, "gageFood", "useFood");
    useMana = Under(root, "gageMana", "useMana");
    lockLv2 = Under(root, "gageLock", "lockLv2");
    lockLv3 = Under(root, "gageLock", "lockLv3");
    animAlertMana = AnimatorOf(root.FindDeep("alertMana"));
    animAlertPopul = AnimatorOf(root.FindDeep("alertPopul"));
    angerAnim = AnimatorOf(root.FindDeep("ig_angryGage"));
    // Buttons are kept in child order, because SetSkillBtn pairs them with the chosen skills by
    // index. A child without the controller takes up no index.
    if (auto* box = root.FindDeep("SkillSlotBox"))
        for (auto& child : box->Children())
            if (auto* button = child->Get<CommanderSkillControllerManager>()) skillSlot.emplace_back(button);
}

void BattleControllerManager::Start() {
    // Read before anything else, since the background callback, the limits below and the enemy
    // gauge all depend on this flag.
    isSandBoxMode = BattleServices::Sandbox();
    // Emptied first so that filling it again would not list a drop twice.
    itemSlotPool.clear();
    if (engine::Object* drops = engine::World::Get().Find("RewardItemPoolBox"))
        for (auto& child : drops->Children()) {
            engine::Object* frame = child->Find("rewardItemSlot");
            itemSlotPool.push_back({child.get(), frame, frame ? frame->Find("item") : nullptr});
        }

    LoadFieldBackground();
    SetSkillBtn();
    // Started as a routine because the anger levels may not be filled in yet.
    StartRoutine(SetAngerSkillLock());
    if (commGage) commGage->fillAmount = 1;
    if (enemyGage) enemyGage->fillAmount = 1;
    if (battleTime) battleTime->SetText("<color=#" + battleNormalTxtColor + ">0:00</color>");
    if (arrowGo) arrowGo->SetActive(false);
    BattleManager* bm = BattleManager::instance.Get();
    if (data::HasRows(data::GlobalState::unitCommanderDatas)) {
        auto stats = LoadCommanderStats(data::RowAt(data::GlobalState::unitCommanderDatas,
                                                    bm ? bm->slot.selectedCommanderIdx : 0, "UnitCommander"));
        if (!isSandBoxMode) {
            // Held to at least 1 because the gauges divide by these. The label still shows the raw
            // stat: an fp of 0 gives foodMax 1 and the text 0.
            foodMax = std::max(1.f, stats.fp);
            manaMax = std::max(1.f, stats.mp);
            if (txtMaxFP) txtMaxFP->SetText(fmt::format("{}", stats.fp));
            if (txtMaxMP) txtMaxMP->SetText(fmt::format("{}", stats.mp));
        }
        // Stands outside the sandbox test, so the population cap follows the commander's row in
        // both modes.
        totalCnt = static_cast<int>(stats.allyMinionMaxCount);
    }
    int current = bm ? bm->currentAllyMinionCount : 0;
    if (txtCntCurr) txtCntCurr->SetText(PeopleCountText(current));
    if (txtCntMax) txtCntMax->SetText(PeopleCountText(totalCnt));
    if (peopleOn) peopleOn->SetActive(false);
}

namespace {
constexpr const char* kStandInRegion = "bg1";
}

// Shows the stage's region and then raises isBGLoaded. A missing field, stage row or picture must
// still end with the flag set, or whatever waits for it would not go on.
void BattleControllerManager::LoadFieldBackground() {
    auto& world = engine::World::Get();
    battleBG = world.FindWithTag("BattleBG");
    auto* field = battleBG ? battleBG->Get<FieldBackground>() : nullptr;
    BattleManager* bm = BattleManager::instance.Get();
    int stageId = bm ? bm->stageId : -1;
    const auto* stage = data::RowOrNull(data::GlobalState::stageStageDatas, stageId);
    if (!field || !stage) {
        // The camera and the scene change wait for this, so it is set even without a picture.
        isBGLoaded = true;
        return;
    }
    // The region is known by its ground layer, which the asset loader brings.
    std::string name = stage->BGImge;
    // The callback may run after this method has returned, so it holds a reference that can tell
    // whether the field still lives, and its own copy of the name.
    engine::Ref<FieldBackground> into(field);
    auto shown = [this, into, name](const engine::render::Sprite* ground) {
        if (!into) return;
        if (!ground || !into->Show(name)) {
            engine::LogWarning("the stage's background \"{}\" is not drawn; the first region's stands in",
                               name);
            into->Show(kStandInRegion);
        }
        isBGLoaded = true;
        // Placed after Show because the gauge arrow is scaled by the bounds of the region now on
        // display.
        if (!isSandBoxMode) SetArrowPosInHPGage(into->Left(), into->Right());
    };
    // Shared between this method and the callback, so the callback can still write to it after
    // this method has returned.
    auto answered = std::make_shared<bool>(false);
    // The region's name serves as both folder and prefix: "bg1" asks for "bg1/bg1_ground".
    StartRoutine(common::AddressablesManager::LoadAsset<engine::render::Sprite>(
        fmt::format("{0}/{0}_ground", name), [answered, shown](const engine::render::Sprite* ground) {
            *answered = true;
            shown(ground);
        }));
    // An address with no location answers nobody (the baked folder answers at once): the
    // stand-in shows then.
    if (!*answered) shown(nullptr);
}

// Pairs the chosen skills with the buttons by index and stops at the shorter list. A negative
// entry is an empty slot, whose button stays as the scene left it.
void BattleControllerManager::SetSkillBtn() {
    auto slots = CommanderSkillSlots();
    if (slots.empty()) return;
    // In a food battle the buttons keep their own faces, and just the UnitHalt skill gets its lock
    // shown.
    bool food = BattleManager::instance && BattleManager::instance->isFood;
    for (size_t i = 0; i < slots.size() && i < skillSlot.size(); ++i) {
        if (slots[i] < 0 || !skillSlot[i]) continue;
        auto& row = data::RowAt(data::GlobalState::unitCommanderSkillDatas, slots[i], "UnitCommanderSkill");
        auto& slotObject = skillSlot[i]->object();
        auto* body = slotObject.Find("btn");
        if (!body) continue;
        if (!food) {
            // The pressed picture is the face's name plus "_On": an ImgName of "heal" gives
            // "common/heal" and "common/heal_On".
            if (auto* face = body->Get<engine::ui::Image>()) face->SetSprite("common/" + row.ImgName);
            if (auto* press = body->Get<engine::ui::Button>())
                press->pressedSprite = "common/" + row.ImgName + "_On";
        } else if (row.SkillType == data::SkillTypeEnumData::UnitHalt) {
            if (auto* lock = slotObject.Find("Lock")) lock->SetActive(true);
        }
        body->SetActive(true);
    }
}

engine::Routine BattleControllerManager::SetAngerSkillLock() {
    // Looks the manager up afresh at each check, so it may appear after this routine has started.
    co_await engine::Until([] {
        return BattleManager::instance && !BattleManager::instance->angerSkill.upgradedAngerByLv.empty();
    });
    // Taken after the wait, because before it there may be no manager to refer to.
    const auto& levels = BattleManager::instance->angerSkill.upgradedAngerByLv;
    // A level missing from the list counts as not bought. With 2 bought and 3 absent, lockLv2 is
    // hidden and lockLv3 shown.
    auto upgraded = [&levels](int lv) {
        for (const auto& [level, bought] : levels)
            if (level == lv) return bought;
        return false;
    };
    if (lockLv2) lockLv2->SetActive(!upgraded(2));
    if (lockLv3) lockLv3->SetActive(!upgraded(3));
}

void BattleControllerManager::SetCurrentFP(int fp) {
    if (txtCurrentFP) txtCurrentFP->SetText(std::to_string(fp));
    // The fill is the share of the maximum set in Start: 30 of 120 gives 0.25.
    if (fpGage) fpGage->fillAmount = static_cast<float>(fp) / foodMax;
}

void BattleControllerManager::SetCurrentMP(int mp) {
    if (txtCurrentMP) txtCurrentMP->SetText(std::to_string(mp));
    if (mpGage) mpGage->fillAmount = static_cast<float>(mp) / manaMax;
}

void BattleControllerManager::OnDisplayManaWarning() {
    if (animAlertMana) animAlertMana->Play("alertMana[Script]");
}

void BattleControllerManager::BlinkFPGage() {
    // Ends a blink still under way so that two do not switch the same mark. One stopped while the
    // mark is off does no harm, since the new one turns it on again at its end.
    StopRoutine(coFPSpend);
    coFPSpend = StartRoutine(CoSpendBlink(useFood.Get()));
}

void BattleControllerManager::BlinkMPGage() {
    // Mana has its own handle, so spending food and mana together blinks both marks.
    StopRoutine(coMPSpend);
    coMPSpend = StartRoutine(CoSpendBlink(useMana.Get()));
}

engine::Routine BattleControllerManager::CoSpendBlink(engine::Object* mark) {
    if (!mark) co_return;
    mark->SetActive(false);
    // The mark must stay off for a frame; without the wait both switches would fall in the same
    // frame and no blink would be seen.
    co_await engine::NextFrame();
    mark->SetActive(true);
}

int BattleControllerManager::SetCurrentAnger(int anger, int lv, int angerMax) {
    if (angerLv) angerLv->SetText(std::to_string(lv));
    // A maximum of 0 or less leaves the fill as it was, which also avoids dividing by zero.
    if (angerGage && angerMax > 0)
        angerGage->fillAmount = static_cast<float>(anger) / static_cast<float>(angerMax);
    if (angerAnim && angerAnim->HasParameter("lv")) angerAnim->SetInteger("lv", lv);
    return lv;
}

// Takes the three numbers as one string separated by spaces: "40 2 100" means anger 40 of 100 at
// level 2 and fills the gauge to 0.4. Numbers missing from the end stay 0, and a maximum of 0
// leaves the gauge alone.
void BattleControllerManager::ShowAnger(const std::string& values) {
    std::istringstream in(values);
    int anger = 0, lv = 0, angerMax = 0;
    in >> anger >> lv >> angerMax;
    SetCurrentAnger(anger, lv, angerMax);
}

void BattleControllerManager::SetBattleTimeUI(float seconds) {
    // The label's own text is handed over to be written in place, with both colours to choose
    // from.
    if (battleTime) ClockText(seconds, battleNormalTxtColor, battleWarningTxtColor, battleTime->text);
}

// With isInit the value is the new total; otherwise it is a signed change. After an init of 200,
// -50 leaves 150 and fills 0.75, and +100 then stops at 200.
void BattleControllerManager::SetCommHPGage(float gage, bool isInit) {
    if (isInit)
        totalCommHP = currCommHP = gage;
    else
        currCommHP += gage;
    // Healing cannot pass the total. There is no lower limit on the number itself; the clamp below
    // keeps the fill at 0.
    currCommHP = std::min(currCommHP, totalCommHP);
    if (commGage && totalCommHP > 0) commGage->fillAmount = std::clamp(currCommHP / totalCommHP, 0.f, 1.f);
}

// Works in three ways, with isInit tested first: a full gauge of the given total, an empty gauge
// of that total for the boss entrance, or a signed change. After a cinematic call with 500, a
// change of +100 fills the gauge to 0.2.
void BattleControllerManager::SetEnemyHPGage(float gage, bool isInit, bool isCinematic) {
    if (isSandBoxMode) return;
    if (isInit) {
        totalEnemyHP = currEnemyHP = gage;
    } else if (isCinematic) {
        currEnemyHP = 0;
        totalEnemyHP = gage;
    } else {
        currEnemyHP += gage;
    }
    // An empty total (the boss entrance starts from 0 of 0) shows an empty gauge.
    if (enemyGage)
        enemyGage->fillAmount = totalEnemyHP > 0 ? std::clamp(currEnemyHP / totalEnemyHP, 0.f, 1.f) : 0.f;
}

void BattleControllerManager::SetArrowPosInHPGage(float bgBoundLeft, float bgBoundRight) {
    if (isSandBoxMode) return;
    auto* commander = PlayerManager::instance.Get();
    // Without a commander there is no position to map, so the arrow stays where it is.
    if (!arrow || !commander) return;
    float x =
        MarkerLocalX(commander->transform().Position().x, bgBoundLeft, bgBoundRight, arrowHalfGageWidth);
    auto& rect = arrow->transform;
    // Just x follows the commander; the arrow keeps its height on the gauge.
    rect.SetAnchoredPosition({x, rect.anchoredPosition.y});
}

// Changes the population by cnt, which is negative when a unit leaves, and needs a battle manager
// in place. Going over the cap is refused before anything is counted: with 9 of 10 taken, +2
// returns false and leaves 9, while +1 gives 10 and returns true.
bool BattleControllerManager::SetPeopleCnt(int cnt) {
    BattleManager& bm = *BattleManager::instance;
    int current = bm.currentAllyMinionCount;
    if (current + cnt < 0)
        engine::LogError("현재 인구 수 :{}에서 {}만큼 증가하면 {}이 되므로 0보다 낮습니다.", current, cnt,
                         current + cnt);
    if (current + cnt > totalCnt) {
        if (animAlertPopul) animAlertPopul->Play("alertPopul[Script]");
        if (peopleOn) peopleOn->SetActive(false);
        // A flash still running is stopped first, or two routines would switch the same mark
        // against each other.
        StopRoutine(endPeopleCntFlashing);
        endPeopleCntFlashing = StartRoutine(CoPeopleCntFlashing());
        return false;
    }
    current += cnt;
    bm.currentAllyMinionCount = current;
    if (txtCntCurr) txtCntCurr->SetText(PeopleCountText(current));
    if (txtCntMax) txtCntMax->SetText(PeopleCountText(totalCnt));
    // This counts units, not places: a unit that takes 3 places raises the population by 3 but
    // this number by 1.
    bm.alivedAllyMinionCount += cnt > 0 ? 1 : -1;
    if (cnt > 0) bm.OnSetGenAllyMinionCnt(1);
    return true;
}

engine::Routine BattleControllerManager::CoPeopleCntFlashing() {
    if (!peopleOn) co_return;
    peopleOn->SetActive(true);
    // Starting from on, the four switches go off, on, off, on over 0.8 seconds, so the mark ends
    // lit and has to be turned off after the loop.
    for (int i = 0; i < 4; ++i) {
        co_await engine::Seconds(0.2f);
        peopleOn->SetActive(!peopleOn->ActiveSelf());
    }
    peopleOn->SetActive(false);
}

void BattleControllerManager::ShowArrowGo() {
    // Early stages point the way, up to the stage the defaults name.
    int last = 0;
    if (data::HasRows(data::GlobalState::stageDefaultValueDatas))
        last =
            static_cast<int>(data::RowAt(data::GlobalState::stageDefaultValueDatas,
                                         static_cast<int>(data::StageDefaultKeyEnumData::GoArrowLastStageID),
                                         "StageDefaultValue")
                                 .Value);
    // The named stage itself is left out: with a value of 5, stage 4 shows the arrow and stage 5
    // does not. Without the table last stays 0, so stages from 0 up show none.
    isArrowGo = BattleManager::instance && BattleManager::instance->stageId < last;
    if (arrowGo) arrowGo->SetActive(isArrowGo);
}

void BattleControllerManager::HideArrowGo() {
    isArrowGo = false;
    if (arrowGo) arrowGo->SetActive(false);
}

// Walking needs a battle that is not frozen and a commander who may move and is not attacking. A
// missing manager or commander counts as not allowed.
bool BattleControllerManager::MoveAllowed() const {
    auto* commander = PlayerManager::instance.Get();
    BattleManager* bm = BattleManager::instance.Get();
    return bm && !bm->isFreeze && commander && commander->battleState != BattleState::Attack &&
           commander->canMove;
}

void BattleControllerManager::SetMoveBtnLeft(bool isDown) {
    // A press that is not allowed is handled like a release. A release does not ask MoveAllowed,
    // so letting go ends the walk even while the battle is frozen.
    bool down = isDown && MoveAllowed();
    moveXLeft = down ? -1 : 0;
    if (auto* commander = PlayerManager::instance.Get()) {
        commander->SetCommanderStatus(down ? BattleState::Walk : BattleState::Idle);
        commander->SetWalkBoolAnim(down ? 1 : 0);
    }
}

void BattleControllerManager::SetMoveBtnRight(bool isDown) {
    bool down = isDown && MoveAllowed();
    // Right is +1 and left -1, held in separate fields; the walk animation gets 1 for both
    // directions.
    moveXRight = down ? 1 : 0;
    if (auto* commander = PlayerManager::instance.Get()) {
        commander->SetCommanderStatus(down ? BattleState::Walk : BattleState::Idle);
        commander->SetWalkBoolAnim(down ? 1 : 0);
    }
}

void BattleControllerManager::OnCallAngerSkill() {
    auto* commander = PlayerManager::instance.Get();
    if (!commander) return;
    BattleManager* bm = BattleManager::instance.Get();
    if (!bm) return;
    AngerSkill& anger = bm->angerSkill;
    // The rule takes a pointer to a map, so the levels are copied into a local one that lives
    // until the rule has answered.
    std::map<int, bool> upgraded(anger.upgradedAngerByLv.begin(), anger.upgradedAngerByLv.end());
    AngerContext a;
    a.canManaSkill = commander->canManaSkill;
    a.canPowerSkill = commander->canPowerSkill;
    a.clockEnded = bm->battleTimeState == ClockState::End;
    a.maxAngerGagePerLv = anger.maxAngerGagePerLv;
    a.currentAngerLv = anger.currentAngerLv;
    a.upgradedAngerByLv = &upgraded;
    auto lv = AngerLevelToFire(a);
    // No answer means the press does nothing and the gauge is kept. An answer of 0 empties the
    // gauge without firing, and a level above 0 fires that skill and then empties it.
    if (!lv) return;
    if (*lv > 0) {
        commander->CallAngerSkill(*lv);
        commander->SetCommanderStatus(BattleState::Attack);
        economy::RewardDailyManager::UseAngerSkill(*lv);
    }
    anger.ClearAngerGage();
}

// Slots come in child order, which makes the first free one in SetBattleItemSlot the earliest
// child.
std::vector<BattleItemSlotManager*> BattleControllerManager::ItemList() const {
    std::vector<BattleItemSlotManager*> list;
    if (!items) return list;
    for (auto& child : items->Children())
        if (auto* slot = child->Get<BattleItemSlotManager>()) list.push_back(slot);
    return list;
}

// Draws one reward and returns its item id, or -1 when the battle has none. The ranges are copied
// in list order, so the index drawn from them fits rewardItemList too.
int BattleControllerManager::SetItem() {
    BattleManager* bm = BattleManager::instance.Get();
    if (!bm || bm->rewardItemList.empty()) return -1;
    std::vector<float> ranges;
    ranges.reserve(bm->rewardItemList.size());
    for (const auto& entry : bm->rewardItemList)
        ranges.push_back(entry.range);
    const int index = RewardIndexForDraw(engine::Random::Range(0, 100), ranges);
    return bm->rewardItemList[static_cast<size_t>(index)].id;
}

void BattleControllerManager::DropItem(engine::Vec3 startPos, int itemId, float playTime) {
    if (itemId < 0) return;
    ObjectGenerate* factory = ObjectGenerate::instance.Get();
    engine::Object* root = factory ? factory->GetRewardItemDrop() : nullptr;
    if (!root) return;
    // The factory hands back just the root object, so the record with its frame and icon is found
    // by comparing roots. A root that is not in the pool shows nothing.
    for (const auto& drop : itemSlotPool)
        if (drop.itemSlotRoot.Get() == root) {
            // The start is set in world space; the animation then raises the object from there in
            // its local space.
            root->transform.SetPosition(startPos);
            if (engine::Object* icon = drop.item.Get())
                if (auto* sprite = icon->Get<engine::render::SpriteRenderer>())
                    sprite->SetSprite(
                        data::RowAt(data::GlobalState::itemItemInfoDatas, itemId, "ItemItemInfo").FileName);
            StartRoutine(DropItemAnim(drop, itemId, playTime));
            return;
        }
}

// Takes the record by value, so the routine keeps its own copy across frames after DropItem has
// returned.
engine::Routine BattleControllerManager::DropItemAnim(RewardItem drop, int itemId, float playTime) {
    engine::Object* root = drop.itemSlotRoot.Get();
    root->SetActive(true);
    auto alpha = [&drop](float a) {
        for (auto* part : {drop.itemSlot.Get(), drop.item.Get()})
            if (part)
                if (auto* sprite = part->Get<engine::render::SpriteRenderer>()) sprite->color.a = a;
    };
    alpha(1);
    float timer = 0;
    // The item stays opaque for the first half and fades over the second. With a playTime of 2,
    // alpha is 1 up to 1 second, 0.5 at 1.5 and about 0 at 2, while the item rises about 1 unit at
    // 0.5 per second.
    const float half = playTime / 2;
    while (timer < playTime) {
        const float dt = engine::Time::DeltaTime();
        timer += dt;
        auto p = root->transform.LocalPosition();
        root->transform.SetLocalPosition({p.x, p.y + 0.5f * dt, p.z});
        if (timer > half) alpha(engine::Lerp(1.f, 0.f, (timer - half) / half));
        // Hands control back between steps; without it the loop would use up the whole playTime
        // within a single frame.
        co_await engine::Seconds(0);
    }
    // Switched off before the bar is filled, so the item appears in its slot once the drop has
    // faded.
    root->SetActive(false);
    SetBattleItemSlot(itemId);
}

void BattleControllerManager::SetBattleItemSlot(int itemId) {
    for (auto* slot : ItemList())
        if (slot->id == -1) {
            slot->SetItem(itemId, false);
            return;
        }
}

int BattleControllerManager::SaveRewardItem(int itemId, bool isSkipSaveStorage) {
    engine::LogDebug("saverewarditem : {}", itemId);
    const auto& row = data::RowAt(data::GlobalState::itemItemInfoDatas, itemId, "ItemItemInfo");
    // Adds one piece under the type from the item's row and passes on the inventory's own result.
    return save::Inventory::SetItemQty(row.Type, itemId, 1, isSkipSaveStorage);
}

int BattleControllerManager::RewardItemCount() const {
    int count = 0;
    if (!items) return 0;
    // Uses the same -1 mark as SetBattleItemSlot, so the count is the number of filled slots.
    for (auto& child : items->Children())
        if (auto* slot = child->Get<BattleItemSlotManager>(); slot && slot->id != -1) ++count;
    return count;
}

} // namespace battle
