/*
 * Declares the component's fields by name and sets its sprite, either straight from a pointer or
 * by looking up a name.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Atlas.h"

namespace engine::render {

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
    type.Field("sprite", &SpriteRenderer::sprite_);
    type.Field("color", &SpriteRenderer::color);
    type.Field("flipX", &SpriteRenderer::flipX);
    type.Field("flipY", &SpriteRenderer::flipY);
    type.Field("sortingOrder", &SpriteRenderer::sortingOrder);
}

void SpriteRenderer::SetSprite(const Sprite* sprite) {
    sprite_ = sprite;
}

void SpriteRenderer::SetSprite(std::string_view name) {
    // An empty name clears the sprite; an unknown one throws after sprite_ has already become
    // null.
    Codec<const Sprite*>::Parse(name, sprite_);
}

} // namespace engine::render
