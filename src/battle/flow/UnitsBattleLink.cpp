/*
 * Serves the units' questions about the battle and carries their events back to it, mostly by
 * forwarding to whichever part owns the value. The tag cache is the one piece of state held here.
 * Calls that go through Bm() need a battle manager in place, while the factory, commander, HUD,
 * camera and missions are tested first and give null, zero, a fallback position or no effect when
 * absent. Shot queries also change the shot they read: they copy its numbers out and mark it as
 * spent, so one contact is not counted twice.
 */
#include "battle/flow/UnitsBattleLink.h"

#include "engine/core/Time.h"
#include "engine/scene/World.h"

#include "battle/camera/BattleCameraManager.h"
#include "battle/commander/BattleCommanderAngerSkillProjectileManager.h"
#include "battle/commander/BattleCommanderSkillItem.h"
#include "battle/commander/PlayerManager.h"
#include "battle/flow/BattleManager.h"
#include "battle/flow/BattleServices.h"
#include "battle/hud/BattleControllerManager.h"
#include "battle/hud/HPManager.h"
#include "battle/missions/SubMissionManager.h"
#include "battle/pools/ObjectGenerate.h"
#include "data/GlobalState.h"
#include "economy/RewardDailyManager.h"
#include "units/boss/BattleCinematicBossManager.h"
#include "units/boss/BulletBossProjectile.h"
#include "units/minions/AllyMinionBattleManager.h"
#include "units/officer/TechnicalOfficerManager.h"

#include <algorithm>
#include <cmath>

namespace battle {

namespace {
// Does not test the instance, so a method that goes through here has the battle manager as a
// precondition. CreateBossBulletPool and MoveForbidden ask BattleManager::instance themselves and
// do nothing without one.
BattleManager& Bm() {
    return *BattleManager::instance;
}
ObjectGenerate* Factory() {
    return ObjectGenerate::instance.Get();
}
SubMissionManager* Missions() {
    return SubMissionManager::instance.Get();
}
// A marker that is unset or gone reads as the origin, so position queries need no null check of
// their own.
engine::Vec3 At(const engine::Ref<engine::Object>& marker) {
    return marker ? marker->transform.Position() : engine::Vec3{};
}
// How long a won item takes to rise from the wreck into the reward bar.
constexpr float kDropSeconds = 2;
} // namespace

// The first request for a tag in a frame searches the world and later ones in that frame reuse the
// result, so an object that gains the tag in between appears from the next frame on. The returned
// reference is the cached list itself: another call for the same tag may refill or shrink it, so
// copy it before keeping it or before looping over code that may ask again.
const std::vector<engine::Object*>& UnitsBattleLink::Tagged(std::string_view tag) {
    auto it = tagged_.find(tag);
    // A new entry starts at frame -1, so the comparison below differs and the first request does
    // search.
    if (it == tagged_.end()) it = tagged_.emplace(std::string(tag), TaggedList{}).first;
    TaggedList& list = it->second;
    const long frame = engine::Time::FrameCount();
    if (list.frame != frame) {
        list.frame = frame;
        engine::World::Get().FindAllWithTag(tag, list.objects);
        list.refs.assign(list.objects.begin(), list.objects.end());
        list.lifetimesSeen = engine::Lifetime::Ended();
    } else if (list.lifetimesSeen != engine::Lifetime::Ended()) {
        // Objects have ended since the list was filled, so the dead ones are squeezed out in place
        // with the order kept. With A, B, C and B gone, A stays at 0, C moves from 2 to 1, kept
        // ends at 2 and both vectors are cut to 2.
        size_t kept = 0;
        for (size_t i = 0; i < list.refs.size(); ++i)
            if (list.refs[i]) {
                if (kept != i) {
                    // Both vectors move together, because index i must name the same object in
                    // each; the dead pointer itself is not followed, just overwritten.
                    list.objects[kept] = list.objects[i];
                    list.refs[kept] = std::move(list.refs[i]);
                }
                ++kept;
            }
        list.objects.resize(kept);
        list.refs.resize(kept);
        list.lifetimesSeen = engine::Lifetime::Ended();
    }
    return list.objects;
}

// Converts by number, so the battle's clock states and the units' enum must keep matching values.
units::BattleTimeState UnitsBattleLink::battleTimeState() const {
    return static_cast<units::BattleTimeState>(Bm().battleTimeState);
}
bool UnitsBattleLink::isHandSignal() const {
    return Bm().isHandSignal;
}
bool UnitsBattleLink::isProjectileHide() const {
    return Bm().isProjectileHide;
}
bool UnitsBattleLink::IsBossCinematicPlaying() const {
    return BattleServices::BossCinematic();
}
bool UnitsBattleLink::isFood() const {
    return Bm().isFood;
}
int UnitsBattleLink::stageId() const {
    return Bm().stageId;
}

// Names match exactly, case included. A known marker that is unset gives the origin, while an
// unknown name throws, so a new marker needs its own line here.
engine::Vec3 UnitsBattleLink::DestroyZone(std::string_view marker) const {
    const auto& z = Bm().destroyZone;
    if (marker == "Left") return At(z.Left);
    if (marker == "Right") return At(z.Right);
    if (marker == "Top") return At(z.Top);
    if (marker == "Bottom") return At(z.Bottom);
    if (marker == "Forbidden") return At(z.Forbidden);
    if (marker == "SearchPoint") return At(z.SearchPoint);
    if (marker == "Ground") return At(z.Ground);
    if (marker == "EndArrowGo") return At(z.EndArrowGo);
    throw engine::Error(fmt::format("the field has no marker \"{}\"", marker));
}

// Moves the marker object itself, so a later DestroyZone("SearchPoint") returns the new place.
void UnitsBattleLink::SetSearchPoint(engine::Vec3 position) {
    if (engine::Object* point = Bm().destroyZone.SearchPoint.Get()) point->transform.SetPosition(position);
}

// A row with no lane, or whose lane object is gone, falls back to the right-hand marker.
engine::Vec3 UnitsBattleLink::EnemyLane(data::GenRowEnumData row) const {
    auto lane = Bm().zoneEnemyDict.find(row);
    if (lane == Bm().zoneEnemyDict.end() || !lane->second) return At(Bm().destroyZone.Right);
    return lane->second->transform.Position();
}

float UnitsBattleLink::bgBoundLeft() const {
    auto* camera = BattleCameraManager::instance.Get();
    return camera ? camera->bgBoundLeft : At(Bm().destroyZone.Left).x;
}

engine::Object* UnitsBattleLink::GetSplashGen() {
    return Factory() ? Factory()->GetSplashGen() : nullptr;
}

// The factory takes a flag instead of the kind: false for Sub, true for the rest.
engine::Object* UnitsBattleLink::GetProjectileGen(const std::string& prfName, units::ShotKind kind) {
    return Factory() ? Factory()->GetProjectileGen(prfName, kind != units::ShotKind::Sub) : nullptr;
}

engine::Object* UnitsBattleLink::GetRipGen(const std::string& poolName) {
    return Factory() ? Factory()->GetRipGen(poolName == "MinionRipInf", poolName) : nullptr;
}

engine::Object* UnitsBattleLink::GetParticleGen(const std::string& templateName) {
    return Factory() ? Factory()->GetEbaseParticle(templateName) : nullptr;
}

// The corner is flat, so the shot lends its z for the depth. Without a factory the corner comes
// back unchanged with z 0.
engine::Vec3 UnitsBattleLink::CalcBulletHit(const engine::Transform& shot, engine::Vec2 corner) {
    if (!Factory()) return {corner.x, corner.y, 0};
    return Factory()->CalcBulletHit({corner.x, corner.y, shot.Position().z}, shot.Owner());
}

void UnitsBattleLink::GenBulletHit(engine::Vec3 at) {
    if (Factory()) Factory()->GenBulletHit(at);
}

void UnitsBattleLink::OnAllyMinionGen(int unitId) {
    if (Factory()) Factory()->OnAllyMinionGen(unitId);
}

void UnitsBattleLink::SetProjectileHide(engine::Object& shot) {
    Bm().SetProjectileHide(shot);
}

engine::Object* UnitsBattleLink::Commander() {
    PlayerManager* commander = PlayerManager::instance.Get();
    return commander ? &commander->object() : nullptr;
}

engine::Object* UnitsBattleLink::CommanderHitPoint() {
    PlayerManager* commander = PlayerManager::instance.Get();
    return commander ? commander->hitPoint.Get() : nullptr;
}

// Prefers the recall mark, then the commander's own position, then the origin when there is no
// commander.
engine::Vec3 UnitsBattleLink::medicRecallPosition() {
    PlayerManager* commander = PlayerManager::instance.Get();
    if (!commander) return {};
    if (engine::Object* mark = commander->medicRecallPosition.Get()) return mark->transform.Position();
    return commander->transform().Position();
}

void UnitsBattleLink::SetCommanderStatusIdle() {
    if (PlayerManager* commander = PlayerManager::instance.Get())
        commander->SetCommanderStatus(BattleState::Idle);
}

void UnitsBattleLink::OnAddAngerSkillGage() {
    if (PlayerManager* commander = PlayerManager::instance.Get()) commander->OnAddAngerSkillGage(0);
}

void UnitsBattleLink::AddEnemyKill() {
    if (PlayerManager* commander = PlayerManager::instance.Get()) commander->enemyKillCnt += 1;
}

void UnitsBattleLink::Victory() {
    if (PlayerManager* commander = PlayerManager::instance.Get()) commander->Victory();
}

void UnitsBattleLink::StartBossCinematic() {
    // Every battle scene has the director; without it the base's fall is the victory itself.
    if (auto* director = units::BattleCinematicBossManager::instance.Get())
        director->StartBossCinematic();
    else
        Victory();
}

engine::Object* UnitsBattleLink::BossObject() {
    return BattleServices::Boss();
}

// The hit point comes from a hook that may be unset, so it is tested before it is called.
engine::Object* UnitsBattleLink::BossHitPoint() {
    auto& hit = BattleServices::Get().bossHitPoint;
    return hit ? hit() : nullptr;
}

// True means the contact counts for the unit with this guid and shot is filled. False leaves shot
// untouched and covers both an object that is no commander shot and one already spent on this
// unit.
bool UnitsBattleLink::TakeCommanderShot(engine::Object& other, const units::Guid& guid,
                                        units::CommanderShot& shot) {
    if (auto* anger = other.Get<BattleCommanderAngerSkillProjectileManager>()) {
        // An anger projectile can strike many units but each guid once, so it carries the list of
        // those already hit. A second contact by the same guid is refused, while another guid
        // still passes.
        auto& hits = anger->hitGuids;
        if (std::find(hits.begin(), hits.end(), guid) != hits.end()) return false;
        hits.push_back(guid);
        // Filled by position, so the order must follow the fields of CommanderShot. The last value
        // tells an anger projectile (true) from a skill item (false).
        shot = {anger->projectileDamage, anger->projectileCategory, anger->knockBackAmount,
                anger->debuffID,         anger->debuffDamage,       true};
        return true;
    }
    if (auto* item = other.Get<BattleCommanderSkillItem>()) {
        // An item with isRange set is spent on the first unit it meets; without it, hasHit is
        // neither read nor set and further units are hit too.
        if (item->isRange) {
            if (item->hasHit) return false;
            item->hasHit = true;
        }
        shot = {item->projectileDamage, item->projectileCategory, item->knockBackAmount,
                item->debuffID,         item->debuffDamage,       false};
        return true;
    }
    return false;
}

bool UnitsBattleLink::CommanderSplashStun(engine::Object& splash, float& stunTime, float& accuracy) {
    // A commander skill's splash is the second child of its skill object.
    engine::Object* owner = splash.Parent();
    auto* item = owner ? owner->Get<BattleCommanderSkillItem>() : nullptr;
    // The two outputs are written just on success, so the caller's values survive a false.
    if (!item) return false;
    stunTime = item->stunTime;
    accuracy = item->accuracy;
    return true;
}

bool UnitsBattleLink::TakeBossShot(engine::Object& other, units::BossShot& shot) {
    auto* boss = other.Get<units::BulletBossProjectile>();
    // A boss shot is spent by the first receiver that takes it; later contacts get false and an
    // unchanged shot.
    if (!boss || boss->hasHit) return false;
    boss->hasHit = true;
    shot = {boss->projectileDamage, boss->projectileCategory, boss->knockBackAmount, boss->splashDamageRate};
    return true;
}

void UnitsBattleLink::CreateBossBulletPool(const std::string& name) {
    BattleManager* bm = BattleManager::instance.Get();
    // A name that already has a pool is left alone, so asking repeatedly does not build a second
    // one.
    if (!bm || bm->bulletDict.count(name)) return;
    bm->CreatePool(name, bm->bulletPoolBox.Get(), bm->bulletDict);
}

engine::Object* UnitsBattleLink::GetBossProjectile(const std::string& name) {
    ObjectGenerate* factory = ObjectGenerate::instance.Get();
    return factory ? factory->GetBossProjectileGen(name) : nullptr;
}

void UnitsBattleLink::MoveForbidden(engine::Vec3 position) {
    BattleManager* bm = BattleManager::instance.Get();
    if (bm && bm->destroyZone.Forbidden) bm->destroyZone.Forbidden->transform.SetPosition(position);
}

// The first matching component takes the shot, in this order; a receiver with none of the three
// ignores it.
void UnitsBattleLink::HandShotTo(engine::Object& receiver, engine::Object& shot) {
    if (auto* commander = receiver.Get<PlayerManager>())
        commander->SetCollision(shot);
    else if (auto* ally = receiver.Get<units::AllyMinionBattleManager>())
        ally->SetCollision(&shot);
    else if (auto* officer = receiver.Get<units::TechnicalOfficerManager>())
        officer->SetCollision(&shot);
}

float UnitsBattleLink::currentFP() const {
    return Bm().currentFP;
}

void UnitsBattleLink::SetCurrentFP(float fp) {
    // The manager keeps the fraction and the HUD gets the whole part: 12.9 is stored as 12.9 and
    // shown as 12.
    Bm().currentFP = fp;
    if (auto* hud = BattleControllerManager::instance.Get()) hud->SetCurrentFP(static_cast<int>(fp));
}

void UnitsBattleLink::BlinkFPGage() {
    if (auto* hud = BattleControllerManager::instance.Get()) hud->BlinkFPGage();
}

int UnitsBattleLink::currentAllyMinionCount() const {
    return Bm().currentAllyMinionCount;
}

int UnitsBattleLink::PopulationCap() const {
    auto* hud = BattleControllerManager::instance.Get();
    return hud ? hud->totalCnt : 0;
}

// The HUD checks the cap and updates the manager's count. False means either that the change was
// refused or that there is no HUD, and in both cases the count stays as it was.
bool UnitsBattleLink::SetPeopleCnt(int change) {
    auto* hud = BattleControllerManager::instance.Get();
    return hud && hud->SetPeopleCnt(change);
}

void UnitsBattleLink::HPBarInit(engine::Object& bar, float hp) {
    if (auto* hpBar = bar.Get<HPManager>()) hpBar->Init(hp);
}

void UnitsBattleLink::HPBarSet(engine::Object& bar, float hp, float change) {
    if (auto* hpBar = bar.Get<HPManager>()) hpBar->SetHP(hp, change);
}

void UnitsBattleLink::DropItem(engine::Vec3 from) {
    auto* hud = BattleControllerManager::instance.Get();
    if (!hud) return;
    // SetItem draws the item and gives -1 when the battle has no rewards, which the HUD's DropItem
    // ignores.
    hud->DropItem(from, hud->SetItem(), kDropSeconds);
}

void UnitsBattleLink::ChangeEnemyTransporterCount(int change) {
    Bm().enemyTransporterCount += change;
}

void UnitsBattleLink::DieAllyUnit() {
    if (auto* missions = Missions()) missions->DieAllyUnit();
}

void UnitsBattleLink::CommKill() {
    // Kills in a food battle do not count towards the missions. The missions are tested first, so
    // the battle manager is not touched without them.
    if (auto* missions = Missions(); missions && !Bm().isFood) missions->CommKill();
}

void UnitsBattleLink::BreakEnemyTransporter() {
    if (auto* missions = Missions()) {
        missions->BreakEnemyTransporter1();
        missions->BreakEnemyTransporter2();
    }
}

void UnitsBattleLink::CallAllyUnit(int unitId) {
    if (auto* missions = Missions()) {
        missions->CallAllyUnit1(unitId);
        missions->CallAllyUnit2(unitId);
    }
    // Stands outside the test, so the daily goal hears of the call even when the battle has no
    // mission manager.
    economy::RewardDailyManager::CallAllyUnit(unitId);
}

void UnitsBattleLink::PlaySfx(int key) {
    BattleServices::Sfx(static_cast<data::SFXKeyEnumData>(key));
}

// The pair holds the attack row's ID first and the HP row's ID second.
std::pair<int, int> UnitsBattleLink::AllyStatIds(int unitId) const {
    const auto& stats = Bm().slot.allyStats;
    if (auto it = stats.find(unitId); it != stats.end()) return it->second;
    // A slot without its stat entry fights at level 1.
    std::pair<int, int> ids{0, 0};
    // The tables are searched separately, and an ID stays 0 where no level 1 row exists. A unit
    // whose level 1 attack row has ID 31 but which has no HP row gives {31, 0}.
    if (auto& att = data::GlobalState::unitAllyMinionStat_ATTDatas)
        for (const auto& row : *att)
            if (row.AllyMinionID == unitId && row.Lv == 1) ids.first = row.ID;
    if (auto& hp = data::GlobalState::unitAllyMinionStat_HPDatas)
        for (const auto& row : *hp)
            if (row.AllyMinionID == unitId && row.Lv == 1) ids.second = row.ID;
    return ids;
}

// Builds a fresh list in the order of deploySlots, so a caller may change it without touching the
// battle's slot.
std::vector<units::DeploySlot> UnitsBattleLink::AllyMinionSlots() const {
    std::vector<units::DeploySlot> slots;
    for (const auto& [id, locked] : Bm().slot.deploySlots)
        slots.push_back({id, locked});
    return slots;
}

} // namespace battle
