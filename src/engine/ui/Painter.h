#pragma once
/// Painter: what a widget draws with. Widgets give shapes in their own object's rect space
/// (canvas units, y up); the painter maps them to window pixels and hands them to the renderer.

#include "engine/core/Math.h"
#include "engine/render/Vertex.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"

#include <span>
#include <vector>

namespace engine::render {
struct Texture;
}

namespace engine::ui {

class Painter {
public:
    Painter(const Affine& toCanvas, const CanvasSpace& space, Vec2 offset, float alpha)
        : toCanvas_(toCanvas), space_(space), offset_(offset), alpha_(alpha) {}

    /// An axis-aligned rectangle of the local space; uv in texture 0..1 with y down.
    void Quad(const render::Texture* texture, const Rect& local, const Rect& uv, Color color);
    /// Triangles in local space (positions local, uv 0..1).
    void Triangles(const render::Texture* texture, std::span<const render::Vertex> local,
                   std::span<const int> indices);
    /// Window pixels per local unit, for drawing text at the window's own resolution.
    float PixelScale() const;
    Vec2 ToWindow(Vec2 local) const;

private:
    Affine toCanvas_;
    CanvasSpace space_;
    Vec2 offset_;
    float alpha_;
    std::vector<render::Vertex> scratch_;
};

} // namespace engine::ui
