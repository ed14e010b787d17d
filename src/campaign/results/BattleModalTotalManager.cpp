/*
 * Switches the result screens by polling the battle's state. Start finds the screens by object
 * name and sets their texts; Update compares the state with the last one it handled and acts only
 * on a change. A state without a screen, such as InBattle, just turns the others off.
 */
#include "campaign/results/BattleModalTotalManager.h"

#include "battle/flow/BattleManager.h"
#include "campaign/results/RewardBar.h"
#include "campaign/results/ResultModal.h"
#include "engine/scene/World.h"

namespace campaign {

using battle::FightState;

namespace {
// The screens in the order the switch knows them, by their object names in the modal group.
const std::pair<FightState, const char*> kScreens[] = {{FightState::Paused, "ModalPause"},
                                                       {FightState::Victory, "ModalVictory"},
                                                       {FightState::EmptyHandedVictory, "ModalEmptyVictory"},
                                                       {FightState::Defeat, "ModalDefeat"},
                                                       {FightState::AdPause, "ModalADCoin"}};

// Finds a screen through its base class, so Start can set texts without knowing the concrete type;
// null when the object carries none.
ResultModal* ScreenOn(engine::Object& obj) {
    for (auto& c : obj.Components())
        if (auto* r = dynamic_cast<ResultModal*>(c.get())) return r;
    return nullptr;
}
} // namespace

void BattleModalTotalManager::Start() {
    RewardBar::Clear();
    for (auto [type, name] : kScreens) {
        auto* obj = object().Find(name);
        // The list also records a screen that was not found, while the map used by Update holds
        // found ones only.
        modalInfo.push_back({type, obj});
        if (!obj) continue;
        if (auto* screen = ScreenOn(*obj)) screen->SetUITexts();
        battleModal[type] = {type, obj};
    }
}

void BattleModalTotalManager::Update() {
    auto* battleManager = battle::BattleManager::instance.Get();
    if (!battleManager) return;
    // Leaving before currentModal is updated keeps the change pending, so the screen opens on the
    // first update after the cut scene.
    if (battleManager->BossCinematicPlaying()) return;
    if (battleManager->currentBattleState == currentModal) return;
    currentModal = battleManager->currentBattleState;
    for (auto& [type, info] : battleModal)
        if (type != currentModal && info.obj) info.obj->SetActive(false);
    if (auto it = battleModal.find(currentModal); it != battleModal.end() && it->second.obj)
        it->second.obj->SetActive(true);
}

} // namespace campaign
