/*
 * Edits a text field from keyboard input while the EventSystem has its object selected. OnClick
 * selects it, Update applies the typed letters and fires the bindings, and LateUpdate then
 * rebuilds the label from `text`. `wasFocused_` carries the focus from one Update to the next,
 * which is how the end of an edit is noticed.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/ui/Binding.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"

#include <cmath>

namespace engine::ui {

void InputField::Describe(Type<InputField>& type) {
    type.Field("text", &InputField::text);
    type.Field("characterLimit", &InputField::characterLimit);
    type.Field("interactable", &InputField::interactable);
    type.Field("password", &InputField::password);
    type.Child("label", &InputField::label, "txt");
    type.Field("placeholder", &InputField::placeholder);
    type.BindingField("onValueChanged", &InputField::onValueChanged);
    type.BindingField("onEndEdit", &InputField::onEndEdit);
    type.Operation("SetText", &InputField::SetText);
}

// Replaces the text without firing onValueChanged, which only edits made in Update do.
void InputField::SetText(std::string value) {
    text = std::move(value);
}

bool InputField::IsFocused() const {
    return EventSystem::Selected() == &object();
}

void InputField::OnClick(const PointerData&) {
    if (!interactable) return;
    // What was typed before the field was chosen is not for it.
    if (!wasFocused_) Input::TakeText();
    EventSystem::SetSelected(&object());
}

void InputField::Update() {
    bool focused = IsFocused() && interactable;
    // Selecting something else or switching `interactable` off mid-edit also ends the edit.
    if (wasFocused_ && !focused) Fire(object(), onEndEdit, text);
    wasFocused_ = focused;
    if (!focused) return;
    std::u32string letters = DecodeUtf8(text);
    size_t before = letters.size();
    std::string typed = Input::TakeText();
    bool changed = false;
    for (char32_t c : DecodeUtf8(typed)) {
        if (c < 0x20) continue;
        // The limit counts decoded letters, not bytes, and drops the rest of the input: with limit
        // 5, "abc" plus "defg" becomes "abcde". Text already longer is not cut.
        if (characterLimit > 0 && static_cast<int>(letters.size()) >= characterLimit) break;
        letters.push_back(c);
        changed = true;
    }
    // Runs after the typed letters are added, so it can remove one that arrived in the same frame.
    if (Input::GetKeyDown("backspace") && !letters.empty()) {
        letters.pop_back();
        changed = true;
    }
    if (changed || letters.size() != before) {
        text = EncodeUtf8(letters);
        Fire(object(), onValueChanged, text);
    }
    if (Input::GetKeyDown("return")) {
        EventSystem::SetSelected(nullptr);
        // Cleared here so the next Update does not see a lost focus and fire onEndEdit a second
        // time.
        wasFocused_ = false;
        Fire(object(), onEndEdit, text);
    }
}

void InputField::LateUpdate() {
    bool focused = IsFocused();
    // The caret blinks twice a second, in real time so a paused game still shows it.
    bool caret = focused && std::fmod(Time::RealtimeSinceStartup(), 1.0f) < 0.5f;
    // Dots and caret go into this copy, never into `text`.
    std::string shown = text;
    if (password) {
        shown.clear();
        for (size_t i = 0, n = DecodeUtf8(text).size(); i < n; ++i)
            shown += "\u2022";
    }
    if (auto* l = label.Get()) l->text = shown + (caret ? "|" : "");
    if (auto* p = placeholder.Get(); p && p->ActiveSelf() != (text.empty() && !focused))
        p->SetActive(text.empty() && !focused);
}

} // namespace engine::ui
