#pragma once
/// Toggle: a pressable on/off switch (a check box, a tab). While on it shows its `check` and its
/// `page`; in a group, turning one on turns the others off, and the one that is on stays on when
/// pressed again (tabs); a toggle given no group joins its parent's, if the parent has one.
/// `onValueChanged` is called with the new state.

#include "engine/ui/Selectable.h"

namespace engine::ui {

class ToggleGroup;

class Toggle : public Selectable {
public:
    static void Describe(Type<Toggle>& type);

    bool isOn = false;
    Ref<ToggleGroup> group;
    Ref<Object> check;
    Ref<Object> page;
    std::string onValueChanged;
    std::string onSprite; // the image's sprite while on (tabs); empty: the image stays

    /// Sets the state; with `notify`, calls onValueChanged on a real change.
    void SetIsOn(bool on, bool notify = true);
    void SetOn(bool on) { SetIsOn(on); }

    void OnEnable() override;
    void LateUpdate() override;

protected:
    void Pressed() override;

private:
    void Show();
    std::string offSprite_;
    bool offSaved_ = false;
};

} // namespace engine::ui
