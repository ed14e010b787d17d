#pragma once
/// The save-slot, lobby and settings screens' components.

namespace shell {

void RegisterShellScreens();

} // namespace shell
