#pragma once
/// ScrollView: shows part of its `content` through its own rect (clipped), moved by dragging, by
/// the wheel, and after a flick by inertia that dies away. The content is held from the view's
/// top-left and never scrolls past its ends. Scroll bars, when given, follow and steer it.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Type.h"
#include "engine/ui/PointerHandler.h"

namespace engine::ui {

class Scrollbar;

class ScrollView : public Component, public PointerHandler {
public:
    static void Describe(Type<ScrollView>& type);

    Ref<Object> content;
    bool horizontal = false, vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f; // velocity kept after one second
    float wheelStep = 60;            // canvas units a wheel notch
    Ref<Scrollbar> horizontalScrollbar, verticalScrollbar;

    /// 0..1 across what can scroll: x 0 at the left, y 1 at the top.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 p);
    void SetVerticalPosition(float y) { SetNormalizedPosition({NormalizedPosition().x, y}); }
    /// How far the content can move (canvas units), zero when it fits.
    Vec2 ScrollRange() const;
    Vec2 Velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }

    bool WantsDrag() const override { return true; }
    bool WantsWheel() const override { return true; }
    void OnPointerDown(const PointerData& data) override;
    void OnBeginDrag(const PointerData& data) override;
    void OnDrag(const PointerData& data) override;
    void OnEndDrag(const PointerData& data) override;
    void OnWheel(const PointerData& data) override;
    void Awake() override;
    void LateUpdate() override;

private:
    void MoveBy(Vec2 canvasDelta);
    void Clamp();
    void SyncBars();
    float Scale() const;
    Vec2 velocity_;
    bool dragging_ = false;
    float lastBarX_ = -1, lastBarY_ = -1;
};

} // namespace engine::ui
