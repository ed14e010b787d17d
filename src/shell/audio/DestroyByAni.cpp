/*
 * Only deactivates the object it sits on, which therefore stays in existence.
 */
#include "shell/audio/DestroyByAni.h"

#include "engine/scene/Object.h"

namespace shell {

void DestroyByAni::destroySelf() {
    object().SetActive(false);
}

} // namespace shell
