/*
 * Maps local shapes to window-space vertices and submits them to the renderer, multiplying alpha_
 * into the colours. Both drawing calls go through ToWindow, so they share one mapping.
 */
#include "engine/ui/Painter.h"

#include "engine/render/Renderer.h"

#include <cmath>

namespace engine::ui {

Vec2 Painter::ToWindow(Vec2 local) const {
    return space_.ToWindow(toCanvas_.Apply(local) + offset_);
}

float Painter::PixelScale() const {
    // The length of (a, b) rather than a alone, so a rotation does not shrink the result.
    float sx = std::sqrt(toCanvas_.a * toCanvas_.a + toCanvas_.b * toCanvas_.b);
    return sx * space_.scale;
}

void Painter::Quad(const render::Texture* texture, const Rect& r, const Rect& uv, Color color) {
    if (r.w == 0 || r.h == 0) return;
    color.a *= alpha_;
    // The larger local y takes uv.y, because local y runs up while the texture's runs down.
    render::Vertex v[4] = {
        {ToWindow({r.x, r.y + r.h}), color, {uv.x, uv.y}},
        {ToWindow({r.x + r.w, r.y + r.h}), color, {uv.x + uv.w, uv.y}},
        {ToWindow({r.x + r.w, r.y}), color, {uv.x + uv.w, uv.y + uv.h}},
        {ToWindow({r.x, r.y}), color, {uv.x, uv.y + uv.h}},
    };
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    render::Renderer::Get().Submit(texture, v, kIndices);
}

void Painter::Triangles(const render::Texture* texture, std::span<const render::Vertex> local,
                        std::span<const int> indices) {
    // The input span is const, so the vertices are changed in a copy whose buffer is reused
    // between calls.
    scratch_.assign(local.begin(), local.end());
    for (auto& v : scratch_) {
        v.position = ToWindow(v.position);
        v.color.a *= alpha_;
    }
    render::Renderer::Get().Submit(texture, scratch_, indices);
}

} // namespace engine::ui
