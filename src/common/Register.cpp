/*
 * Makes the shared components known to the engine, each under a string that matches its class
 * name.
 */
#include "common/Register.h"

#include "common/AddressablesManager.h"
#include "common/LocalizationManager.h"
#include "common/LocalizationUtil.h"
#include "common/MenuGOStorage.h"
#include "common/NetWorkTime.h"
#include "common/RewardMoment.h"
#include "common/StaticRoutineRunner.h"
#include "common/TimeUtil.h"
#include "common/VexilUtil.h"
#include "engine/scene/Type.h"

namespace common {

void RegisterCommonComponents() {
    // The name is a plain string, independent of the C++ identifier: renaming a class leaves its
    // registered name as it was until the string is edited too. A new component needs both its
    // include and a line here.
    engine::Register<VexilUtil>("VexilUtil");
    engine::Register<LocalizationUtil>("LocalizationUtil");
    engine::Register<LocalizationManager>("LocalizationManager");
    engine::Register<TimeUtil>("TimeUtil");
    engine::Register<NetWorkTime>("NetWorkTime");
    engine::Register<RewardMoment>("RewardMoment");
    engine::Register<AddressablesManager>("AddressablesManager");
    engine::Register<StaticRoutineRunner>("StaticRoutineRunner");
    engine::Register<MenuGOStorage>("MenuGOStorage");
}

} // namespace common
