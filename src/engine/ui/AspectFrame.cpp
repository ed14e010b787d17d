#include "engine/ui/AspectFrame.h"

#include "engine/scene/Object.h"

#include <algorithm>

namespace engine::ui {

void AspectFrame::Describe(Type<AspectFrame>& type) {
    type.Field("size", &AspectFrame::size);
    type.Field("cover", &AspectFrame::cover);
}

void AspectFrame::Fit(const Rect& given) {
    if (size.x <= 0 || size.y <= 0 || given.w <= 0 || given.h <= 0) return;
    const float sx = given.w / size.x, sy = given.h / size.y;
    const float k = cover ? std::max(sx, sy) : std::min(sx, sy);
    Transform& t = object().transform;
    // The board's rect is its own size around its pivot; the scale maps it onto the given rect.
    t.rect = {-t.pivot.x * size.x, -t.pivot.y * size.y, size.x, size.y};
    const float cx = given.x + given.w * t.pivot.x, cy = given.y + given.h * t.pivot.y;
    Vec3 p = t.LocalPosition();
    if (p.x != cx || p.y != cy) t.SetLocalPosition({cx, cy, p.z});
    if (t.LocalScale() != Vec2{k, k}) t.SetLocalScale({k, k});
}

} // namespace engine::ui
