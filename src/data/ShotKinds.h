#pragma once
/// ShotKinds: what a shot's kind says about it, shared by the battle and the screens that
/// describe a unit's weapons.

#include "data/Enums.h"

namespace data {

/// The heal shots: first aid, emergency repair, suit maintenance and combat recovery.
constexpr bool IsHealShot(ProjectileTypeEnumData kind) {
    return kind >= ProjectileTypeEnumData::FirstAid && kind <= ProjectileTypeEnumData::CombatRecovery;
}

} // namespace data
