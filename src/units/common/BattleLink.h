#pragma once
/// BattleLink: what the units need of the battle around them (its clock and flags, the field's
/// markers and lanes, the pools, the commander, the HUD, the sub-missions and sound), behind one
/// interface the battle sets when it starts. Units never find the battle by any other road, so
/// the unit tests run them on a small fake field.

#include "data/Enums.h"
#include "engine/core/Math.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class Object;
class Transform;
} // namespace engine

namespace units {

/// Values of the battle clock, as the battle numbers them.
enum class BattleTimeState { None = 0, Running = 1, Paused = 2, End = 3, Waiting = 4 };

/// Which of a shooter's shots; enemies have one.
enum class ShotKind { None = 0, Main = 1, Sub = 2 };

using Guid = std::array<std::uint64_t, 2>;

/// What a commander skill or anger shot carries into an enemy unit.
struct CommanderShot {
    float damage = 0;
    data::ProjectileCategoryEnumData category = data::ProjectileCategoryEnumData::None;
    float knockBackAmount = 0;
    int debuffID = 0;
    float debuffDamage = 0;
    bool isAnger = false;
};

/// What a boss shot carries into an ally.
struct BossShot {
    float damage = 0;
    data::ProjectileCategoryEnumData category = data::ProjectileCategoryEnumData::None;
    float knockBackAmount = 0;
    float splashDamageRate = 0;
};

/// One deploy slot of the save slot.
struct DeploySlot {
    int selectedID = -1;
    bool isLock = false;
};

class BattleLink {
public:
    static inline BattleLink* instance = nullptr;
    virtual ~BattleLink() = default;

    // Clock and flags.
    virtual BattleTimeState battleTimeState() const = 0;
    virtual bool isHandSignal() const = 0;
    virtual bool isProjectileHide() const = 0;
    virtual bool IsBossCinematicPlaying() const = 0;
    virtual bool isFood() const = 0;
    virtual int stageId() const = 0;

    // The field: destroy-zone markers by name ("Left", "Right", "Top", "Bottom", "Forbidden",
    // "SearchPoint", "Ground") and the enemy lanes.
    virtual engine::Vec3 DestroyZone(std::string_view marker) const = 0;
    virtual void SetSearchPoint(engine::Vec3 position) = 0;
    virtual engine::Vec3 EnemyLane(data::GenRowEnumData row) const = 0;
    virtual float bgBoundLeft() const = 0;

    // Pools and effects. A pool hands out an inactive copy; the caller places and shows it.
    virtual engine::Object* GetSplashGen() = 0;
    virtual engine::Object* GetProjectileGen(const std::string& prfName, ShotKind kind) = 0;
    virtual engine::Object* GetRipGen(const std::string& poolName) = 0;
    virtual engine::Object* GetParticleGen(const std::string& templateName) = 0;
    virtual engine::Vec3 CalcBulletHit(const engine::Transform& shot, engine::Vec2 corner) = 0;
    virtual void GenBulletHit(engine::Vec3 at) = 0;
    virtual void OnAllyMinionGen(int unitId) = 0;
    /// Joins the broadcast that hides every shot.
    virtual void SetProjectileHide(engine::Object& shot) = 0;

    /// The active objects with this tag, as the world's search finds them; the battle keeps
    /// each list for the rest of its frame, since hundreds of units search every half second.
    /// The list is the link's own and holds until the next search of the same tag; an object
    /// in it may have been hidden since, so callers look before they use one.
    virtual const std::vector<engine::Object*>& Tagged(std::string_view tag);

    // The commander and the boss.
    virtual engine::Object* Commander() = 0;
    virtual engine::Object* CommanderHitPoint() = 0;
    virtual engine::Vec3 medicRecallPosition() = 0;
    virtual void SetCommanderStatusIdle() = 0;
    virtual void OnAddAngerSkillGage() = 0;
    virtual void AddEnemyKill() = 0;
    virtual void Victory() = 0;
    virtual void StartBossCinematic() = 0;
    /// The boss's object and aim, when a boss is on the field.
    virtual engine::Object* BossObject() = 0;
    virtual engine::Object* BossHitPoint() = 0;
    /// A commander skill or anger shot on `other` that should hurt the unit `guid` now: does the
    /// shot's own once-only bookkeeping and fills `shot`.
    virtual bool TakeCommanderShot(engine::Object& other, const Guid& guid, CommanderShot& shot) = 0;
    /// The stun a commander effect splash gives (its skill's stun time and accuracy).
    virtual bool CommanderSplashStun(engine::Object& splash, float& stunTime, float& accuracy) = 0;
    /// A boss shot on `other` not yet taken: marks it taken and fills `shot`.
    virtual bool TakeBossShot(engine::Object& other, BossShot& shot) = 0;
    /// Pools a boss shot template beside the minions' shots; the first pool of a name stays.
    virtual void CreateBossBulletPool(const std::string& name) = 0;
    /// A free copy of a boss shot template, or none when its pool is missing.
    virtual engine::Object* GetBossProjectile(const std::string& name) = 0;
    /// Moves the field's forbidden marker: allies stop there.
    virtual void MoveForbidden(engine::Vec3 position) = 0;
    /// Lets the commander, an ally minion or the technical officer take `shot` as if it
    /// touched them.
    virtual void HandShotTo(engine::Object& receiver, engine::Object& shot) = 0;

    // Food, population and the HUD.
    virtual float currentFP() const = 0;
    virtual void SetCurrentFP(float fp) = 0;
    virtual void BlinkFPGage() = 0;
    virtual int currentAllyMinionCount() const = 0;
    virtual int PopulationCap() const = 0;
    /// Adds to the population; false (with the HUD's alert) when it would pass the cap.
    virtual bool SetPeopleCnt(int change) = 0;
    virtual void HPBarInit(engine::Object& bar, float hp) = 0;
    virtual void HPBarSet(engine::Object& bar, float hp, float change) = 0;
    /// A transporter's reward: drawn, then dropped from `from`.
    virtual void DropItem(engine::Vec3 from) = 0;
    virtual void ChangeEnemyTransporterCount(int change) = 0;

    // Sub-missions, daily missions and sound.
    virtual void DieAllyUnit() = 0;
    virtual void CommKill() = 0;
    virtual void BreakEnemyTransporter() = 0;
    virtual void CallAllyUnit(int unitId) = 0;
    virtual void PlaySfx(int key) = 0;

    // The save slot's ally-minion record.
    virtual std::pair<int, int> AllyStatIds(int unitId) const = 0; // ATT row, HP row
    virtual std::vector<DeploySlot> AllyMinionSlots() const = 0;

private:
    std::map<std::string, std::vector<engine::Object*>, std::less<>> searched_;
};

/// The link; an engine::Error when the battle has not set one.
BattleLink& Battle();

} // namespace units
