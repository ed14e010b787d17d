/*
 * Ties the prototype's component classes to the string names they are registered under, and lists
 * the scenes that belong to the prototype. The two functions share no state.
 */
#include "prototype/Register.h"

#include "engine/scene/Type.h"
#include "prototype/BtnCont.h"
#include "prototype/BulletDefault.h"
#include "prototype/BulletEnermy.h"
#include "prototype/BulletHeal.h"
#include "prototype/EnemyTempAir.h"
#include "prototype/GageCont.h"
#include "prototype/GenEnemy.h"
#include "prototype/GenMinion.h"
#include "prototype/ManagerEnemyBoss.h"
#include "prototype/ManagerEnemyDefault.h"
#include "prototype/ManagerMinion00.h"
#include "prototype/ManagerMinionAir.h"
#include "prototype/ManagerMinionDefault.h"
#include "prototype/ManagerMinionMedic.h"
#include "prototype/Minion01BCont.h"
#include "prototype/PlayerCont.h"

namespace prototype {

// A new component needs its include above and its own line here. Each name is a separate literal
// that matches its class, so renaming a class doesn't rename the registration.
void RegisterPrototypeComponents() {
    engine::Register<GenMinion>("GenMinion");
    engine::Register<GenEnemy>("GenEnemy");
    engine::Register<PlayerCont>("PlayerCont");
    engine::Register<GageCont>("GageCont");
    engine::Register<BtnCont>("BtnCont");
    engine::Register<ManagerMinionDefault>("ManagerMinionDefault");
    engine::Register<ManagerMinionMedic>("ManagerMinionMedic");
    engine::Register<Minion01BCont>("Minion01BCont");
    engine::Register<ManagerMinionAir>("ManagerMinionAir");
    engine::Register<ManagerMinion00>("ManagerMinion00");
    engine::Register<ManagerEnemyDefault>("ManagerEnemyDefault");
    engine::Register<ManagerEnemyBoss>("ManagerEnemyBoss");
    engine::Register<EnemyTempAir>("EnemyTempAir");
    engine::Register<BulletDefault>("BulletDefault");
    engine::Register<BulletEnermy>("BulletEnermy");
    engine::Register<BulletHeal>("BulletHeal");
}

// Returns a fresh vector by value on each call, so a caller may change its copy without affecting
// others.
std::vector<std::string> PrototypeScenes() {
    return {"Prototype"};
}

} // namespace prototype
