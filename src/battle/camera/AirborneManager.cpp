/*
 * Handles the airborne-call button, from the checks that may refuse a call to the bookkeeping
 * after it. The coins live in the slot's wallet and the number of calls in BattleManager, so this
 * component keeps only the cap and the coin label.
 */
#include "battle/camera/AirborneManager.h"

#include "battle/flow/BattleManager.h"
#include "battle/flow/BattleServices.h"
#include "battle/missions/SubMissionManager.h"
#include "battle/pools/ObjectGenerate.h"
#include "data/GlobalState.h"
#include "economy/RewardDailyManager.h"
#include "engine/scene/StaticInstance.h"

namespace battle {

namespace {
// The parachute company's row, which the daily missions know by this number.
constexpr int kAirborneUnitRow = 30;
constexpr int kMessageNoMoreAirborne = 35;
} // namespace

void AirborneManager::Describe(engine::Type<AirborneManager>& type) {
    type.Field("cnt", &AirborneManager::cnt);
    type.Field("maxCnt", &AirborneManager::maxCnt);
    type.Operation("OnCallAirbourneUnit", &AirborneManager::OnCallAirbourneUnit);
    type.Operation("SetAdCnt", &AirborneManager::SetAdCnt);
}

void AirborneManager::Awake() {
    engine::ClaimInstance(instance, this);
    // Searched by name only when the field has not been filled already.
    if (!cnt)
        if (engine::Object* amount = object().FindDeep("amount")) cnt = amount->Get<engine::ui::Text>();
}

void AirborneManager::OnDestroy() {
    engine::ReleaseInstance(instance, this);
}

void AirborneManager::OnEnable() {
    SetAdCnt();
    // The HUD is also shown without the design tables (its layout checks); the cap waits for them.
    if (!data::HasRows(data::GlobalState::unitDefaultValueDatas)) return;
    // Read again on each enable. Without the tables maxCnt keeps its value, and the initial 0
    // refuses every call.
    const auto& row =
        data::RowAt(data::GlobalState::unitDefaultValueDatas,
                    static_cast<int>(data::UnitDefaultKeyEnumData::AirborneMaxCalls), "UnitDefaultValue");
    maxCnt = static_cast<int>(row.Value);
}

void AirborneManager::SetAdCnt() {
    if (cnt) cnt->SetText(std::to_string(BattleSlot::AdCoins()));
}

void AirborneManager::ShowShortMessage(int shortMsgID) {
    BattleServices::ShortMessage(shortMsgID);
}

void AirborneManager::OnCallAirbourneUnit() {
    BattleManager* bm = BattleManager::instance.Get();
    if (!bm || bm->battleTimeState == ClockState::End) return;
    // With maxCnt 3 and two calls made, 3 < 3 is false and the call goes on; after three, 3 < 4
    // refuses it.
    if (maxCnt < bm->calledAirborneCount + 1) {
        ShowShortMessage(kMessageNoMoreAirborne);
        return;
    }
    if (BattleSlot::AdCoins() < 1) {
        // Nothing is spent or counted on this path. AdPause also holds a running camera shake.
        bm->currentBattleState = FightState::AdPause;
        BattleServices::CloseShortMessage();
        bm->PlaySfx(data::SFXKeyEnumData::PopupOpen);
        return;
    }
    BattleSlot::SpendAdCoin();
    // The label does not follow the wallet by itself, so it is refreshed after the spending.
    SetAdCnt();
    if (ObjectGenerate* factory = ObjectGenerate::instance.Get())
        factory->OnAllyMinionGen(bm->airbourneUnitId);
    bm->calledAirborneCount += 1;
    if (SubMissionManager* missions = SubMissionManager::instance.Get()) {
        missions->Airbourne1();
        missions->Airbourne2();
    }
    bm->PlaySfx(data::SFXKeyEnumData::AdCoin);
    economy::RewardDailyManager::CallAllyADUnit();
    economy::RewardDailyManager::CallAllyUnit(kAirborneUnitRow);
}

} // namespace battle
