#pragma once
namespace data {
/// Registers the data folder's components with the engine.
void RegisterDataComponents();
} // namespace data
