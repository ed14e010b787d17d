#pragma once
/// How clips reach what draws an object without the animation code knowing the drawing code:
/// the sprite renderer and the UI image each add a binder when they register, and colour, alpha
/// and sprite tracks go to the first binder that handles the object.

#include "engine/core/Math.h"

#include <functional>
#include <optional>
#include <string_view>

namespace engine {

class Component;
class Object;

/// The tint an object is drawn with and the component that holds it; both null when nothing
/// draws the object. Animators keep it per track and look again only once the holder is gone;
/// a tint without a holder is looked up each time.
struct Tint {
    Component* holder = nullptr;
    Color* color = nullptr;
};

struct VisualBinder {
    /// Where this binder keeps the object's tint; an empty Tint when it does not draw the object.
    std::function<Tint(Object&)> tint;
    /// Shows the named sprite; false when this binder does not draw the object.
    std::function<bool(Object&, std::string_view sprite)> setSprite;
};

void AddVisualBinder(VisualBinder binder);
/// Lets the checker tell whether a sprite name exists; without one, sprite names go unchecked.
void SetSpriteExists(std::function<bool(std::string_view)> exists);

Tint TintOf(Object& object);
bool BindColor(Object& object, Color color);
std::optional<Color> BoundColor(const Object& object);
bool BindSprite(Object& object, std::string_view sprite);
/// True when the sprite exists, or when nothing registered a way to tell.
bool SpriteExists(std::string_view sprite);

} // namespace engine
