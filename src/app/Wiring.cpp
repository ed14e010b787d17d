#include "app/Wiring.h"

#include "common/Register.h"
#include "data/Register.h"
#include "economy/Register.h"

namespace app {

void RegisterAllComponents() {
    // Each folder registers its own components here, one call per folder.
    data::RegisterDataComponents();
    common::RegisterCommonComponents();
    economy::RegisterEconomyComponents();
}

} // namespace app
