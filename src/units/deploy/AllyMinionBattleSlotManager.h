#pragma once
/// AllyMinionBattleSlotManager: one deploy button of the HUD. It shows its slot's unit, food cost
/// and a food bar, greys out while the unit cannot be called, and on a press pays food and
/// population, spawns the unit at its lane, then cools down for the unit's regeneration time
/// and bounces once. Presses do nothing once the battle is over.

#include "engine/scene/Component.h"
#include "engine/scene/Type.h"
#include "units/common/BattleLink.h"

namespace units {

class AllyMinionBattleSlotManager : public engine::Component {
public:
    static void Describe(engine::Type<AllyMinionBattleSlotManager>& type) {
        type.Field("slotNum", &AllyMinionBattleSlotManager::slotNum);
        type.Child("coolTimeRoot", &AllyMinionBattleSlotManager::coolTimeRoot, "coolTime");
        type.Child("bgNormal", &AllyMinionBattleSlotManager::bgNormal, "coolTime/bgNormal");
        type.Child("bgError", &AllyMinionBattleSlotManager::bgError, "coolTime/bgError");
        type.Child("contentLocked", &AllyMinionBattleSlotManager::contentLocked, "content/locked");
        type.Child("contentUnit", &AllyMinionBattleSlotManager::contentUnit, "content/unit");
        type.Child("fpBar", &AllyMinionBattleSlotManager::fpBar, "FP");
        type.Child("fpStat", &AllyMinionBattleSlotManager::fpStat, "FP/stat");
        type.Child("fpLocked", &AllyMinionBattleSlotManager::fpLocked, "FP/LOCKED");
        type.Operation("OnCallUnit", &AllyMinionBattleSlotManager::OnCallUnit);
        type.Operation("BtnTiltUpDown", &AllyMinionBattleSlotManager::BtnTiltUpDown);
    }

    static constexpr const char* kPictureAtlas = "allyminion";
    static constexpr const char* kLockedCard = "battleUI/card_off";

    int slotNum = -1; // -1: its place among its parent's children
    bool isLock = false;
    bool isSandBoxMode = false;
    engine::Vec2 initPos;
    engine::Ref<engine::Object> coolTimeRoot, bgNormal, bgError, contentLocked, contentUnit, fpBar, fpStat,
        fpLocked;
    float unitCoolTime = 0;
    float coolTimer = 0;
    int FP = 0;
    int allyMinionCount = 0;
    DeploySlot unitData;
    std::string unitSprite; // "ig_btn_" + the unit's picture
    // What the widgets show: the food bar's fill, the cool-time background's fill, the picture's alpha.
    float fpFill = 0, coolFill = 0, unitAlpha = 1;
    bool coolShowsError = false;

    void Start() override;
    void Update() override;

    void OnCallUnit(int i);
    bool CheckCanCallUnit() const;
    void SetAllyMinionSlot();
    void SetLockStatus();
    void SetUnLockStatus();
    void BtnTiltUpDown();

private:
    engine::Routine CoSetCoolTimer();
    engine::Routine CoTiltUpDown();
    void ShowUnitAlpha(float alpha);
    void ShowFood();
};

} // namespace units
