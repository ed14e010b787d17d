#pragma once
/// BoxCollider: an axis-aligned trigger box on its object, `size` in local units around the
/// object's origin moved by `offset`, scaled with the object. The contact system reports when two
/// boxes start to overlap; rotation is ignored, since everything that touches walks a flat lane.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Type.h"

#include <cstdint>

namespace engine {

class BoxCollider : public Component {
public:
    static void Describe(Type<BoxCollider>& type) {
        type.Field("size", &BoxCollider::size);
        type.Field("offset", &BoxCollider::offset);
        type.Field("isTrigger", &BoxCollider::isTrigger);
    }

    Vec2 size{1, 1};
    Vec2 offset{0, 0};
    bool isTrigger = true;

    /// The box in world space.
    Rect WorldBounds() const;
    /// A new number each time the collider is enabled, so that an old overlap never carries over.
    uint64_t ContactId() const { return contactId_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    uint64_t contactId_ = 0;
};

} // namespace engine
