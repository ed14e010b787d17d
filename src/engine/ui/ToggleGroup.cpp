/*
 * Turns off, through SetIsOn and so with its event, each toggle of this group that is on, except
 * the one given.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/scene/World.h"
#include "engine/ui/Toggle.h"

namespace engine::ui {

void ToggleGroup::TurnOthersOff(Toggle& on) {
    for (Toggle* t : World::Get().FindComponents<Toggle>(true))
        if (t != &on && t->group.Get() == this && t->isOn) t->SetIsOn(false);
}

} // namespace engine::ui
