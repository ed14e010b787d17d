#pragma once
/// The game reaches a few components through a static `instance`. Their one rule lives here: the
/// first copy to wake claims the instance and holds it until it is destroyed, and a later copy
/// never takes it over. A component that is kept across scene loads removes a later copy's
/// object, so that the kept one stays the only one. Works on an engine::Ref or a plain pointer.

#include "engine/scene/World.h"

namespace engine {

/// Claims `instance` for `self` unless another copy holds it; true when `self` holds it.
template <class Handle, class T> bool ClaimInstance(Handle& instance, T* self) {
    if (instance && !(instance == self)) return false;
    instance = self;
    return true;
}

/// Claims `instance` and keeps `self`'s object across scene loads; a later copy's object goes.
template <class Handle, class T> bool ClaimKeptInstance(Handle& instance, T* self) {
    if (!ClaimInstance(instance, self)) {
        World::Get().Destroy(self->object());
        return false;
    }
    World::Get().KeepAcrossLoads(self->object());
    return true;
}

/// Lets `instance` go when `self` holds it.
template <class Handle, class T> void ReleaseInstance(Handle& instance, T* self) {
    if (instance == self) instance = nullptr;
}

} // namespace engine
