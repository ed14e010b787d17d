#pragma once
/// Selectable: the shared part of widgets a player presses (buttons, toggles). It swaps the
/// object's image to `pressedSprite` while held and makes its contents sink by `sink` units, greys
/// it when not `interactable`, and gives a `key` that presses it from the keyboard, under the
/// same blockers as a touch (hidden, covered or off-screen: no press).

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Type.h"
#include "engine/ui/PointerHandler.h"

#include <string>

namespace engine::ui {

class Selectable : public Component, public PointerHandler {
public:
    static void Describe(Type<Selectable>& type);

    bool interactable = true;
    std::string pressedSprite;
    float sink = 4;
    Color disabledColor = Color::FromBytes(0xb8, 0xb8, 0xc0);
    std::string key;

    bool IsPressed() const { return pressed_; }
    /// How far the contents are drawn below their place (canvas units, y up).
    Vec2 PressOffset() const { return pressed_ ? Vec2{0, -sink} : Vec2{}; }

    void SetInteractable(bool value) { interactable = value; }

    void OnPointerDown(const PointerData& data) override;
    void OnPointerUp(const PointerData& data) override;
    void OnClick(const PointerData& data) override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

protected:
    /// What a completed press does (click or key).
    virtual void Pressed() {}
    virtual void Down() {}
    virtual void Up() {}

private:
    void ApplyLook();
    bool pressed_ = false;
    bool keyHeld_ = false;
    bool lookSaved_ = false;
    std::string normalSprite_;
    Color normalColor_;
};

} // namespace engine::ui
