#pragma once
/// The wiring: registers every component type of the engine and of each game folder.

namespace app {
void RegisterAllComponents();
}
