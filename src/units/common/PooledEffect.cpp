/*
 * Switches the object off when the clip calls InActivate by name.
 */
#include "units/common/PooledEffect.h"

#include "engine/scene/Object.h"

namespace units {

void PooledEffect::InActivate() {
    object().SetActive(false);
}

} // namespace units
