#pragma once
/// What a trigger contact tells each party: the other collider's object, tag and bounds.

#include "engine/core/Math.h"

namespace engine {

class Object;
class Component;

struct Contact {
    Object* other = nullptr; // the object that carries the other collider (a child's own object)
    Component* otherCollider = nullptr;
    Rect otherBounds; // world bounds of the other collider
};

} // namespace engine
