#pragma once
/// ToggleGroup: the toggles that name it (or sit right under it) form a set in which one is on at a
/// time; with `allowSwitchOff` the one that is on may also be turned off.

#include "engine/scene/Component.h"
#include "engine/scene/Type.h"

namespace engine::ui {

class Toggle;

class ToggleGroup : public Component {
public:
    static void Describe(Type<ToggleGroup>& type) {
        type.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
    }
    bool allowSwitchOff = false;
    /// Turns every other toggle of the group off.
    void TurnOthersOff(Toggle& on);
};

} // namespace engine::ui
