#pragma once
/// How clips reach what draws an object without the animation code knowing the drawing code:
/// the sprite renderer and the UI image each add a binder when they register, and colour, alpha
/// and sprite tracks go to the first binder that handles the object.

#include "engine/core/Math.h"

#include <functional>
#include <optional>
#include <string_view>

namespace engine {

class Object;

struct VisualBinder {
    /// Tints the object; false when this binder does not draw it.
    std::function<bool(Object&, Color)> setColor;
    /// The object's current tint, or nullopt when this binder does not draw it.
    std::function<std::optional<Color>(const Object&)> getColor;
    /// Shows the named sprite; false when this binder does not draw the object.
    std::function<bool(Object&, std::string_view sprite)> setSprite;
};

void AddVisualBinder(VisualBinder binder);
/// Lets the checker tell whether a sprite name exists; without one, sprite names go unchecked.
void SetSpriteExists(std::function<bool(std::string_view)> exists);

bool BindColor(Object& object, Color color);
std::optional<Color> BoundColor(const Object& object);
bool BindSprite(Object& object, std::string_view sprite);
/// True when the sprite exists, or when nothing registered a way to tell.
bool SpriteExists(std::string_view sprite);

} // namespace engine
