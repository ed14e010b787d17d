#pragma once
/// Small helpers shared by the battle prototype's pieces: spawning a template at a spot with a
/// drawing order, the world-space health bars, and the prototype's random draws.

#include "engine/core/Math.h"
#include "engine/scene/Ref.h"

#include <string>

namespace engine {
class Component;
class Object;
} // namespace engine

namespace prototype {

/// A copy of the template `name` at `position`, unrotated, in the active scene; nullptr when the
/// template is missing (logged). With `order` set, every sprite renderer and sorting group in the
/// copy takes it, so that later units are drawn above earlier ones.
engine::Object* Spawn(const std::string& name, engine::Vec3 position, int order = -1);
/// A copy of the canvas template `name` on the scene's canvas, over the world point `position`.
engine::Object* SpawnOnScreen(const std::string& name, engine::Vec3 position);
/// A health bar's fill: the fill object's width scale follows the ratio (0..1).
void SetFill(const engine::Ref<engine::Object>& fill, float ratio);
/// A whole number from 0 to 1, both possible.
int ZeroOrOne();
/// Shows the bar, stops the owner's waiting routines and hides the bar again after a second.
void FlashBar(engine::Component& owner, const engine::Ref<engine::Object>& bar);

} // namespace prototype
