#pragma once

namespace inventory {
/// The inventory's dialogs that other screens place in their scenes.
void RegisterInventoryComponents();
} // namespace inventory
