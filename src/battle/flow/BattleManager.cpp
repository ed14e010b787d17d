/*
 * Runs one fight in the scene around the rules of BattleFlow. Awake claims the shared instance and
 * reads the battle slot, Start finds the scene's markers, loads the stage row and starts the
 * routine that builds lanes and object pools, and BattleStart unfreezes the fight and sets the
 * clock running. Update feeds each frame to Step and acts on the flags that come back, through the
 * HUD, the commander and the missions. Pools are filled by callbacks of the asset loader, so a
 * pool may be missing until its template has been delivered.
 */
#include "battle/flow/BattleManager.h"

#include "common/AddressablesManager.h"

#include "battle/commander/BattleCommanderSkillManager.h"
#include "battle/commander/PlayerManager.h"
#include "battle/flow/BattleServices.h"
#include "battle/hud/BattleControllerManager.h"
#include "battle/missions/SubMissionManager.h"
#include "battle/pools/ObjectGenerate.h"
#include "economy/RewardDailyManager.h"
#include "engine/scene/StaticInstance.h"
#include "units/base/EbaseManager.h"
#include "battle/rewards/BattleItemSlotManager.h"
#include "battle/spawn/SpawnSchedule.h"
#include "engine/core/Error.h"
#include "data/GlobalState.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

#include <cmath>

namespace battle {

using data::GlobalState;

void BattleManager::Describe(engine::Type<BattleManager>& type) {
    type.Field("poolCnt", &BattleManager::poolCnt);
    type.Field("stageId", &BattleManager::stageId);
    // The fields with an explicit value type are declared in BattleFlow. A pointer to an inherited
    // member has the base class's type, so the value type is spelled out for these.
    type.Field<float>("battleTime", &BattleManager::battleTime);
    type.Field<float>("currentFP", &BattleManager::currentFP);
    type.Field<float>("currentMP", &BattleManager::currentMP);
    type.Field<bool>("isFreeze", &BattleManager::isFreeze);
    type.Field("isDownOperation", &BattleManager::isDownOperation);
    type.Field("isHandSignal", &BattleManager::isHandSignal);
    type.Field("calledAirborneCount", &BattleManager::calledAirborneCount);
    type.Field("calledAllyMinionCount", &BattleManager::calledAllyMinionCount);
    type.Field("alivedAllyMinionCount", &BattleManager::alivedAllyMinionCount);
    type.Field("currentAllyMinionCount", &BattleManager::currentAllyMinionCount);
    type.Field("enemyTransporterCount", &BattleManager::enemyTransporterCount);
    type.Field("isProjectileHide", &BattleManager::isProjectileHide);
    // The anger shots of each level, by template name; the scene names them.
    auto angerShots = [&type](const char* name, std::vector<std::string> AngerSkill::*list) {
        type.Property(
            name,
            [list](const BattleManager& bm) {
                return engine::Codec<std::vector<std::string>>::Format(bm.angerSkill.*list);
            },
            [list](BattleManager& bm, std::string_view text) {
                engine::Codec<std::vector<std::string>>::Parse(text, bm.angerSkill.*list);
            });
    };
    angerShots("projectilesLv01", &AngerSkill::projectilesLv01);
    angerShots("projectilesLv02", &AngerSkill::projectilesLv02);
    angerShots("projectilesLv03", &AngerSkill::projectilesLv03);
    type.Operation("OnBattleStartFunc", &BattleManager::OnBattleStartFunc);
    type.Operation("BattleStart", &BattleManager::BattleStart);
    type.Operation("OnPauseBtn", &BattleManager::OnPauseBtn);
    type.Operation("SetMPGage", &BattleManager::SetMPGage);
    type.Operation("OnSetGenAllyMinionCnt", &BattleManager::OnSetGenAllyMinionCnt);
    type.Operation("OnAddAngerSkill", &BattleManager::OnAddAngerSkill);
    type.Operation("ReplayBgm", &BattleManager::ReplayBgm);
    type.Operation("ProjectileAllHide", &BattleManager::ProjectileAllHide);
}

void BattleManager::Awake() {
    // The link for the units is set only by the object that won the claim, so a second manager
    // does not redirect them to itself.
    if (engine::ClaimInstance(instance, this)) units::BattleLink::instance = &unitsLink;
    slot = BattleSlot::Read();
    stageId = slot.currentStageId;
    // The presence of this object marks a food fight, which goes without allies, food
    // regeneration, the convoy set-up and the end sequence. It is settled here because Start
    // already branches on it.
    isFood = engine::World::Get().Find("FoodFightManager") != nullptr;
}

void BattleManager::OnDestroy() {
    // A manager that never held the instance leaves it alone. The link is compared as well, so one
    // that has since been pointed elsewhere survives.
    if (instance.Get() == this) {
        instance = nullptr;
        if (units::BattleLink::instance == &unitsLink) units::BattleLink::instance = nullptr;
    }
}

engine::Object* BattleManager::Marker(std::string_view name) const {
    return engine::World::Get().Find(name);
}

// The order matters: markers come first because lanes and pools hang under them, then the stage
// row, which the time-out, the enemy lists and the rewards are read from, and the pool routine
// only after the enemy lists are ready.
void BattleManager::Start() {
    // Markers and boxes are found by name, so that the scene stays plain data.
    bulletPoolBox = Marker("BulletPoolBox");
    commanderBulletPoolBox = Marker("CommanderBulletPoolBox");
    allyPoolBox = Marker("AllyPoolBox");
    enemyPoolBox = Marker("EnemyPoolBox");
    ripPoolBox = Marker("RipPoolBox");
    floatDmgPoolBox = Marker("FloatDmgPoolBox");
    splashPoolBox = Marker("SplashPoolBox");
    particlePoolBox = Marker("ParticlePoolBox");
    bulletHitPoolBox = Marker("BulletHitPoolBox");
    airbourneGenPos = Marker("Main Camera");
    if (engine::Object* zone = Marker("DestroyZone")) {
        destroyZone.Left = zone->Find("Left");
        destroyZone.Right = zone->Find("Right");
        destroyZone.Top = zone->Find("Top");
        destroyZone.Bottom = zone->Find("Bottom");
        destroyZone.Forbidden = zone->Find("Forbidden");
        destroyZone.SearchPoint = zone->Find("SearchPoint");
        destroyZone.Ground = zone->Find("Ground");
        destroyZone.EndArrowGo = zone->Find("EndArrowGo");
    }

    // The list starts with one callback that does nothing, and anything registered earlier is
    // dropped.
    projectileHide.assign(1, [] {});
    currentBattleState = BattleState::InBattle;
    stageData = data::RowAt(GlobalState::stageStageDatas, stageId, "StageStage");
    // BattleFlow's default time-out is 0, with which a running clock would time out on its first
    // step, so this must be set before the battle starts.
    timeout = stageData->Timeout;
    if (!isFood) {
        if (units::EbaseManager* base = units::EbaseManager::instance; base && destroyZone.Forbidden)
            if (engine::Object* mark = base->forbidden.Get())
                destroyZone.Forbidden->transform.SetPosition(mark->transform.Position());
        const int slots = static_cast<int>(HudItemSlots().size());
        maxEnemyTransporterCount = slots;
        enemyTransporterCount = engine::Random::Range(1, slots + 1);
        // The slots past the drawn number lose their convoy timer: with 3 slots and a draw of 2,
        // only index 2 is hidden.
        auto hudSlots = HudItemSlots();
        for (int i = enemyTransporterCount; i < static_cast<int>(hudSlots.size()); ++i)
            hudSlots[i]->ShowConvoyTimer(false);
        SetFPGage();
        if (BattleServices::Sandbox()) {
            // Set before SetPool is started, because the pool builders use this flag to choose the
            // bench's units over the slot's and the stage's. The fight is unfrozen at once,
            // without waiting for BattleStart.
            isSandBoxMode = true;
            units::SandBox::instance->SetUnitPos();
            isFreeze = false;
        }
    }
    // Must come before the pool routine: CreateEnemyMinion reads both the wave list and the
    // transporter's unit id that are set here.
    SetEnemyMinionDefaultIDsProcess();
    StartRoutine(SetPool());
    SetStageItemInfo();
    BattleSlot::ResetBattleSword();
}

void BattleManager::OnBattleStartFunc() {
    isDownOperation = true;
    // While a tutorial runs, only the flag above is set; the fight stays frozen until BattleStart
    // is called separately.
    if (BattleServices::TutorialRunning()) return;
    BattleStart();
}

// Lets the commander move and starts the clock in every mode. Sandbox mode stops there, so it gets
// no enemy waves, no health regeneration routine and no transporters.
void BattleManager::BattleStart() {
    PlayerManager* commander = PlayerManager::instance.Get();
    if (commander) commander->canMove = true;
    isFreeze = false;
    battleTimeState = BattleTimeState::Running;
    if (isSandBoxMode) return;
    ObjectGenerate* factory = ObjectGenerate::instance.Get();
    if (factory) StartRoutine(factory->CoEnemyMinionGen());
    if (commander) commander->StartRoutine(commander->CoAddHp());
    if (factory) {
        factory->GenEnemyRequired();
        // Passes on the numbers drawn in Start, so the transporters match the convoy timers left
        // showing.
        factory->GenEnemyTransporter(enemyTransporterCount, maxEnemyTransporterCount);
    }
    if (auto* hud = BattleControllerManager::instance.Get()) hud->ShowArrowGo();
}

void BattleManager::Update() {
    if (isSkipUpdate) return;
    StepInput in;
    in.deltaTime = engine::Time::DeltaTime();
    in.bossCinematicPlaying = BossCinematicPlaying();
    // Without a commander both values stay 0, so a mana tick would then cap currentMP at 0.
    if (PlayerManager* commander = PlayerManager::instance.Get()) {
        in.commanderMaxMp = commander->maxMp;
        in.commanderIncreaseMp = commander->increaseMp;
    }
    const StepOutput out = Step(in);
    // The result is handled before the end sequence because one step can report both. That step
    // also sets isSkipUpdate, so RunEnd is not reached again while the flag stays set.
    if (out.victory) OnVictory();
    if (out.defeat) OnDefeat();
    if (out.endReached) RunEnd();
    if (out.timedOut)
        if (PlayerManager* commander = PlayerManager::instance.Get()) commander->SetTimeoutStatus();
    if (out.clockShown)
        if (auto* hud = BattleControllerManager::instance.Get()) hud->SetBattleTimeUI(battleTime);
    if (out.mpShown) ShowMP();
    if (out.fpShown) ShowFP();
}

// Starts the delayed fallback before looking for the commander, so a result is still settled when
// there is none. The animator and mission steps below need the commander.
void BattleManager::RunEnd() {
    if (isFood) return;
    if (auto* hud = BattleControllerManager::instance.Get(); hud && hud->isArrowGo) hud->HideArrowGo();
    StartRoutine(CoEndGame());
    PlayerManager* commander = PlayerManager::instance.Get();
    if (!commander) return;
    // The parameter is checked first because not every animator need have it, and it is set only
    // when still false.
    if (auto* anim = commander->object().Get<engine::Animator>();
        anim && anim->HasParameter("EndGame") && !anim->GetBool("EndGame"))
        anim->SetBool("EndGame", true);
    // The battle:: prefix is needed: inside this class BattleState means BattleFlow's alias for
    // FightState, while the commander's state is compared with the namespace's own BattleState.
    // Missions are therefore credited by the commander's state, not by currentBattleState.
    if (commander->battleState == battle::BattleState::Victory)
        if (SubMissionManager* missions = SubMissionManager::instance.Get()) {
            missions->TimeAttack1();
            missions->TimeAttack2();
            missions->CommHPClear(true);
        }
}

void BattleManager::OnPauseBtn() {
    // After the clock has ended the press is ignored entirely, with no sound and no message
    // closed.
    if (!Pause()) return;
    BattleServices::CloseShortMessage();
    PlaySfx(data::SFXKeyEnumData::PopupOpen);
}

// Pauses the fight when the application is suspended while the clock runs or a boss cinematic
// plays. A held clock outside a cinematic is left alone, and coming back does not resume the
// fight.
void BattleManager::OnApplicationPause(bool paused) {
    if (paused && (BossCinematicPlaying() || battleTimeState == BattleTimeState::Running)) OnPauseBtn();
}

// Food starts at 0 and grows by increaseFP per cycle up to maxFP. Both come from the commander's
// tactics stats, so this has to run before the first food tick can add anything.
void BattleManager::SetFPGage() {
    increaseFP = StatOf(data::TacticsTypeEnumData::SupplyAdministration);
    maxFP = StatOf(data::TacticsTypeEnumData::SupplyDepotExpansion);
    currentFP = 0;
    ShowFP();
}

void BattleManager::SetMPGage(float maxMp) {
    const auto& row = data::RowAt(GlobalState::unitDefaultValueDatas,
                                  static_cast<int>(data::UnitDefaultKeyEnumData::CommanderBattleStartMP),
                                  "UnitDefaultValue");
    // The starting mana never exceeds the commander's maximum: a table value of 50 with a maximum
    // of 40 starts at 40.
    currentMP = std::min(maxMp, row.Value);
    ShowMP();
}

void BattleManager::ShowFP() {
    if (auto* hud = BattleControllerManager::instance.Get()) hud->SetCurrentFP(static_cast<int>(currentFP));
}

// The HUD gets the truncated value, so 0.9 mana shows as 0. That agrees with JudgeSkillPress,
// which turns down a held skill below one whole point.
void BattleManager::ShowMP() {
    if (auto* hud = BattleControllerManager::instance.Get()) hud->SetCurrentMP(static_cast<int>(currentMP));
}

void BattleManager::OnSetGenAllyMinionCnt(int minionCnt) {
    calledAllyMinionCount += minionCnt;
    // The daily reward receives the running total of this battle, not the number just added.
    economy::RewardDailyManager::CallAllyUnitOneBattle(calledAllyMinionCount, -1);
}

void BattleManager::ReplayBgm() {
    if (auto& replay = BattleServices::Get().replayBgm) replay();
}

void BattleManager::OnVictory() {
    engine::LogInfo("승리");
}

void BattleManager::OnDefeat() {
    engine::LogInfo("패배");
    currentBattleState = BattleState::Defeat;
}

void BattleManager::SetProjectileHide(engine::Object& obj) {
    // The callback keeps a Ref and tests it for null, so an entry may outlast its projectile.
    // Inactive projectiles are left as they are.
    engine::Ref<engine::Object> ref(&obj);
    projectileHide.push_back([ref] {
        if (engine::Object* o = ref.Get(); o && o->ActiveInHierarchy()) o->SetActive(false);
    });
}

void BattleManager::ProjectileAllHide() {
    isProjectileHide = true;
    // Hiding may enable nothing new, but copy in case a callback registers another projectile.
    auto callbacks = projectileHide;
    for (auto& hide : callbacks)
        hide();
}

// Waits eight seconds so that a result set elsewhere in the meantime wins; EndFallback returns
// nothing in that case. A missing commander counts as having 1 health, so only the clock can then
// make it a defeat. Update no longer steps while isSkipUpdate is set, so Step does not follow the
// state written here.
engine::Routine BattleManager::CoEndGame() {
    co_await engine::Seconds(8);
    PlayerManager* commander = PlayerManager::instance.Get();
    if (auto result = EndFallback(commander ? commander->currentHp : 1, AnyRewardItem()))
        currentBattleState = *result;
}

void BattleManager::LoadAngerStats() {
    angerSkill.onReady = [this] { PlaySfx(data::SFXKeyEnumData::AngerSkillReady); };
    // The HUD is looked up on every call instead of being captured, so it may appear or vanish
    // after the callbacks are set.
    angerSkill.onShow = [](int anger, int lv, int max) {
        if (auto* hud = BattleControllerManager::instance.Get()) hud->SetCurrentAnger(anger, lv, max);
    };
    const auto& commanderRow =
        data::RowAt(GlobalState::unitCommanderDatas, slot.selectedCommanderIdx, "UnitCommander");
    // Must be set before the levels are built, since the size of one level's band is divided from
    // it.
    angerSkill.commanderAngerMax = commanderRow.AngerMax;
    std::vector<AngerSkill::Tactic> tactics;
    tactics.reserve(slot.tactics.size());
    for (const auto& t : slot.tactics)
        tactics.push_back({t.statID, t.tacticsLv});
    angerSkill.LoadAngerStats(tactics);
}

void BattleManager::PlaySfx(data::SFXKeyEnumData key) {
    BattleServices::Sfx(key);
}

bool BattleManager::BossCinematicPlaying() const {
    return BattleServices::BossCinematic();
}

std::vector<BattleItemSlotManager*> BattleManager::HudItemSlots() const {
    // The reward bar's slots; asked every frame by the convoy gauges, so read off the HUD's own
    // list rather than searched for through the scene.
    std::vector<BattleItemSlotManager*> slots;
    // Only slots with a convoy timer image count, on this path and on the fallback below, so both
    // give the same kind of list when the HUD or its item list is not there yet.
    if (auto* hud = BattleControllerManager::instance.Get(); hud && hud->items) {
        for (auto* s : hud->ItemList())
            if (s->imgConvoyTimer) slots.push_back(s);
        return slots;
    }
    for (auto* s : engine::World::Get().FindComponents<BattleItemSlotManager>(true))
        if (s->imgConvoyTimer) slots.push_back(s);
    return slots;
}

bool BattleManager::AnyRewardItem() const {
    // An id of -1 marks an empty slot. One filled slot is enough to make the fallback result
    // Victory instead of EmptyHandedVictory.
    for (auto* s : HudItemSlots())
        if (s->id != -1) return true;
    return false;
}

// Pools and lanes.

bool BattleManager::SetUnitPos() {
    allyGenPosY.clear();
    enemyGenPosY.clear();
    zoneAllyDict.clear();
    zoneEnemyDict.clear();
    // The boxes take only the x of the zone's edges, allies left and enemies right. Lanes are
    // placed under them at local x 0, so each lane starts at its side's edge with the row's own
    // height and depth.
    if (allyPoolBox && destroyZone.Left)
        allyPoolBox->transform.SetLocalPosition({destroyZone.Left->transform.Position().x, 0, 0});
    if (enemyPoolBox && destroyZone.Right)
        enemyPoolBox->transform.SetLocalPosition({destroyZone.Right->transform.Position().x, 0, 0});
    // Without the table the boxes are placed but no lanes exist. Ally units are then not pooled,
    // and enemy units are pooled without a parent.
    if (!GlobalState::unitGenRowDatas) return true;
    for (const auto& row : *GlobalState::unitGenRowDatas) {
        const bool ally = row.IFFType == data::IFFTypeEnumData::Ally;
        if (!ally && row.IFFType != data::IFFTypeEnumData::Enemy) continue;
        auto& heights = ally ? allyGenPosY : enemyGenPosY;
        // The first row for a lane on a given side wins; later rows with the same GenRow are
        // ignored. Allies and enemies are kept apart, so both sides may use the same lane.
        if (heights.count(row.GenRow)) continue;
        heights[row.GenRow] = {row.Y, row.Z};
        engine::Object* box = (ally ? allyPoolBox : enemyPoolBox).Get();
        engine::Object& lane = engine::World::Get().Create(data::EnumName(row.GenRow), box);
        lane.transform.SetLocalPosition({0, row.Y, row.Z});
        (ally ? zoneAllyDict : zoneEnemyDict)[row.GenRow] = &lane;
    }
    return true;
}

engine::Routine BattleManager::SetPool() {
    engine::LogDebug("> SetPool");
    // Lanes must exist before the unit pools are requested, because those look up their parent in
    // the lane maps.
    bool lanesBuilt = SetUnitPos();
    // SetUnitPos returns true on both of its paths, so nothing waits here. The co_await still
    // matters: it is what makes this function a coroutine that can return a Routine.
    if (!lanesBuilt) co_await engine::Until([&] { return lanesBuilt; });
    engine::LogDebug("> SetUnitPos End");
    if (!isFood) {
        CreateAllyMinion();
        CreatePool(ebaseParticleName, particlePoolBox.Get(), particleDict);
        for (const auto& name : bulletHitNames)
            CreatePool(name, bulletHitPoolBox.Get(), bulletHitDict);
    }
    CreateEnemyMinion();
    CreateCommanderSkill();
    // Has to follow CreateEnemyMinion, which appends the enemies' PrfDie names to ripItems.
    for (const auto& name : ripItems)
        CreatePool(name, ripPoolBox.Get(), ripDict);
    CreatePool(floatDmgPrfName, floatDmgPoolBox.Get(), floatDmgDict);
    CreatePool(splashPrfName, splashPoolBox.Get(), splashDict);
}

// The callback keeps a reference to dict until the template arrives, so callers must pass a map
// that lives as long as the manager, never a local one. The name is copied and the parent held
// through a Ref for the same reason. poolCnt is read on delivery, not when the pool is requested.
void BattleManager::CreatePool(const std::string& name, engine::Object* parent, ObjectPool::Dict& dict,
                               std::function<void(engine::Object&)> onCopy) {
    // The pool stands once the asset loader has delivered its template; a missing one makes none.
    engine::Ref<engine::Object> into(parent);
    StartRoutine(common::AddressablesManager::LoadAsset<engine::Object>(
        name, [this, name, into, &dict, onCopy = std::move(onCopy)](const engine::Object* source) {
            ObjectPool::CreateFrom(source, name, into.Get(), dict, poolCnt, onCopy);
        }));
}

void BattleManager::CreateTransporterPool(const std::string& name, engine::Object* parent,
                                          ObjectPool::Dict& dict) {
    // Emptied when the pool is requested and refilled copy by copy as the template is delivered. A
    // copy without the sound object adds nothing.
    sfxEConvoy.clear();
    CreatePool(name, parent, dict, [this](engine::Object& copy) {
        if (engine::Object* sound = copy.FindDeep("SFX_eConvoy")) sfxEConvoy.emplace_back(sound);
    });
}

void BattleManager::CreateAllyMinion() {
    const auto& units = GlobalState::unitAllyMinionsDatas;
    // On the bench every slot of the bench is pooled, locked or not.
    const auto ids = isSandBoxMode && units::SandBox::instance ? units::SandBox::instance->AllySlotUnitIds()
                                                               : slot.deployUnits;
    for (int id : ids) {
        // Negative ids are empty deployment slots. A unit whose lane was not built is passed over
        // as well, while the airborne unit below is pooled even without a lane.
        if (id < 0) continue;
        const auto& row = data::RowAt(units, id, "UnitAllyMinion");
        auto lane = zoneAllyDict.find(row.GenRow);
        if (lane == zoneAllyDict.end()) continue;
        CreatePool(row.PrfName, lane->second.Get(), allyDict);
        // Bullet templates are found by suffix: a unit named Scout would need Scout_bullet_m and
        // Scout_bullet_s.
        CreatePool(row.PrfName + "_bullet_m", bulletPoolBox.Get(), bulletDict);
        CreatePool(row.PrfName + "_bullet_s", bulletPoolBox.Get(), bulletDict);
    }
    if (auto airborne = ObjectGenerate::AirborneRow()) {
        airbourneUnitId = airborne->ID;
        auto lane = zoneAllyDict.find(airborne->GenRow);
        CreatePool(airborne->PrfName, lane == zoneAllyDict.end() ? nullptr : lane->second.Get(), allyDict);
        CreatePool(airborne->PrfName + "_bullet_m", bulletPoolBox.Get(), bulletDict);
    }
}

void BattleManager::CreateEnemyMinion() {
    // The bench's enemy slots hold unit ids; the stage's lists hold stat rows.
    const bool bench = isSandBoxMode && units::SandBox::instance;
    std::vector<int> entries =
        bench ? units::SandBox::instance->EnemySlotUnitIds() : onlyEnemyMinionDefaultIDs;
    // The stage's required enemies join the wave enemies so that their pools are requested too.
    // Blank cells become -1, which the loop below skips.
    if (!bench)
        for (const auto& cell : Stage().EnemyMinionRequiredIDs)
            entries.push_back(SpawnSchedule::IsBlank(cell) ? -1 : SpawnSchedule::ParseEntry(cell).id);
    for (int statId : entries) {
        if (statId == -1) continue;
        // A stage entry takes two lookups, from stat row to unit id and from unit id to unit row.
        // A bench entry is already a unit id and skips the first.
        const int unitId =
            bench ? statId
                  : data::RowAt(GlobalState::unitEnemyMinionStatDatas, statId, "UnitEnemyMinionStat")
                        .EnemyMinionID;
        const auto& unit = data::RowAt(GlobalState::unitEnemyMinionDatas, unitId, "UnitEnemyMinion");
        auto lane = zoneEnemyDict.find(unit.GenRow);
        CreatePool(unit.PrfName, lane == zoneEnemyDict.end() ? nullptr : lane->second.Get(), enemyDict);
        CreatePool(unit.PrfName + "_bullet", bulletPoolBox.Get(), bulletDict);
        // Only the name is noted here; SetPool requests these pools after this method returns. A
        // template already in ripDict is not asked for again.
        if (!unit.PrfDie.empty() && ripDict.find(unit.PrfDie) == ripDict.end())
            ripItems.push_back(unit.PrfDie);
    }
    // A negative id means there is no transporter to pool. The separate method also collects each
    // copy's convoy sound.
    if (enemyTransporterUnitId >= 0) {
        const auto& unit =
            data::RowAt(GlobalState::unitEnemyMinionDatas, enemyTransporterUnitId, "UnitEnemyMinion");
        auto lane = zoneEnemyDict.find(unit.GenRow);
        CreateTransporterPool(unit.PrfName, lane == zoneEnemyDict.end() ? nullptr : lane->second.Get(),
                              enemyDict);
        if (!unit.PrfDie.empty()) ripItems.push_back(unit.PrfDie);
    }
}

void BattleManager::CreateCommanderSkill() {
    // In sandbox mode the anger callbacks and levels are not set up, though the anger shots named
    // by the scene are still pooled below.
    if (!isSandBoxMode) LoadAngerStats();
    for (const auto* list :
         {&angerSkill.projectilesLv01, &angerSkill.projectilesLv02, &angerSkill.projectilesLv03})
        for (const auto& name : *list)
            CreatePool(name, commanderBulletPoolBox.Get(), commBulletDict);
    // Each equipped skill enters the skill catalogue with its cost and cool-down, and its
    // objects are pooled before the fight; the catalogue picks the pool up once it exists.
    if (!GlobalState::unitCommanderSkillDatas) return;
    BattleCommanderSkillManager* skills = BattleCommanderSkillManager::instance.Get();
    for (int skillId : slot.skillSlots) {
        if (skillId < 0) continue;
        const data::SkillTypeEnumData type = PlayerManager::GetSkillType(skillId);
        if (type == data::SkillTypeEnumData::None) continue;
        const auto& row = data::RowAt(GlobalState::unitCommanderSkillDatas, skillId, "UnitCommanderSkill");
        const auto levels = slot.skills.find(skillId);
        // An equipped skill with no entry in the slot's skill records is still registered, using
        // the values of a default Skill.
        const BattleSlot::Skill skill = levels == slot.skills.end() ? BattleSlot::Skill{} : levels->second;
        if (skills) skills->Register(type, skillId, row.DefaultCoolTime + skill.coolTime, skill.mana);
        CreatePool(row.BulletPrefName, commanderBulletPoolBox.Get(), commBulletDict);
        // The commander's spent casings sit in a hidden store; an equipped skill gets copies of
        // its own in the pool that is shown.
        if (PlayerManager* commander = PlayerManager::instance.Get())
            commander->SetEmptyBulletPool(static_cast<int>(row.SkillType));
        // The pool requested above may not exist yet, so the catalogue gets the address of the map
        // and the name to look up, not the pool itself.
        if (skills) skills->StartRoutine(skills->CoWaitSetBullet(type, &commBulletDict, row.BulletPrefName));
    }
}

void BattleManager::SetEnemyMinionDefaultIDsProcess() {
    // A list that is already filled is kept, and the release list with it; the stage's waves are
    // built only into an empty one.
    if (onlyEnemyMinionDefaultIDs.empty()) {
        auto lists = SpawnSchedule::BuildWaveLists(Stage().EnemyMinionDefaultIDs);
        onlyEnemyMinionDefaultIDs = std::move(lists.only);
        releaseEnemyMinionDefaultIDs = std::move(lists.release);
    }
    if (ObjectGenerate* factory = ObjectGenerate::instance.Get()) {
        factory->SetSavedSlotUnit();
        // Copied so that CreateEnemyMinion can tell whether to pool a transporter. Without a
        // factory the field keeps the value it had.
        enemyTransporterUnitId = factory->enemyTransporterUnitId;
    }
}

const data::StageStageData& BattleManager::Stage() const {
    // Start loads the row, so a call before that gets a clear error instead of reading through a
    // null pointer.
    if (!stageData) throw engine::Error("the battle has no stage row yet");
    return *stageData;
}

void BattleManager::SetStageItemInfo() {
    // Reads through Stage, so it throws unless the stage row has been loaded.
    rewardItemList = RewardTable::Build(Stage().RewardItems);
}

} // namespace battle
