/*
 * Brings the real battle scene to a state where single units can be placed by hand. Control runs
 * in a fixed order: Start boots a headless game, Enter calls Prepare, plays a waking frame if
 * needed, calls Load and plays another frame, then Engage opens the fight, and Ally and Enemy
 * field units. The steps share no object of their own: they meet in GlobalState, the battle slot's
 * preset and the battle singletons. Ally and Enemy return nullptr while those singletons are
 * missing.
 */
#include "drive/Field.h"
#include "app/Application.h"

#include "battle/flow/BattleManager.h"
#include "battle/flow/BattleSlot.h"
#include "battle/hud/BattleControllerManager.h"
#include "battle/pools/ObjectGenerate.h"
#include "common/LocalizationUtil.h"
#include "data/GlobalDataImporter.h"
#include "data/GlobalState.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "save/SavedSlot.h"
#include "save/Settings.h"
#include "save/Stage.h"
#include "units/minions/EnemyMinionBattleManager.h"

#include <algorithm>
#include <fmt/format.h>
#include <set>
#include <unistd.h>

namespace drive {

// The process id keeps test processes running side by side apart: "field" in process 4321 gives
// "kv-field-4321". Within one process the same name gives the same folder.
std::filesystem::path Field::UserDir(const std::string& name) {
    return std::filesystem::temp_directory_path() / ("kv-" + name + "-" + std::to_string(::getpid()));
}

std::unique_ptr<app::Application> Field::Start(const std::filesystem::path& assets, const std::string& name) {
    app::Options options;
    options.assets = assets;
    options.headless = true;
    options.userDir = UserDir(name);
    // Leftovers of an earlier start under this name would otherwise be loaded as saves or
    // settings; a missing folder is no error here.
    std::filesystem::remove_all(options.userDir);
    auto application = std::make_unique<app::Application>(options);
    if (!application->Start()) return nullptr;
    return application;
}

using data::GlobalState;

std::string Field::Prepare(int stageId) {
    // The flag is set only after a successful import, so a failed one is tried again at the next
    // call.
    if (!GlobalState::isLoaded) {
        if (auto fault = data::ImportTables()) return "the tables did not load: " + *fault;
        GlobalState::isLoaded = true;
    }
    // The loading screen reads the settings; the texts need their language.
    if (!GlobalState::settings) GlobalState::settings = save::Settings::Load();
    if (!GlobalState::settings) GlobalState::settings = std::make_shared<save::Settings>();
    // Stage ids are checked as indexes into the table: with 40 rows, 0 to 39 pass. The sign is
    // tested as well as the upper end.
    if (stageId < 0 || !GlobalState::stageStageDatas ||
        stageId >= static_cast<int>(GlobalState::stageStageDatas->size()))
        return fmt::format("no stage {}", stageId);
    // The stage number travels by one of two ways: in the loaded slot's own record, with any
    // preset from an earlier entry dropped, or in a fresh preset when no slot is loaded.
    if (auto saved = GlobalState::savedSlot; saved && saved->Stage()) {
        battle::BattleSlot::Preset().reset();
        saved->Stage()->currentStageId = stageId;
    } else {
        battle::BattleSlot::Preset() = battle::BattleSlot::Fresh(stageId);
    }
    return {};
}

// The run's services (texts, sound, modals) wake with the first scene's first frame.
bool Field::NeedsWaking() {
    // The text service stands for all of them here.
    return !common::LocalizationUtil::instance;
}

void Field::Load() {
    auto& world = engine::World::Get();
    auto list = world.BuildList();
    auto at = std::find(list.begin(), list.end(), "Battle");
    // The list is a copy, so an added scene must be handed back to the world. The push may move
    // the storage, hence the new iterator: after five other scenes, "Battle" gets index 5.
    if (at == list.end()) {
        list.push_back("Battle");
        world.SetBuildList(list);
        at = list.end() - 1;
    }
    world.LoadScene(static_cast<int>(at - list.begin()));
}

// Writes the fight's state straight into the manager and calls nothing that would start waves.
// Call it before Ally, whose head count can otherwise be refused.
void Field::Engage() {
    battle::BattleManager* bm = battle::BattleManager::instance.Get();
    if (!bm) return;
    bm->isFreeze = false;
    bm->currentBattleState = battle::FightState::InBattle;
    bm->battleTimeState = battle::ClockState::Running;
    // Fielded units count like deployed ones, without the commander's cap.
    if (auto* hud = battle::BattleControllerManager::instance.Get()) hud->totalCnt = 1 << 20;
}

namespace {

// Moves a unit along the field only; the height and depth it was spawned with stay.
void Place(engine::Object& unit, float x) {
    auto p = unit.transform.Position();
    unit.transform.SetPosition({x, p.y, p.z});
}

engine::Object* Lane(const std::map<data::GenRowEnumData, engine::Ref<engine::Object>>& lanes,
                     data::GenRowEnumData row) {
    auto it = lanes.find(row);
    return it == lanes.end() ? nullptr : it->second.Get();
}

} // namespace

engine::Object* Field::Ally(int unitId, float x) {
    battle::BattleManager* bm = battle::BattleManager::instance.Get();
    battle::ObjectGenerate* factory = battle::ObjectGenerate::instance.Get();
    if (!bm || !factory || !data::HasRows(GlobalState::unitAllyMinionsDatas)) return nullptr;
    const auto& row = data::RowAt(GlobalState::unitAllyMinionsDatas, unitId, "UnitAllyMinion");
    // The unit's own pool vouches for its bullet pools too: all three are made together, once per
    // prefab name.
    if (!bm->allyDict.contains(row.PrfName)) {
        bm->CreatePool(row.PrfName, Lane(bm->zoneAllyDict, row.GenRow), bm->allyDict);
        bm->CreatePool(row.PrfName + "_bullet_m", bm->bulletPoolBox.Get(), bm->bulletDict);
        bm->CreatePool(row.PrfName + "_bullet_s", bm->bulletPoolBox.Get(), bm->bulletDict);
    }
    // Adds a zero entry for a unit that has none; an existing value is kept.
    factory->allyForwardDict.try_emplace(unitId, 0);
    auto* hud = battle::BattleControllerManager::instance.Get();
    if (!hud || !hud->SetPeopleCnt(row.AllyMinionCount)) return nullptr;
    engine::Object* unit = factory->OnAllyMinionGen(unitId);
    if (unit) Place(*unit, x);
    return unit;
}

engine::Object* Field::Enemy(int unitId, float x) {
    battle::BattleManager* bm = battle::BattleManager::instance.Get();
    battle::ObjectGenerate* factory = battle::ObjectGenerate::instance.Get();
    if (!bm || !factory || !data::HasRows(GlobalState::unitEnemyMinionStatDatas)) return nullptr;
    const auto& stats = *GlobalState::unitEnemyMinionStatDatas;
    // The factory wants a stat row's ID, not the unit's. If rows 7 and 8 both belong to unit 3,
    // Enemy(3, x) spawns with row 7.
    auto stat = std::find_if(stats.begin(), stats.end(), [&](auto& s) { return s.EnemyMinionID == unitId; });
    if (stat == stats.end()) return nullptr;
    const auto& row = data::RowAt(GlobalState::unitEnemyMinionDatas, unitId, "UnitEnemyMinion");
    if (!bm->enemyDict.contains(row.PrfName)) {
        engine::Object* lane = Lane(bm->zoneEnemyDict, row.GenRow);
        if (unitId == factory->enemyTransporterUnitId)
            bm->CreateTransporterPool(row.PrfName, lane, bm->enemyDict);
        else
            bm->CreatePool(row.PrfName, lane, bm->enemyDict);
        bm->CreatePool(row.PrfName + "_bullet", bm->bulletPoolBox.Get(), bm->bulletDict);
        // Checked apart from the unit's pool, because the key is the death prefab's name, which
        // another unit may already have brought in.
        if (!row.PrfDie.empty() && !bm->ripDict.contains(row.PrfDie))
            bm->CreatePool(row.PrfDie, bm->ripPoolBox.Get(), bm->ripDict);
    }
    factory->enemyForwardDict.try_emplace(unitId, 0);
    // The factory hands out no object: the new one is the copy that was free before.
    std::set<engine::Object*> busy;
    // Noted before the spawn: with copies A, B and C and only A active, busy holds A; once the
    // factory wakes B, the second loop passes over A and returns B.
    auto& pool = bm->enemyDict[row.PrfName];
    for (auto& copy : pool)
        if (copy && copy->ActiveSelf()) busy.insert(copy.Get());
    factory->OnEnemyMinionGen(stat->ID, false);
    for (auto& copy : bm->enemyDict[row.PrfName])
        if (copy && copy->ActiveSelf() && !busy.contains(copy.Get())) {
            Place(*copy, x);
            return copy.Get();
        }
    // Reached when no further copy became active, so the factory fielded nothing.
    return nullptr;
}

} // namespace drive
