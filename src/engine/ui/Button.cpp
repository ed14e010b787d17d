/*
 * Sends a button's events to the calls bound in its layout. Click reaches Pressed only while
 * interactable is set; Pressed, Down and Up fire without checking it themselves.
 */
#include "engine/ui/Button.h"

#include "engine/ui/Binding.h"

namespace engine::ui {

void Button::Describe(Type<Button>& type) {
    type.Base<Selectable>();
    type.BindingField("onClick", &Button::onClick);
    type.BindingField("onDown", &Button::onDown);
    type.BindingField("onUp", &Button::onUp);
    type.Operation("Click", &Button::Click);
}

void Button::Click() {
    if (interactable) Pressed();
}

void Button::Pressed() {
    Fire(object(), onClick);
}

void Button::Down() {
    Fire(object(), onDown);
}

void Button::Up() {
    Fire(object(), onUp);
}

} // namespace engine::ui
