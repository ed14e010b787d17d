#include "app/Wiring.h"

#include "engine/animation/Register.h"
#include "engine/audio/Register.h"
#include "engine/contacts/ContactSystem.h"
#include "engine/contacts/Register.h"
#include "engine/render/Register.h"
#include "units/Register.h"

namespace app {

void RegisterAllComponents() {
    engine::RegisterAnimationComponents();
    engine::RegisterAudioComponents();
    engine::RegisterContactComponents();
    // Shots never touch shots, of either side.
    engine::ContactSystem::Get().IgnoreTags("bullet", "enemyBullet");
    engine::ContactSystem::Get().IgnoreTags("bullet", "bullet");
    engine::ContactSystem::Get().IgnoreTags("enemyBullet", "enemyBullet");
    // Each folder registers its own components here, one call per folder.
    engine::RegisterRenderComponents();
    units::RegisterUnitComponents();
}

} // namespace app
