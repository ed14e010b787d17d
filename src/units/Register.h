#pragma once
namespace units {
/// Registers the battle units' components: minions, shots, splash, the enemy base, the deploy
/// buttons and the technical officer.
void RegisterUnitComponents();
} // namespace units
