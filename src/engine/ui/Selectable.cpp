/*
 * Keeps a pressed state, driven by the pointer or a key, and shows it through the sprite and
 * colour of the object's Image. ApplyLook runs after pointer and key changes and in LateUpdate,
 * working from a saved resting look.
 */
#include "engine/ui/Selectable.h"

#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

namespace engine::ui {

void Selectable::Describe(Type<Selectable>& type) {
    type.Field("interactable", &Selectable::interactable);
    type.Field("pressedSprite", &Selectable::pressedSprite);
    type.Field("sink", &Selectable::sink);
    type.Field("disabledColor", &Selectable::disabledColor);
    type.Field("key", &Selectable::key);
    type.Operation("SetInteractable", &Selectable::SetInteractable);
}

void Selectable::OnPointerDown(const PointerData&) {
    if (!interactable) return;
    pressed_ = true;
    ApplyLook();
    Down();
}

void Selectable::OnPointerUp(const PointerData&) {
    // Tests pressed_ and not interactable, so a press begun before the widget was disabled still
    // gets its Up.
    if (!pressed_) return;
    pressed_ = false;
    ApplyLook();
    Up();
}

void Selectable::OnClick(const PointerData&) {
    if (interactable) Pressed();
}

void Selectable::Update() {
    if (key.empty()) return;
    if (!keyHeld_ && Input::GetKeyDown(key) && interactable && EventSystem::TapPoint(object())) {
        keyHeld_ = true;
        pressed_ = true;
        ApplyLook();
        Down();
        // A key acts on its way down, without waiting for the release.
        Pressed();
    }
    if (keyHeld_ && !Input::GetKey(key)) {
        keyHeld_ = false;
        pressed_ = false;
        ApplyLook();
        Up();
    }
}

void Selectable::LateUpdate() {
    ApplyLook();
}

void Selectable::OnDisable() {
    pressed_ = keyHeld_ = false;
    ApplyLook();
}

void Selectable::ApplyLook() {
    auto* image = object().Get<Image>();
    if (!image) return;
    if (!lookSaved_) {
        lookSaved_ = true;
        normalSprite_ = image->sprite;
        normalColor_ = image->color;
    }
    // Code may change the sprite or colour while the widget rests; those become its look.
    if (!pressed_ && interactable) {
        // Just after a release the image still shows the pressed sprite, which must not be saved
        // as the resting one. The disabled colour is kept out in the same way.
        if (image->sprite != pressedSprite || pressedSprite.empty()) normalSprite_ = image->sprite;
        if (image->color != disabledColor) normalColor_ = image->color;
    }
    image->sprite = pressed_ && !pressedSprite.empty() ? pressedSprite : normalSprite_;
    image->color = interactable ? normalColor_ : disabledColor;
}

} // namespace engine::ui
