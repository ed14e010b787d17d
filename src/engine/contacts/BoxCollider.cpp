/*
 * Computes a collider's world rectangle and enrols it with the contact system while enabled.
 */
#include "engine/contacts/BoxCollider.h"

#include "engine/contacts/ContactSystem.h"
#include "engine/scene/Object.h"

#include <cmath>

namespace engine {

Rect BoxCollider::WorldBounds() const {
    const Transform& t = transform();
    Vec2 center = t.WorldMatrix().Apply(offset);
    Vec2 scale = t.LossyScale();
    // A mirrored object has negative scale; size 2 at scale -3 still gives width 6.
    float w = std::fabs(size.x * scale.x), h = std::fabs(size.y * scale.y);
    return {center.x - w / 2, center.y - h / 2, w, h};
}

void BoxCollider::OnEnable() {
    static uint64_t next = 0;
    // Ids start at 1, leaving 0 for disabled.
    contactId_ = ++next;
    ContactSystem::Get().Add(*this);
}

void BoxCollider::OnDisable() {
    ContactSystem::Get().Remove(*this);
    contactId_ = 0;
}

} // namespace engine
