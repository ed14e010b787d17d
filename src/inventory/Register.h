#pragma once
/// The inventory's components, registered by name for scenes and templates, and the ways the
/// upgrade screens open the item dialogs.

namespace inventory {

void RegisterInventoryComponents();

} // namespace inventory
