#pragma once
/// Registers the commander's and the battle HUD's components.

namespace battle {
void RegisterCommanderComponents();
}
