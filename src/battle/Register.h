#pragma once
/// Registers the battle flow's components.

namespace battle {
void RegisterBattleComponents();
}
