#include "economy/Register.h"

#include "economy/RewardDailyManager.h"
#include "engine/scene/Type.h"

namespace economy {

void RegisterEconomyComponents() {
    engine::Register<RewardDailyManager>("RewardDailyManager");
}

} // namespace economy
