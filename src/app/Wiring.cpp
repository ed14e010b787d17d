#include "app/Wiring.h"

#include "engine/render/Register.h"

namespace app {

void RegisterAllComponents() {
    // Each folder registers its own components here, one call per folder.
    engine::RegisterRenderComponents();
}

} // namespace app
