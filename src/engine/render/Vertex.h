#pragma once
/// Vertex: one corner of what the renderer draws. Positions are window pixels with y down (the
/// window's own convention), uv is 0..1 across the texture, colour multiplies the texel.

#include "engine/core/Math.h"

namespace engine::render {

struct Vertex {
    Vec2 position;
    Color color;
    Vec2 uv;
};

} // namespace engine::render
