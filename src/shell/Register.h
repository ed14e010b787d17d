#pragma once
/// Registers the components of the app shell: start-up, scene moves, dialogs, sound and events.

namespace shell {
void RegisterShellComponents();
}
