#pragma once
/// PointerHandler: what a widget implements to take touches. The event system finds, from the
/// uppermost graphic under a pointer, the nearest handler up the tree. The handler that took the
/// down gets the up and the click; a drag goes to the nearest handler that wants drags, and a
/// press it takes over gets no click.

#include "engine/core/Math.h"

namespace engine::ui {

struct PointerData {
    int id = 0;
    Vec2 position;      // window pixels, y down
    Vec2 pressPosition; // where the down was
    Vec2 delta;         // since the last event, window pixels
    Vec2 wheel;
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const PointerData&) {}
    virtual void OnPointerUp(const PointerData&) {}
    virtual void OnClick(const PointerData&) {}
    virtual bool WantsDrag() const { return false; }
    virtual bool WantsPressDrag() const { return false; } // drags from the first move (sliders)
    virtual void OnBeginDrag(const PointerData&) {}
    virtual void OnDrag(const PointerData&) {}
    virtual void OnEndDrag(const PointerData&) {}
    virtual bool WantsWheel() const { return false; }
    virtual void OnWheel(const PointerData&) {}
};

} // namespace engine::ui
