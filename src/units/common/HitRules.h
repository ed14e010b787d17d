#pragma once
/// HitRules: what touched a fighter, read off the other object's tag or name. Every receiver (the
/// commander, the units, the officer, the boss, the base) and every shot asks here, so that the
/// names the templates give shots and sides are spelt in one place.

#include "engine/scene/Object.h"

#include <string_view>

namespace units::hits {

/// The tags that the battle's templates give the fighting objects.
inline constexpr const char* kAllyShot = "bullet";
inline constexpr const char* kEnemyShot = "enemyBullet";
inline constexpr const char* kSplash = "splash";
inline constexpr const char* kAllyGround = "allyGround";
inline constexpr const char* kEnemyGround = "enemyGround";
inline constexpr const char* kEnemyAir = "enemyAir";

/// A shot of our side (the units', the commander's, the officer's heals).
inline bool IsAllyShot(const engine::Object& o) {
    return o.CompareTag(kAllyShot);
}
/// A shot of the enemy's units or of the boss.
inline bool IsEnemyShot(const engine::Object& o) {
    return o.CompareTag(kEnemyShot);
}
/// A splash of either side; the splash itself says whose it is.
inline bool IsSplash(const engine::Object& o) {
    return o.CompareTag(kSplash);
}
/// One of our ground units or the commander, where enemy shots land.
inline bool IsAllyGround(const engine::Object& o) {
    return o.CompareTag(kAllyGround);
}
/// One of the enemy's ground units, where the commander's skill effects land.
inline bool IsEnemyGround(const engine::Object& o) {
    return o.CompareTag(kEnemyGround);
}

/// A heal shot of any healer ("mdic" in its name); enemies and the boss let it pass.
inline bool IsHealShot(std::string_view shotName) {
    return shotName.find("mdic") != std::string_view::npos;
}
/// The officer's heal shot, the only heal the commander takes.
inline bool IsOfficerHealShot(std::string_view shotName) {
    return shotName.find("ally_mdic_2_bullet") != std::string_view::npos;
}
/// The mechanic's shot, which lands a little further on.
inline bool IsMechanicShot(std::string_view shotName) {
    return shotName.find("_mdic_3") != std::string_view::npos;
}
/// An enemy fighter, read off its name: the anger shot strikes only those.
inline bool IsEnemyFighter(std::string_view name) {
    return name.find("enemy") != std::string_view::npos;
}

} // namespace units::hits
