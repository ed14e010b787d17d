#include "app/Wiring.h"

namespace app {

void RegisterAllComponents() {
    // Each folder registers its own components here, one call per folder.
}

} // namespace app
