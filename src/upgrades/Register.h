#pragma once
/// The upgrade screens' components, registered by name for scenes and templates.

namespace upgrades {

void RegisterUpgradeComponents();

} // namespace upgrades
