/*
 * Keeps a switch's state and the objects that show it in step. A press reaches SetIsOn, which
 * settles the group, stores the state, shows it and then fires the event. Show also runs at each
 * LateUpdate, so a direct write to `isOn` becomes visible, though without the event or the group's
 * rule.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/World.h"
#include "engine/ui/Binding.h"
#include "engine/ui/Image.h"
#include "engine/ui/ToggleGroup.h"

namespace engine::ui {

void Toggle::Describe(Type<Toggle>& type) {
    type.Base<Selectable>();
    type.Field("isOn", &Toggle::isOn);
    type.Field("group", &Toggle::group);
    type.Field("check", &Toggle::check);
    type.Field("page", &Toggle::page);
    type.BindingField("onValueChanged", &Toggle::onValueChanged);
    type.Field("onSprite", &Toggle::onSprite);
    type.Operation("SetOn", &Toggle::SetOn);
}

void Toggle::SetIsOn(bool on, bool notify) {
    // The others go off first, so their events come before this one's. Only turning on calls the
    // group, so their SetIsOn(false) does not come back here.
    if (on && group) group->TurnOthersOff(*this);
    bool changed = on != isOn;
    isOn = on;
    Show();
    if (changed && notify) Fire(object(), onValueChanged, on);
}

void Toggle::OnEnable() {
    if (!group)
        if (Object* parent = object().Parent()) group = parent->Get<ToggleGroup>();
    Show();
}

void Toggle::LateUpdate() {
    Selectable::LateUpdate();
    Show();
}

void Toggle::Pressed() {
    if (isOn && group && !group->allowSwitchOff) return;
    SetIsOn(!isOn);
}

void Toggle::Show() {
    if (auto* image = object().Get<Image>(); image && !onSprite.empty()) {
        // The off sprite is saved once, before `onSprite` first replaces it; saving later could
        // store the on sprite as the off one.
        if (!offSaved_) {
            offSaved_ = true;
            offSprite_ = image->sprite;
        }
        image->sprite = isOn ? onSprite : offSprite_;
    }
    if (auto* c = check.Get(); c && c->ActiveSelf() != isOn) c->SetActive(isOn);
    if (auto* p = page.Get(); p && p->ActiveSelf() != isOn) p->SetActive(isOn);
}

} // namespace engine::ui
