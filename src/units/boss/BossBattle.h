#pragma once
/// BossBattle: the few roads from the boss and its shots into the battle scene: the shot pools,
/// the line the allies may not pass, and the receivers an attack-all shot is handed to.

#include "engine/core/Math.h"

#include <string>

namespace engine {
class Object;
}

namespace units {

class BossBattle {
public:
    /// Pools a boss shot template beside the minions' shots; the first pool of a name stays.
    static void CreateBulletPool(const std::string& name);
    /// A free copy of the shot template, or none when the pool is missing.
    static engine::Object* GetBossProjectile(const std::string& name);
    /// Moves the battle's forbidden marker: allies stop there.
    static void MoveForbidden(engine::Vec3 position);
    /// Lets the commander, an ally minion or the technical officer take `shot` as if it touched them.
    static void HandShotTo(engine::Object& receiver, engine::Object& shot);
};

} // namespace units
