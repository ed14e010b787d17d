#pragma once
/// Helpers every unit shares: animator writes that skip parameters the unit's controller lacks,
/// the table rows by id, the engine's float draw, the stopped-clock test and the splash a
/// receiver leaves where it was hit.

#include "data/Rows.h"
#include "engine/core/Math.h"
#include "units/common/DamageRules.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Animator;
class Object;
} // namespace engine

namespace units {

struct BossShot;

/// The parameter names of a unit's animator, listed once when the unit starts; until then every
/// write is skipped (a pooled copy's first reset runs before it starts).
class AnimParams {
public:
    void List(engine::Animator* animator);
    bool Has(std::string_view name) const;
    void SetInteger(engine::Animator* animator, std::string_view name, int value) const;
    void SetBool(engine::Animator* animator, std::string_view name, bool value) const;
    void SetFloat(engine::Animator* animator, std::string_view name, float value) const;
    void SetTrigger(engine::Animator* animator, std::string_view name) const;
    const std::vector<std::string>& Names() const { return names; }

private:
    std::vector<std::string> names;
};

/// The name of the state now playing on the animator, or empty.
std::string CurrentState(const engine::Animator* animator);

FloatDraw EngineDraw();
const data::UnitArmorTypeData& ArmourRow(int armorTypeId);
float UnitDefault(data::UnitDefaultKeyEnumData key);
/// The clock is End or Waiting: units stand and make no sound.
bool ClockStopped();

/// A splash from the battle's pool at a receiver, halfway up to its HP bar; it hides itself after
/// its three frames.
void MakeSplash(engine::Object& receiver, engine::Object* hpBar, bool isFromAlly, float damage, bool isToAir);

/// Takes `damage` off a unit's hit points and shows the loss on its bar, if it has one.
void LoseHp(float& hp, engine::Object* hpBar, float damage);
/// Gives a unit back `amount` hit points, never past `maxHp`, and shows the gain on its bar.
void GainHp(float& hp, float maxHp, engine::Object* hpBar, float amount);
/// What an enemy minion's or the boss's shot carries into one of ours; false when the shot is
/// neither or has struck already. An enemy minion's shot is marked as spent.
bool TakeEnemyShot(engine::Object& shot, BossShot& values);
/// A tombstone from the named pool, shown at `at`.
void LeaveRip(const std::string& pool, engine::Vec3 at);

} // namespace units
