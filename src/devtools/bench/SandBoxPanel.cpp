/*
 * Connects the bench's slots to what the designer sees and presses. At start it reads the ally
 * slots to dress the deploy cards and the enemy slots to build the spawn buttons. Each button
 * carries its slot's index as command text, and SpawnEnemy turns that index back into a unit id
 * for the object factory. The other commands pass straight to the bench, which owns all the slot
 * data; nothing is cached here.
 */
#include "devtools/bench/SandBoxPanel.h"

#include "battle/pools/ObjectGenerate.h"
#include "data/GlobalState.h"
#include "devtools/bench/BattleSandBoxManager.h"
#include "engine/core/Error.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "units/deploy/AllyMinionBattleSlotManager.h"

#include <fmt/format.h>

namespace devtools {

namespace {
// Looked up afresh at each call, so no pointer to the bench is held between commands; without a
// bench every command that needs one throws.
BattleSandBoxManager& Bench() {
    auto* bench = BattleSandBoxManager::instance.Get();
    if (!bench) throw engine::Error("no test bench in this scene");
    return *bench;
}
} // namespace

void SandBoxPanel::Describe(engine::Type<SandBoxPanel>& type) {
    type.Child("enemyButton", &SandBoxPanel::enemyButton, "enemies/enemyButton");
    type.Child("enemyGrid", &SandBoxPanel::enemyGrid, "enemies");
    type.Operation("SpawnEnemy", &SandBoxPanel::SpawnEnemy);
    type.Operation("ApplyEdits", &SandBoxPanel::ApplyEdits);
    type.Operation("ReloadTables", &SandBoxPanel::ReloadTables);
    type.Operation("ResetPools", &SandBoxPanel::ResetPools);
}

void SandBoxPanel::Start() {
    // The bench has built its slots in its own start, which comes first in the scene. The deploy
    // cards skip their own set-up on the bench, so they get the pictures of the bench's slots here.
    const auto ids = Bench().AllySlotUnitIds();
    for (auto* card : engine::World::Get().FindComponents<units::AllyMinionBattleSlotManager>(true)) {
        const int i = card->slotNum;
        // The range is tested before ids is indexed. A card beyond the list, or one whose slot
        // holds -1 (no group), keeps the look it has.
        if (i < 0 || i >= static_cast<int>(ids.size()) || ids[static_cast<size_t>(i)] < 0) continue;
        const auto& row = data::RowAt(data::GlobalState::unitAllyMinionsDatas, ids[static_cast<size_t>(i)],
                                      "UnitAllyMinion");
        card->unitSprite = "ig_btn_" + row.ImgName;
        card->SetUnLockStatus();
    }
    auto& slots = Bench().enemyUnitSlots;
    enemyButton->SetActive(false);
    // Empty slots get no button but still count in k: with slots 0 and 2 filled, the buttons are
    // enemy0 and enemy2, and the second runs SpawnEnemy(2).
    for (size_t k = 0; k < slots.size(); ++k) {
        if (slots[k].selectedID < 0) continue;
        auto& button = engine::World::Get().Instantiate(*enemyButton, enemyGrid.Get());
        button.SetName(fmt::format("enemy{}", k));
        if (auto* press = button.Get<engine::ui::Button>()) press->onClick = fmt::format("SpawnEnemy({})", k);
        if (auto* label = button.GetInChildren<engine::ui::Text>(true))
            label->SetText(fmt::format("{} {}", slots[k].selectedID, slots[k].UnitName));
        button.SetActive(true);
    }
}

void SandBoxPanel::SpawnEnemy(int k) {
    auto& slots = Bench().enemyUnitSlots;
    if (k < 0 || k >= static_cast<int>(slots.size())) throw engine::Error(fmt::format("no enemy slot {}", k));
    auto* factory = battle::ObjectGenerate::instance.Get();
    if (!factory) throw engine::Error("no object factory in this scene");
    factory->OnEnemyMinionGen(slots[static_cast<size_t>(k)].selectedID, false);
}

void SandBoxPanel::ApplyEdits() {
    Bench().AllyMinionReconstruct(false);
    Bench().EnemyMinionReconstruct(false);
}

void SandBoxPanel::ReloadTables() {
    // Both sides are reloaded before ApplyEdits runs, so what gets applied is the table values and
    // not the earlier edits.
    Bench().AllyMinionReconstruct(true);
    Bench().EnemyMinionReconstruct(true);
    ApplyEdits();
}

void SandBoxPanel::ResetPools() {
    Bench().BattleManagerReset();
}

} // namespace devtools
