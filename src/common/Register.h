#pragma once
namespace common {
/// Registers the shared utilities' components with the engine.
void RegisterCommonComponents();
} // namespace common
