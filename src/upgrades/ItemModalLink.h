#pragma once
/// ItemModalLink: how the upgrade screens open the item dialogs (the mixing dialog and the
/// level-1 source dialog) without knowing their classes. The item dialogs install the openers
/// when they are registered; until then a touch on a cost item only logs a warning.

#include "shell/modals/Modal.h"

#include <functional>

namespace upgrades {

struct ItemModalLink {
    /// Opens the mixing dialog of `kind` (3, 5 or 7 slots) for an item, from outside the inventory;
    /// `allyPanelIdx` is the ally panel to refresh afterwards, -1 from the commander screen.
    static inline std::function<void(int itemId, shell::Modal kind, int allyPanelIdx)> openMix;
    /// Opens the sources of a level-1 item; `callBySkillModal` makes it refresh the forge on close.
    static inline std::function<void(int itemId, bool callBySkillModal)> openLv1Source;

    /// The mixing dialog for an item of a level above 1, or none: items of unit kinds use a
    /// dialog that grows with their level, every other kind the 3-slot one.
    static bool MixKindFor(int itemId, const std::string& level, shell::Modal& kind);
    /// Opens what a touch on a cost item opens; false when nothing opens.
    static bool Open(int itemId, int allyPanelIdx, bool callBySkillModal);
};

} // namespace upgrades
