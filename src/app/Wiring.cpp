#include "app/Wiring.h"

#include "engine/render/Register.h"
#include "engine/ui/Register.h"

namespace app {

void RegisterAllComponents() {
    // Each folder registers its own components here, one call per folder.
    engine::RegisterRenderComponents();
    engine::RegisterUiComponents();
}

} // namespace app
