/*
 * Registers the box collider and adds the contact step; the static flag keeps a second call from
 * adding it twice.
 */
#include "engine/contacts/Register.h"

#include "engine/Engine.h"
#include "engine/contacts/BoxCollider.h"
#include "engine/contacts/ContactSystem.h"

namespace engine {

void RegisterContactComponents() {
    static bool done = false;
    if (done) return;
    done = true;
    Register<BoxCollider>("BoxCollider");
    Engine::Get().AddSystem(Phase::FixedStep, [] { ContactSystem::Get().Step(); });
}

} // namespace engine
