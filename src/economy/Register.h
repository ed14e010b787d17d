#pragma once
namespace economy {
/// Registers the economy folder's components with the engine.
void RegisterEconomyComponents();
} // namespace economy
