#pragma once
/// Transform: where an object sits, relative to its parent. World space is 2D with a depth z
/// (smaller z is drawn in front); rotation is about z, in degrees. World values are cached and
/// recomputed only when an ancestor changed.
///
/// Objects under a canvas also carry a rect: anchors, pivot, anchored position and size, laid out
/// in canvas units (1280x720 reference, y up). The UI layout writes their local position.

#include "engine/core/Math.h"

namespace engine {

class Object;

struct Affine {
    // x' = a*x + c*y + tx ; y' = b*x + d*y + ty
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Affine operator*(const Affine& o) const; // this after o
    Affine Inverse() const;
};

class Transform {
public:
    explicit Transform(Object& owner) : owner_(owner) {}
    /// The object this transform places.
    Object& Owner() const { return owner_; }

    Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p);
    float LocalRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees);
    Vec2 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec2 s);

    Vec3 Position() const; // world
    void SetPosition(Vec3 world);
    float Rotation() const; // world degrees
    Vec2 LossyScale() const;
    const Affine& WorldMatrix() const;
    float WorldZ() const;

    /// Where the latest fixed step found this object, for drawing between steps.
    Vec3 PreviousLocalPosition() const;
    /// World matrix with the local positions of this and its ancestors blended towards the
    /// previous fixed step by (1 - alpha).
    Affine InterpolatedMatrix(float alpha) const;

    // Rect layout (canvas objects).
    bool isRect = false;
    Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0}, sizeDelta{100, 100};
    /// The rect in its own local space (x = -pivot.x * width), written by the layout.
    Rect rect;
    Vec2 SizeInCanvas() const { return {rect.w, rect.h}; }
    void SetAnchoredPosition(Vec2 p) { anchoredPosition = p; }
    void SetSizeDelta(Vec2 s) { sizeDelta = s; }
    /// Stretches over the parent with the given insets (left, bottom) and (right, top).
    void Stretch(Vec2 offsetMin = {0, 0}, Vec2 offsetMax = {0, 0});
    /// World-space corners of the rect (canvas units for canvas objects).
    Rect WorldRect() const;

    void MarkDirty();

private:
    void Recompute() const;
    /// Whether this object or an ancestor moved within the current fixed step.
    bool MovedThisStep() const;
    Object& owner_;
    Vec3 localPosition_{0, 0, 0};
    Vec3 previousLocalPosition_{0, 0, 0};
    long snapshotStep_ = -1;
    float localRotation_ = 0;
    Vec2 localScale_{1, 1};
    mutable bool dirty_ = true;
    mutable Affine world_;
    mutable float worldZ_ = 0;
};

} // namespace engine
