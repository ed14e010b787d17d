#include "engine/animation/VisualBinding.h"

#include <vector>

namespace engine {
namespace {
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

bool BindColor(Object& object, Color color) {
    for (auto& b : Binders())
        if (b.setColor && b.setColor(object, color)) return true;
    return false;
}

std::optional<Color> BoundColor(const Object& object) {
    for (auto& b : Binders())
        if (b.getColor)
            if (auto c = b.getColor(object)) return c;
    return std::nullopt;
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
