/*
 * Takes units, shots and effects from the battle's pools and releases the enemies on schedule.
 * SetSavedSlotUnit gives each unit that may appear a counter, and the two unit spawners refuse a
 * unit without one, so it has to run first. Enemies come from the default release loop, from
 * required entries with a set time and from the transporters, and all of them pass through
 * OnEnemyMinionGen. For transporters, Update marks a list entry as due and the routine waiting on
 * that entry does the spawning.
 */
#include "battle/pools/ObjectGenerate.h"

#include "save/AllyMinion.h"

#include "battle/commander/BattleCommanderAngerSkillProjectileManager.h"
#include "battle/commander/BattleCommanderSkillItem.h"
#include "battle/flow/BattleManager.h"
#include "battle/flow/BattleServices.h"
#include "battle/hud/BattleControllerManager.h"
#include "engine/scene/StaticInstance.h"
#include "units/base/EbaseManager.h"
#include "units/minions/EnemyMinionBattleManager.h"
#include "units/projectiles/AllyMinionProjectileManager.h"
#include "battle/rewards/BattleItemSlotManager.h"
#include "battle/spawn/SpawnSchedule.h"
#include "engine/core/Error.h"
#include "data/GlobalState.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

#include <iterator>
#include <limits>

namespace battle {

using data::GlobalState;

void ObjectGenerate::Describe(engine::Type<ObjectGenerate>& type) {
    type.Operation("OnAllyMinionGen", &ObjectGenerate::OnAllyMinionGen);
}

void ObjectGenerate::Awake() {
    engine::ClaimInstance(instance, this);
}

void ObjectGenerate::OnDestroy() {
    engine::ReleaseInstance(instance, this);
}

void ObjectGenerate::Start() {
    if (units::SandBox::instance) {
        // This changes what OnEnemyMinionGen takes its number for: a unit id instead of a stat
        // row.
        isSandBoxMode = true;
        units::SandBox::instance->SetCustomSlotUnit(true);
    }
}

BattleManager& ObjectGenerate::Battle() const {
    return *BattleManager::instance;
}

bool ObjectGenerate::Ended() const {
    return Battle().battleTimeState == ClockState::End;
}

std::optional<data::UnitAllyMinionData> ObjectGenerate::AirborneRow() {
    return save::AllyMinion::GetAirbourneData();
}

// try_emplace leaves an existing counter alone, so a unit named twice, or a second call, doesn't
// restart its numbering. Enemies are listed by stat row but counted by unit: two stat rows of one
// unit share a counter.
void ObjectGenerate::SetSavedSlotUnit() {
    BattleManager& bm = Battle();
    for (int id : bm.slot.deployUnits)
        allyForwardDict.try_emplace(id, 0);
    if (auto airborne = AirborneRow()) allyForwardDict.try_emplace(airborne->ID, 0);
    auto registerStat = [this](int statId) {
        // -1 stands for an empty beat in the release list and has no stat row to look up.
        if (statId == -1) return;
        const auto& stat = data::RowAt(GlobalState::unitEnemyMinionStatDatas, statId, "UnitEnemyMinionStat");
        enemyForwardDict.try_emplace(stat.EnemyMinionID, 0);
    };
    for (int statId : bm.onlyEnemyMinionDefaultIDs)
        registerStat(statId);
    for (const auto& cell : bm.Stage().EnemyMinionRequiredIDs)
        if (!SpawnSchedule::IsBlank(cell)) registerStat(SpawnSchedule::ParseEntry(cell).id);
    // The food fight has no transporters.
    if (!bm.isFood) SetTransporterUnit();
}

void ObjectGenerate::SetTransporterUnit() {
    enemyTransporterStatIds = Battle().Stage().EnemyTransporterStatID;
    if (enemyTransporterStatIds.empty()) throw engine::Error("the stage names no transporter");
    // Only the first stat row decides which unit gets the counter. The release later picks among
    // all the rows, so the others must name this unit too or one registered elsewhere.
    enemyTransporterUnitId =
        data::RowAt(GlobalState::unitEnemyMinionStatDatas, enemyTransporterStatIds[0], "UnitEnemyMinionStat")
            .EnemyMinionID;
    enemyForwardDict.try_emplace(enemyTransporterUnitId, 0);
}

namespace {
// Units of one lane would stand exactly on one another where they stop; each steps a little off
// its lane's line by its place in the lane's count, so that a crowd reads as a crowd. Only the
// height changes: every search and range is measured along x.
float LaneStagger(int place) {
    static constexpr float kSteps[] = {0.f, -0.09f, 0.06f, -0.04f, 0.1f, -0.12f, 0.03f};
    // The steps repeat after seven places: place 9 takes index 2 and stands 0.06 higher. `place`
    // must not be negative, since the cast would turn it into a huge index.
    return kSteps[static_cast<size_t>(place) % std::size(kSteps)];
}
} // namespace

void ObjectGenerate::SetForward(engine::Object& obj, engine::Vec3 position) {
    obj.transform.SetPosition(position);
}

// Returns null for a unit that has no counter, no pool or no free body, so callers must check. A
// lane that isn't found is no failure: the unit is then taken with a null parent.
engine::Object* ObjectGenerate::OnAllyMinionGen(int selectedID) {
    BattleManager& bm = Battle();
    auto counter = allyForwardDict.find(selectedID);
    if (counter == allyForwardDict.end()) return nullptr;
    const auto& row = data::RowAt(GlobalState::unitAllyMinionsDatas, selectedID, "UnitAllyMinion");
    auto pool = bm.allyDict.find(row.PrfName);
    if (pool == bm.allyDict.end()) {
        engine::LogWarning("아직 {}등록이 안되어있다.", row.PrfName);
        return nullptr;
    }
    auto lane = bm.zoneAllyDict.find(row.GenRow);
    engine::Object* laneObject = lane == bm.zoneAllyDict.end() ? nullptr : lane->second.Get();
    engine::Vec3 place{};
    auto step = [&](engine::Object& o) {
        // Allies advance by 2 and enemies by 1. `step` is also handed to Take, so the counter
        // gives the next depth and must not be read as a number of units. `place` holds the latest
        // step, from which the final position is made.
        counter->second += 2;
        place = {0, 0, static_cast<float>(counter->second)};
        SetForward(o, place);
    };
    engine::Object* unit = ObjectPool::Take(pool->second, laneObject, step);
    if (!unit) return nullptr;
    step(*unit);
    // The hook is optional and is skipped while unset. It runs before the local position is
    // written, so that position applies to whatever parent the unit has afterwards.
    if (!bm.isFood)
        if (auto& regroup = BattleServices::Get().bossUnitMove) regroup(*unit);
    // The counter is halved because it moves in twos: 2 gives place 1 and a step of -0.09, 4 gives
    // place 2 and 0.06. Without the halving, allies would skip every other step. The unit is
    // activated only after this, so anything that runs on activation sees it in its final place.
    unit->transform.SetLocalPosition({place.x, place.y + LaneStagger(counter->second / 2), place.z});
    unit->SetActive(true);
    return unit;
}

// With `isIndex`, `num` is a position in onlyEnemyMinionDefaultIDs, and one out of range throws.
// Otherwise it is a stat row or, in sandbox mode, the unit id itself. -1 means nobody comes.
void ObjectGenerate::OnEnemyMinionGen(int num, bool isIndex) {
    engine::LogDebug("> OnEnemyMinionGen2 : {0}", num);
    if (num == -1) return;
    BattleManager& bm = Battle();
    if (isIndex) num = bm.onlyEnemyMinionDefaultIDs.at(static_cast<size_t>(num));
    const int unitId =
        isSandBoxMode
            ? num
            : data::RowAt(GlobalState::unitEnemyMinionStatDatas, num, "UnitEnemyMinionStat").EnemyMinionID;
    if (unitId == -1) return;
    const auto& unit = data::RowAt(GlobalState::unitEnemyMinionDatas, unitId, "UnitEnemyMinion");
    auto counter = enemyForwardDict.find(unitId);
    auto pool = bm.enemyDict.find(unit.PrfName);
    // Both are needed: the counter comes from SetSavedSlotUnit and the pool from the battle.
    // Missing either costs this one enemy and a warning, not the battle.
    if (counter == enemyForwardDict.end() || pool == bm.enemyDict.end()) {
        engine::LogWarning("아직 {0}등록이 안되어있다.", unit.PrfName);
        return;
    }
    auto lane = bm.zoneEnemyDict.find(unit.GenRow);
    engine::Object* laneObject = lane == bm.zoneEnemyDict.end() ? nullptr : lane->second.Get();
    engine::Vec3 place{};
    auto step = [&](engine::Object& o) {
        counter->second += 1;
        place = {0, 0, static_cast<float>(counter->second)};
        SetForward(o, place);
    };
    engine::Object* enemy = ObjectPool::Take(pool->second, laneObject, step);
    if (!enemy) return;
    step(*enemy);
    // Written on each release, because a pooled body can come back for a different stat row, and
    // before activation, so that the enemy wakes with the right one.
    if (auto* manager = enemy->Get<units::EnemyMinionBattleManager>()) manager->statRowId = num;
    // The enemy counter moves in ones, so it serves as the stagger place without halving.
    enemy->transform.SetLocalPosition({place.x, place.y + LaneStagger(counter->second), place.z});
    enemy->SetActive(true);
}

// Names containing "_ally_" have separate main and secondary shots: "a_ally_1" gives
// "a_ally_1_bullet_m" or "a_ally_1_bullet_s". For other names `isMain` makes no difference and the
// key ends in "_bullet". The old content of `key` is overwritten.
void ObjectGenerate::ProjectileKey(const std::string& minionName, bool isMain, std::string& key) {
    key.assign(minionName).append("_bullet");
    if (minionName.find("_ally_") != std::string::npos) key.append(isMain ? "_m" : "_s");
}

engine::Object* ObjectGenerate::GetProjectileGen(const std::string& minionName, bool isMain) {
    // shotKey_ is a scratch string kept between calls so that its storage can be reused from shot
    // to shot. It holds a key only until the next call.
    ProjectileKey(minionName, isMain, shotKey_);
    return ObjectPool::Take(Battle().bulletDict, shotKey_, Battle().bulletPoolBox.Get());
}

// Allies share a single entry, so `prfName` matters for enemies only.
engine::Object* ObjectGenerate::GetRipGen(bool isAlly, const std::string& prfName) {
    return ObjectPool::Take(Battle().ripDict, isAlly ? "MinionRipInf" : prfName, Battle().ripPoolBox.Get());
}

engine::Object* ObjectGenerate::GetFloatDmgGen() {
    return ObjectPool::Take(Battle().floatDmgDict, Battle().floatDmgPrfName, Battle().floatDmgPoolBox.Get());
}

engine::Object* ObjectGenerate::GetSplashGen() {
    return ObjectPool::Take(Battle().splashDict, Battle().splashPrfName, Battle().splashPoolBox.Get());
}

engine::Object* ObjectGenerate::GetEbaseParticle(const std::string& name) {
    return ObjectPool::Take(Battle().particleDict, name, nullptr);
}

engine::Object* ObjectGenerate::GetBossProjectileGen(const std::string& projName) {
    return ObjectPool::Take(Battle().bulletDict, projName, Battle().bulletPoolBox.Get());
}

engine::Object* ObjectGenerate::GenBulletHit(engine::Vec3 pos) {
    BattleManager& bm = Battle();
    if (bm.bulletHitNames.empty()) return nullptr;
    // The whole-number Range leaves out its upper end, as using the size as a bound requires. By
    // the same rule the tilt below runs from -5 to 5.
    const auto& name = bm.bulletHitNames[static_cast<size_t>(
        engine::Random::Range(0, static_cast<int>(bm.bulletHitNames.size())))];
    engine::Object* spark = ObjectPool::Take(bm.bulletHitDict, name, bm.bulletHitPoolBox.Get());
    if (!spark) return nullptr;
    spark->transform.SetPosition(pos);
    spark->transform.SetLocalRotation(static_cast<float>(engine::Random::Range(-5, 6)));
    // One draw serves both axes, so the spark keeps its shape. Tilt and scale are set anew each
    // time, which also replaces what a reused spark had from its last use.
    const float scale = engine::Random::Range(0.5f, 1.5f);
    spark->transform.SetLocalScale({scale, scale});
    spark->SetActive(true);
    return spark;
}

engine::Vec3 ObjectGenerate::CalcBulletHit(engine::Vec3 targetPos, engine::Object& projectile) {
    // Our shots fly right, so the spark sits just past the target's centre; the enemy's the other way.
    const bool ours = projectile.Get<units::AllyMinionProjectileManager>() ||
                      projectile.Get<BattleCommanderAngerSkillProjectileManager>() ||
                      projectile.Get<BattleCommanderSkillItem>();
    const float offset = ours ? engine::Random::Range(0.f, 0.2f) : engine::Random::Range(-0.2f, 0.f);
    // The height is the shot's and not the target's, so the spark shows where the shot struck. For
    // a target at x 4, our sparks land between 4 and 4.2 and the enemy's between 3.8 and 4.
    return {targetPos.x + offset, projectile.transform.Position().y, targetPos.z - 1};
}

engine::Object* ObjectGenerate::OnAngerBulletGen(const std::string& name, int angerLv) {
    BattleManager& bm = Battle();
    const int tacticsRow = bm.angerSkill.TacticsRowOfLevel(angerLv);
    const auto& row = data::RowAt(GlobalState::unitCommanderTacticsDatas, tacticsRow, "UnitCommanderTactics");
    const float damage = bm.StatOf(row.TacticsType);
    engine::LogDebug("angerLv : {0} - 데미지 : {1}", angerLv, damage);
    // Checked ahead of Take so that an unregistered name is reported, while a null from the pool
    // itself returns quietly.
    if (bm.commBulletDict.find(name) == bm.commBulletDict.end()) {
        engine::LogWarning("아직 분노스킬 [{}] 등록이 안되어있다.", name);
        return nullptr;
    }
    engine::Object* shot = ObjectPool::Take(bm.commBulletDict, name, nullptr);
    if (!shot) return nullptr;
    auto* anger = shot->Get<BattleCommanderAngerSkillProjectileManager>();
    // The component is added only if the shot lacks one, and then stays on the pooled object. Its
    // values are written on each use, since the same object may be fired at another level next
    // time.
    if (!anger) anger = &shot->Add<BattleCommanderAngerSkillProjectileManager>();
    anger->projectileSpeed = 1;
    anger->projectileDamage = damage;
    // Level 1 is a normal shot and any other level a bomb. Level 3 alone has no knock-back; the
    // others push by 0.1.
    anger->projectileCategory =
        angerLv == 1 ? data::ProjectileCategoryEnumData::Normal : data::ProjectileCategoryEnumData::Bomb;
    anger->knockBackAmount = angerLv == 3 ? 0.f : 0.1f;
    shot->SetActive(true);
    return shot;
}

// Gives the first drop not showing, or null when there is no HUD or all drops are in use. The drop
// is not activated here, so a caller has to do that before asking again, or it gets the same one.
engine::Object* ObjectGenerate::GetRewardItemDrop() {
    auto* hud = BattleControllerManager::instance.Get();
    if (!hud) return nullptr;
    for (auto& drop : hud->itemSlotPool)
        if (engine::Object* root = drop.itemSlotRoot.Get(); root && !root->ActiveInHierarchy()) return root;
    return nullptr;
}

// The enemy schedule.

void ObjectGenerate::SoundAlarm() {
    units::EbaseManager* base = units::EbaseManager::instance;
    // A base that is gone or has no hit points left stays silent.
    if (!base || base->currentHP == 0) return;
    // The lamp's box rings, not the body beside it.
    if (engine::Animator* anim = base->ebaseBoxAnim.Get(); anim && anim->HasParameter("Alarm"))
        anim->SetTrigger("Alarm");
}

engine::Routine ObjectGenerate::CoEnemyMinionGen() {
    BattleManager& bm = Battle();
    const float period = bm.Stage().EnemyDefaultTime;
    // A draw from an empty list ends the release; a drawn -1 is a beat with nobody in it.
    constexpr int kEmptyList = std::numeric_limits<int>::min();
    // The first enemy comes without a wait. After that the next one is drawn before the pause and
    // held through it, so an empty list still costs one last period before the loop ends.
    int statId = SpawnSchedule::Draw(bm.releaseEnemyMinionDefaultIDs).value_or(kEmptyList);
    while (statId != kEmptyList) {
        if (statId != -1) {
            OnEnemyMinionGen(statId, false);
            SoundAlarm();
        }
        // A cinematic found playing here ends the release for good, whereas one found after the
        // pause below only holds the next enemy back until it is over.
        if (Ended() || bm.BossCinematicPlaying()) co_return;
        engine::LogDebug("GEN");
        statId = SpawnSchedule::Draw(bm.releaseEnemyMinionDefaultIDs).value_or(kEmptyList);
        co_await engine::Seconds(period);
        if (bm.BossCinematicPlaying()) co_await engine::Until([&bm] { return !bm.BossCinematicPlaying(); });
    }
}

// Each filled cell gets a routine of its own, so entries don't wait for one another, and a cell
// listed twice releases two enemies.
void ObjectGenerate::GenEnemyRequired() {
    for (const auto& cell : Battle().Stage().EnemyMinionRequiredIDs) {
        if (SpawnSchedule::IsBlank(cell)) continue;
        const auto e = SpawnSchedule::ParseEntry(cell);
        StartRoutine(CoEnemyRequiredGen(e.id, e.value));
    }
}

// The id and the time are taken by value because the routine outlives the loop that started it. It
// waits on the battle's clock and not on elapsed seconds, so it stands still whenever that clock
// does.
engine::Routine ObjectGenerate::CoEnemyRequiredGen(int idx, float genTime) {
    co_await engine::Until([this, genTime] { return Battle().battleTime >= genTime; });
    // The battle may have ended while the routine was waiting.
    if (Ended()) co_return;
    OnEnemyMinionGen(idx, false);
    SoundAlarm();
}

void ObjectGenerate::GenEnemyTransporter(int transporterCnt, int maxTransporterCnt) {
    auto slots = Battle().HudItemSlots();
    // With 2 transporters out of at most 3, the first two slots show a timer and the third hides
    // its own. A HUD with fewer slots simply shows fewer timers.
    for (int a = 0; a < maxTransporterCnt && a < static_cast<int>(slots.size()); ++a)
        slots[static_cast<size_t>(a)]->ShowConvoyTimer(a < transporterCnt);
    const auto times = SpawnSchedule::TransporterTimes(transporterCnt, maxTransporterCnt,
                                                       Battle().Stage().TransporterComeCycle);
    // The list is replaced and completely filled before any routine starts, since each routine
    // looks up its entry by index.
    transporterGenTimeInfoList.emplace();
    for (float t : times)
        transporterGenTimeInfoList->push_back({t, false});
    for (int i = 0; i < static_cast<int>(times.size()); ++i)
        StartRoutine(CoEnemyTransporterGen(i));
}

void ObjectGenerate::Update() {
    if (!transporterGenTimeInfoList || !BattleManager::instance) return;
    // Until the clock leaves its waiting state no entry comes due and no timer moves.
    if (Battle().battleTimeState == ClockState::Waiting) return;
    const float now = Battle().battleTime;
    for (size_t i = 0; i < transporterGenTimeInfoList->size(); ++i) {
        auto& entry = (*transporterGenTimeInfoList)[i];
        if (entry.isGen) continue;
        // Set once and never cleared here. The fill is still written in the same pass, and from
        // the next one on the entry is skipped, which leaves the slot to the routine.
        if (now > entry.time) entry.isGen = true;
        SetTransporterFillAmount(static_cast<int>(i), SpawnSchedule::ConvoyFill(now, entry.time));
    }
}

engine::Routine ObjectGenerate::CoEnemyTransporterGen(int index) {
    // The entry is looked up again on each check, so no reference into the list is held while the
    // routine sleeps.
    co_await engine::Until(
        [this, index] { return (*transporterGenTimeInfoList)[static_cast<size_t>(index)].isGen; });
    if (Ended()) co_return;
    SoundAlarm();
    // Any of the stage's transporter stat rows may be drawn, so the same convoy slot can bring
    // different strengths.
    const int pick = engine::Random::Range(0, static_cast<int>(enemyTransporterStatIds.size()));
    OnEnemyMinionGen(enemyTransporterStatIds[static_cast<size_t>(pick)], false);
    auto slots = Battle().HudItemSlots();
    // A transporter without a HUD slot has still been released above; only its display is left
    // out.
    if (index < static_cast<int>(slots.size())) {
        slots[static_cast<size_t>(index)]->ShowConvoyTimer(false);
        slots[static_cast<size_t>(index)]->SetConvoyFill(1);
    }
}

void ObjectGenerate::SetTransporterFillAmount(int idx, float fillAmount) {
    auto slots = Battle().HudItemSlots();
    if (idx < 0 || idx >= static_cast<int>(slots.size())) return;
    auto* slot = slots[static_cast<size_t>(idx)];
    // Only a timer that is switched on is filled. ActiveSelf asks for the timer's own flag, so a
    // hidden parent doesn't stop the fill from keeping up.
    if (slot->imgConvoyTimer && slot->imgConvoyTimer->ActiveSelf()) slot->SetConvoyFill(fillAmount);
}

} // namespace battle
