/*
 * Turns each object's local position, rotation and scale into a world matrix and depth, worked out
 * only when asked for. Setters store the local value and mark the subtree dirty; the first world
 * read afterwards rebuilds from the parent down and caches the result. Position changes made in a
 * fixed step also keep the step's starting position, from which drawing between steps is blended.
 */
#include "engine/scene/Transform.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"

#include <cmath>
#include <numbers>

namespace engine {

// The product applies `o` first and then this matrix, hence parent * local in the code below.
Affine Affine::operator*(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

// A zero scale on either axis makes the determinant 0; a default Affine is returned rather than
// dividing by it.
Affine Affine::Inverse() const {
    float det = a * d - b * c;
    if (det == 0) return {};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

static Affine Local(Vec3 p, float rotation, Vec2 scale) {
    float r = rotation * std::numbers::pi_v<float> / 180.0f;
    float cs = std::cos(r), sn = std::sin(r);
    return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, p.x, p.y};
}

void Transform::SetLocalPosition(Vec3 p) {
    if (Time::InFixedStep()) {
        // The first move within a step remembers where the step began.
        if (snapshotStep_ != Time::FixedStepIndex()) {
            // Later moves in the same step keep this value: going 0 to 2 to 5 leaves 0, so alpha
            // 0.5 gives 2.5.
            previousLocalPosition_ = localPosition_;
            snapshotStep_ = Time::FixedStepIndex();
        }
    } else {
        // Moves made outside a fixed step are jumps: nothing to blend from.
        snapshotStep_ = -1;
    }
    localPosition_ = p;
    MarkDirty();
}

void Transform::SetLocalRotation(float degrees) {
    // Clips write every part every frame, most of them unchanged: no need to redo the world.
    if (localRotation_ == degrees) return;
    localRotation_ = degrees;
    MarkDirty();
}

void Transform::SetLocalScale(Vec2 s) {
    if (localScale_.x == s.x && localScale_.y == s.y) return;
    localScale_ = s;
    MarkDirty();
}

void Transform::MarkDirty() {
    // Relies on everything below a dirty node being dirty already. Recompute keeps this true,
    // since reading the parent's matrix cleans the ancestors first.
    if (dirty_) return;
    dirty_ = true;
    for (auto& child : owner_.Children())
        child->transform.MarkDirty();
}

void Transform::Recompute() const {
    Affine local = Local(localPosition_, localRotation_, localScale_);
    if (Object* parent = owner_.Parent()) {
        world_ = parent->transform.WorldMatrix() * local;
        worldZ_ = parent->transform.WorldZ() + localPosition_.z;
    } else {
        world_ = local;
        worldZ_ = localPosition_.z;
    }
    dirty_ = false;
}

const Affine& Transform::WorldMatrix() const {
    if (dirty_) Recompute();
    return world_;
}

float Transform::WorldZ() const {
    if (dirty_) Recompute();
    return worldZ_;
}

Vec3 Transform::Position() const {
    const Affine& m = WorldMatrix();
    return {m.tx, m.ty, WorldZ()};
}

// Depth is only ever added, so it is subtracted here, outside the matrix. With a parent at x 10
// and scale 2, world x 14 becomes local 2.
void Transform::SetPosition(Vec3 world) {
    if (Object* parent = owner_.Parent()) {
        Vec2 local = parent->transform.WorldMatrix().Inverse().Apply(world.XY());
        SetLocalPosition({local.x, local.y, world.z - parent->transform.WorldZ()});
    } else {
        SetLocalPosition(world);
    }
}

// The angle comes back within -180 to 180, so a root set to 270 reads about -90.
float Transform::Rotation() const {
    const Affine& m = WorldMatrix();
    return std::atan2(m.b, m.a) * 180.0f / std::numbers::pi_v<float>;
}

// Column lengths carry no sign: a scale of -2 reads as 2.
Vec2 Transform::LossyScale() const {
    const Affine& m = WorldMatrix();
    return {std::sqrt(m.a * m.a + m.b * m.b), std::sqrt(m.c * m.c + m.d * m.d)};
}

// A snapshot from an older step is ignored, so an object that has stopped is not blended again.
Vec3 Transform::PreviousLocalPosition() const {
    return snapshotStep_ == Time::FixedStepIndex() ? previousLocalPosition_ : localPosition_;
}

bool Transform::MovedThisStep() const {
    const long step = Time::FixedStepIndex();
    for (const Object* o = &owner_; o; o = o->Parent()) {
        const Transform& t = o->transform;
        if (t.snapshotStep_ == step && !(t.previousLocalPosition_ == t.localPosition_)) return true;
    }
    return false;
}

Affine Transform::InterpolatedMatrix(float alpha) const {
    // With nothing on the way to the root moved in this step there is nothing to blend: the
    // world matrix is the same product, and it is kept until something changes.
    if (!MovedThisStep()) return WorldMatrix();
    // Only position is blended; rotation and scale take their current values at every level up to
    // the root.
    Vec3 p = Lerp(PreviousLocalPosition(), localPosition_, alpha);
    Affine local = Local(p, localRotation_, localScale_);
    if (Object* parent = owner_.Parent()) return parent->transform.InterpolatedMatrix(alpha) * local;
    return local;
}

void Transform::Stretch(Vec2 offsetMin, Vec2 offsetMax) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    // Offsets are insets from the parent's edges. Left 10 and right 30 give a width delta of -40
    // and a centre shift of -10.
    sizeDelta = {-(offsetMin.x + offsetMax.x), -(offsetMin.y + offsetMax.y)};
    anchoredPosition = {(offsetMin.x - offsetMax.x) / 2, (offsetMin.y - offsetMax.y) / 2};
}

Rect Transform::WorldRect() const {
    const Affine& m = WorldMatrix();
    Vec2 p0 = m.Apply({rect.x, rect.y}), p1 = m.Apply({rect.x + rect.w, rect.y + rect.h});
    // A negative scale swaps the corners; min and fabs keep the origin lowest and the size
    // positive.
    return {std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::fabs(p1.x - p0.x), std::fabs(p1.y - p0.y)};
}

} // namespace engine
