/*
 * Ties one HUD card to one slot of the battle's line-up. Start picks the slot and either locks the
 * card or loads the unit's price, head count and cool-down from its table row; Update then redraws
 * the food bar and the dimming from the battle's current state. A press goes through OnCallUnit,
 * which checks, spawns, pays and starts two routines: the cool-down, whose coolTimer blocks
 * further presses until it is back at 0, and the bounce, which returns the card to initPos. On the
 * test bench only the spawning part applies.
 */
#include "units/deploy/AllyMinionBattleSlotManager.h"

#include "units/common/SandBox.h"
#include "data/GlobalState.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/scene/Object.h"
#include "units/deploy/DeployRules.h"

#include <cmath>

namespace units {

namespace {
engine::ui::Image* ImageOf(engine::Object* o) {
    return o ? o->Get<engine::ui::Image>() : nullptr;
}
// A missing object or one without an Image is passed over, so a card may lack any of its bars.
void Fill(engine::Object* o, float amount) {
    if (auto* image = ImageOf(o)) image->fillAmount = amount;
}
} // namespace

void AllyMinionBattleSlotManager::Start() {
    if (slotNum < 0) slotNum = object().SiblingIndex();
    // On the bench the card is pressed into the bench's own slot; nothing of the save slot shows.
    isSandBoxMode = units::SandBox::instance != nullptr;
    // The card stays without a price or a unit here, and Update skips it for the same reason.
    if (isSandBoxMode) return;
    // A HUD shown without a battle (a preview of the layout) keeps its cards as drawn.
    if (!BattleLink::instance) {
        // The lock keeps Update from reaching Battle(), which throws when there is no battle.
        isLock = true;
        return;
    }
    // This replaces the card's own position before the range check, so a line-up of ten slots or
    // fewer locks the card.
    if (Battle().isFood()) slotNum = 10;
    auto slots = Battle().AllyMinionSlots();
    if (slotNum >= static_cast<int>(slots.size())) {
        isLock = true;
        SetLockStatus();
        return;
    }
    unitData = slots[static_cast<size_t>(slotNum)];
    SetAllyMinionSlot();
}

void AllyMinionBattleSlotManager::SetAllyMinionSlot() {
    isLock = unitData.isLock;
    if (isLock) {
        SetLockStatus();
        return;
    }
    const auto& row =
        data::RowAt(data::GlobalState::unitAllyMinionsDatas, unitData.selectedID, "UnitAllyMinion");
    // The name must be ready before SetUnLockStatus, which puts the picture on the card.
    unitSprite = "ig_btn_" + row.ImgName;
    SetUnLockStatus();
    unitCoolTime = row.RegenTime;
    if (coolTimeRoot) coolTimeRoot->SetActive(false);
    // The price is cut to a whole number, and must be set before ShowFood divides the bar by it.
    FP = static_cast<int>(row.FP);
    ShowFood();
    if (auto* cost = fpStat ? fpStat->Get<engine::ui::Text>() : nullptr) cost->SetText(std::to_string(FP));
    allyMinionCount = row.AllyMinionCount;
    // The resting place that the bounce starts from and returns to.
    auto p = transform().LocalPosition();
    initPos = {p.x, p.y};
}

void AllyMinionBattleSlotManager::SetLockStatus() {
    if (contentLocked) contentLocked->SetActive(true);
    if (contentUnit) contentUnit->SetActive(false);
    fpFill = 0;
    Fill(fpBar.Get(), 0);
    // A locked card is drawn dimmed, so that the open ones stand out.
    if (auto* card = object().Get<engine::ui::Image>()) card->SetSprite(kLockedCard);
    if (fpStat) fpStat->SetActive(false);
    if (fpLocked) fpLocked->SetActive(true);
}

void AllyMinionBattleSlotManager::SetUnLockStatus() {
    if (contentLocked) contentLocked->SetActive(false);
    if (contentUnit) {
        contentUnit->SetActive(true);
        if (auto* picture = ImageOf(contentUnit.Get()); picture && !unitSprite.empty())
            picture->SetSprite(std::string(kPictureAtlas) + "/" + unitSprite);
    }
    ShowUnitAlpha(1);
    if (fpStat) fpStat->SetActive(true);
    if (fpLocked) fpLocked->SetActive(false);
}

void AllyMinionBattleSlotManager::ShowUnitAlpha(float alpha) {
    unitAlpha = alpha;
    if (auto* picture = ImageOf(contentUnit.Get())) picture->color.a = alpha;
}

void AllyMinionBattleSlotManager::ShowFood() {
    fpFill = deploy::FoodFill(Battle().currentFP(), FP);
    Fill(fpBar.Get(), fpFill);
}

void AllyMinionBattleSlotManager::Update() {
    if (isLock || isSandBoxMode) return;
    ShowFood();
    ShowUnitAlpha(CheckCanCallUnit() ? 1.f : 0.5f);
}

// Decides only how the card looks, its dimming and its cool-down background; OnCallUnit makes its
// own checks, so a new condition for calling belongs in both.
bool AllyMinionBattleSlotManager::CheckCanCallUnit() const {
    auto& battle = Battle();
    return deploy::CanCallUnit(battle.PopulationCap(), battle.currentAllyMinionCount(), allyMinionCount,
                               battle.currentFP(), FP);
}

void AllyMinionBattleSlotManager::OnCallUnit(int i) {
    if (!BattleLink::instance) return;
    auto& battle = Battle();
    if (battle.battleTimeState() == BattleTimeState::End) return; // the battle is decided
    if (isSandBoxMode) {
        auto ids = units::SandBox::Get().AllySlotUnitIds();
        // On the bench the argument picks the unit, and an empty slot (-1) deploys nothing; no
        // food, population or cool-down is involved.
        if (i < 0 || i >= static_cast<int>(ids.size()) || ids[static_cast<size_t>(i)] < 0) return;
        battle.OnAllyMinionGen(ids[static_cast<size_t>(i)]);
        battle.SetCommanderStatusIdle();
        return;
    }
    auto slots = battle.AllyMinionSlots();
    // Here the argument is only range-checked; the unit comes from the card's own slot. Any
    // coolTimer other than 0 means the last call is still cooling down.
    if (i < 0 || i >= static_cast<int>(slots.size()) || isLock || unitData.selectedID < 0 || coolTimer != 0 ||
        battle.currentFP() < static_cast<float>(FP))
        return;
    // Asked after every other check, so a press refused for food or cool-down never reaches the
    // population count; a refusal here leaves the food unspent.
    if (!battle.SetPeopleCnt(allyMinionCount)) return;
    battle.OnAllyMinionGen(unitData.selectedID);
    battle.SetCommanderStatusIdle();
    StartRoutine(CoSetCoolTimer());
    // The check above found at least FP food, so a price of 30 out of 50 leaves 20; with no food
    // at all only a free unit gets this far, and there is nothing to take.
    if (battle.currentFP() > 0) {
        battle.SetCurrentFP(battle.currentFP() - static_cast<float>(FP));
        battle.BlinkFPGage();
    }
    StartRoutine(CoTiltUpDown());
    battle.CallAllyUnit(unitData.selectedID);
    battle.PlaySfx(15);
}

engine::Routine AllyMinionBattleSlotManager::CoSetCoolTimer() {
    // The background is chosen once and kept for the whole cool-down, even if food or population
    // changes meanwhile.
    coolShowsError = !CheckCanCallUnit();
    engine::Object* shown = coolShowsError ? bgError.Get() : bgNormal.Get();
    engine::Object* hidden = coolShowsError ? bgNormal.Get() : bgError.Get();
    if (shown) shown->SetActive(true);
    if (hidden) hidden->SetActive(false);
    coolFill = 0;
    Fill(shown, coolFill);
    if (coolTimeRoot) coolTimeRoot->SetActive(true);
    if (contentUnit) contentUnit->SetActive(false);
    // One step a frame: 1.5 seconds into a cool-down of 3 the fill is 0.5. A cool-down of 0 skips
    // the loop.
    while (coolTimer < unitCoolTime) {
        coolTimer += engine::Time::DeltaTime();
        coolFill = unitCoolTime > 0 ? coolTimer / unitCoolTime : 1;
        Fill(shown, coolFill);
        co_await engine::NextFrame();
    }
    if (contentUnit) contentUnit->SetActive(true);
    if (coolTimeRoot) coolTimeRoot->SetActive(false);
    // Back to exactly 0, which is what OnCallUnit tests before it accepts the next press.
    coolTimer = 0;
}

void AllyMinionBattleSlotManager::BtnTiltUpDown() {
    StartRoutine(CoTiltUpDown());
}

engine::Routine AllyMinionBattleSlotManager::CoTiltUpDown() {
    bool up = true;
    // The card moves one unit a frame, whatever the frame's length. From a rest height of 0 it
    // climbs to 5, the first value above 4, then sinks to 0: ten steps in all.
    float top = initPos.y + 4;
    while (true) {
        auto p = transform().LocalPosition();
        p.y += up ? 1.f : -1.f;
        transform().SetLocalPosition(p);
        if (p.y > top) {
            up = false;
        } else if (p.y <= initPos.y) {
            // Setting the stored position ends the bounce exactly at rest, with no leftover from
            // fractional heights.
            transform().SetLocalPosition({initPos.x, initPos.y, 0});
            co_await engine::NextFrame();
            co_return;
        }
        co_await engine::NextFrame();
    }
}

} // namespace units
