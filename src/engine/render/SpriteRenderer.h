#pragma once
/// SpriteRenderer: draws one sprite at its object's transform, tinted by `color`. Objects draw by
/// world z (smaller in front); equal z by `sortingOrder` (higher in front), then hierarchy order
/// (later in front). Under a SortingGroup the sprite sorts with the group as one.

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Type.h"

#include <string>

namespace engine::render {

class SpriteRenderer : public Component {
public:
    static void Describe(Type<SpriteRenderer>& type);

    const Sprite* GetSprite() const { return sprite_; }
    /// nullptr draws nothing.
    void SetSprite(const Sprite* sprite);
    /// By name ("atlas/name" or a unique "name"); an unknown name throws engine::Error.
    void SetSprite(std::string_view name);

    Color color = Color::White();
    bool flipX = false, flipY = false;
    int sortingOrder = 0;

private:
    const Sprite* sprite_ = nullptr;
};

} // namespace engine::render
