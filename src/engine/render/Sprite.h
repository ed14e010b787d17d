#pragma once
/// Sprite: a named region of an atlas page. Sprites are owned by the atlas store and live until
/// the atlases are loaded again, so holding a `const Sprite*` across frames is safe.

#include "engine/core/Math.h"
#include "engine/scene/Value.h"

#include <string>
#include <string_view>

namespace engine::render {

struct Texture;
struct AtlasPage;

struct Sprite {
    std::string name; // "atlas/name"
    /// The page's texture while it is read; drawing goes through TextureOf (Atlas.h), which reads
    /// a page that was let go again.
    Texture* texture = nullptr;
    /// Region in the texture in pixels; unlike world rects, x and y are from the page's top-left.
    Rect pixels;
    Vec2 size;                      // region size in pixels
    Vec2 pivot{0.5f, 0.5f};         // 0..1 within the region, y up
    float border[4] = {0, 0, 0, 0}; // left, bottom, right, top in pixels, for nine-slice
    float pixelsPerUnit = 128;
    AtlasPage* page = nullptr; // none for a sprite made outside the atlases
};

const Sprite* FindSprite(std::string_view name);

} // namespace engine::render

namespace engine {

/// A declared `const render::Sprite*` field reads a sprite name; an unknown one is an error.
template <> struct Codec<const render::Sprite*> {
    static void Parse(std::string_view text, const render::Sprite*& sprite) {
        if (text.empty()) {
            sprite = nullptr;
            return;
        }
        sprite = render::FindSprite(text);
        if (!sprite) Fail("unknown sprite \"{}\"", text);
    }
    static std::string Format(const render::Sprite* sprite) { return sprite ? sprite->name : std::string(); }
};

} // namespace engine
