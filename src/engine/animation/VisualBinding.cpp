/*
 * Keeps the registered binders in one list and asks them in the order they were added, separately
 * for tints and for sprites; the first that answers ends the search. Colours are read and written
 * through the tint pointer this finds.
 */
#include "engine/animation/VisualBinding.h"

#include <vector>

namespace engine {
namespace {
// A static inside the function is built on first use, so a binder can be added even during static
// initialisation.
std::vector<VisualBinder>& Binders() {
    static std::vector<VisualBinder> binders;
    return binders;
}
std::function<bool(std::string_view)>& SpriteCheck() {
    static std::function<bool(std::string_view)> check;
    return check;
}
} // namespace

void AddVisualBinder(VisualBinder binder) {
    Binders().push_back(std::move(binder));
}
void SetSpriteExists(std::function<bool(std::string_view)> exists) {
    SpriteCheck() = std::move(exists);
}

Tint TintOf(Object& object) {
    for (auto& b : Binders())
        if (b.tint)
            if (Tint t = b.tint(object); t.color) return t;
    return {};
}

bool BindColor(Object& object, Color color) {
    Tint t = TintOf(object);
    if (t.color) *t.color = color;
    return t.color != nullptr;
}

std::optional<Color> BoundColor(const Object& object) {
    // The cast lets reading share the lookup with writing; the tint is only copied here.
    Tint t = TintOf(const_cast<Object&>(object));
    return t.color ? std::optional<Color>(*t.color) : std::nullopt;
}

bool BindSprite(Object& object, std::string_view sprite) {
    for (auto& b : Binders())
        if (b.setSprite && b.setSprite(object, sprite)) return true;
    return false;
}

bool SpriteExists(std::string_view sprite) {
    return !SpriteCheck() || SpriteCheck()(sprite);
}

} // namespace engine
