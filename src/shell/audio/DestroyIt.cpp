#include "shell/audio/DestroyIt.h"

#include "engine/scene/World.h"

namespace shell {

void DestroyIt::Start() {
    // A delayed call, not a routine: hiding the object in between must not spare it.
    Invoke("DestroySelf", DestroySelfTime);
}

void DestroyIt::DestroySelf() {
    engine::World::Get().Destroy(object());
}

} // namespace shell
