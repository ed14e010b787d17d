#include "engine/render/WorldPass.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <vector>

namespace engine::render {

namespace {

/// One sprite to draw, with what it sorts by. Members of a sorting group carry the group's z,
/// order and sequence, so a stable sort keeps them together in hierarchy order.
struct Item {
    float z;
    int order;
    int sequence;
    const SpriteRenderer* renderer;
    Affine matrix;
};

struct PassState {
    std::vector<Item> items;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<std::function<void()>> overlays;
    std::vector<std::function<void(Camera&)>> afterCamera;
};

PassState& State() {
    static PassState state;
    return state;
}

struct Group {
    float z;
    int order;
    int sequence;
};

void Collect(const Object& object, const Group* group, float alpha, int& sequence, std::vector<Item>& items) {
    if (!object.ActiveSelf()) return;
    Group own;
    if (!group) {
        if (auto* sg = object.Get<SortingGroup>(); sg && sg->enabled()) {
            own = {object.transform.WorldZ(), sg->sortingOrder, sequence};
            group = &own;
        }
    }
    int mine = sequence++;
    for (auto& c : object.Components()) {
        auto* sr = dynamic_cast<const SpriteRenderer*>(c.get());
        if (!sr || !sr->enabled() || !sr->GetSprite()) continue;
        Item item{0, 0, 0, sr, object.transform.InterpolatedMatrix(alpha)};
        if (group) {
            item.z = group->z;
            item.order = group->order;
            item.sequence = group->sequence;
        } else {
            item.z = object.transform.WorldZ();
            item.order = sr->sortingOrder;
            item.sequence = mine;
        }
        items.push_back(item);
    }
    for (auto& child : object.Children())
        Collect(*child, group, alpha, sequence, items);
}

void CollectItems(std::vector<Item>& items) {
    items.clear();
    float alpha = Time::FixedAlpha();
    int sequence = 0;
    for (Scene* scene : World::Get().Scenes())
        for (auto& root : scene->Roots())
            if (root->ActiveInHierarchy()) Collect(*root, nullptr, alpha, sequence, items);
    // Far first: larger z behind, then lower order behind, then hierarchy order.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.z != b.z) return a.z > b.z;
        if (a.order != b.order) return a.order < b.order;
        return a.sequence < b.sequence;
    });
}

void DrawItems(const Camera& camera, const std::vector<Item>& items) {
    Renderer& renderer = Renderer::Get();
    Vec2 window = renderer.WindowSize();
    Rect pixels = camera.PixelRect(window);
    if (pixels.w <= 0 || pixels.h <= 0) return;
    float ppu = camera.PixelsPerUnit(window);
    Rect view = camera.ViewRect(window);
    Affine cam = camera.transform().InterpolatedMatrix(Time::FixedAlpha());
    // World to window pixels: scale by ppu, flip y, centre on the viewport.
    Affine toWindow{
        ppu, 0, 0, -ppu, pixels.x + pixels.w / 2 - cam.tx * ppu, pixels.y + pixels.h / 2 + cam.ty * ppu};
    view.x += cam.tx - camera.transform().Position().x;
    view.y += cam.ty - camera.transform().Position().y;

    bool partial = pixels.x > 0 || pixels.y > 0 || pixels.w < window.x || pixels.h < window.y;
    renderer.SetClip(partial ? std::optional<Rect>(pixels) : std::nullopt);
    auto& state = State();
    auto& vertices = state.vertices;
    auto& indices = state.indices;
    vertices.clear();
    indices.clear();
    if (camera.clear) {
        Color c = camera.background;
        Vec2 a{pixels.x, pixels.y}, b{pixels.x + pixels.w, pixels.y + pixels.h};
        Vertex quad[4] = {{a, c, {}}, {{b.x, a.y}, c, {}}, {b, c, {}}, {{a.x, b.y}, c, {}}};
        int idx[6] = {0, 1, 2, 0, 2, 3};
        renderer.Submit(nullptr, quad, idx);
    }

    const Texture* batch = nullptr;
    auto send = [&] {
        if (!vertices.empty()) renderer.Submit(batch, vertices, indices);
        vertices.clear();
        indices.clear();
    };
    for (const Item& item : items) {
        const SpriteRenderer& sr = *item.renderer;
        const Sprite& s = *sr.GetSprite();
        const Texture* texture = TextureOf(s);
        if (!texture) continue;
        float w = s.size.x / s.pixelsPerUnit, h = s.size.y / s.pixelsPerUnit;
        float x0 = -s.pivot.x * w, x1 = x0 + w;
        float y0 = -s.pivot.y * h, y1 = y0 + h;
        if (sr.flipX) std::swap(x0, x1), x0 = -x0, x1 = -x1;
        if (sr.flipY) std::swap(y0, y1), y0 = -y0, y1 = -y1;
        const Affine& m = item.matrix;
        Vec2 corners[4] = {m.Apply({x0, y1}), m.Apply({x1, y1}), m.Apply({x1, y0}), m.Apply({x0, y0})};
        float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
        for (int i = 1; i < 4; ++i) {
            minX = std::min(minX, corners[i].x), maxX = std::max(maxX, corners[i].x);
            minY = std::min(minY, corners[i].y), maxY = std::max(maxY, corners[i].y);
        }
        if (maxX < view.x || minX > view.XMax() || maxY < view.y || minY > view.YMax()) continue;

        if (texture != batch) {
            send();
            batch = texture;
        }
        Vec2 tex = renderer.TextureSize(texture);
        float u0 = s.pixels.x / tex.x, u1 = (s.pixels.x + s.pixels.w) / tex.x;
        float v0 = s.pixels.y / tex.y, v1 = (s.pixels.y + s.pixels.h) / tex.y;
        if (sr.flipX) std::swap(u0, u1);
        if (sr.flipY) std::swap(v0, v1);
        int base = static_cast<int>(vertices.size());
        vertices.push_back({toWindow.Apply(corners[0]), sr.color, {u0, v0}});
        vertices.push_back({toWindow.Apply(corners[1]), sr.color, {u1, v0}});
        vertices.push_back({toWindow.Apply(corners[2]), sr.color, {u1, v1}});
        vertices.push_back({toWindow.Apply(corners[3]), sr.color, {u0, v1}});
        for (int i : {0, 1, 2, 0, 2, 3})
            indices.push_back(base + i);
    }
    send();
    renderer.SetClip(std::nullopt);
}

} // namespace

void DrawWorld() {
    auto& items = State().items;
    CollectItems(items);
    for (Camera* camera : Camera::AllByDepth()) {
        DrawItems(*camera, items);
        for (auto& after : State().afterCamera)
            after(*camera);
    }
}

void AddAfterCamera(std::function<void(Camera&)> draw) {
    State().afterCamera.push_back(std::move(draw));
}

std::vector<const SpriteRenderer*> DrawOrder() {
    std::vector<Item> items;
    CollectItems(items);
    std::vector<const SpriteRenderer*> order;
    order.reserve(items.size());
    for (const Item& item : items)
        order.push_back(item.renderer);
    return order;
}

void AddOverlay(std::function<void()> draw) {
    State().overlays.push_back(std::move(draw));
}

void DrawFrameContents() {
    Renderer& renderer = Renderer::Get();
    if (!renderer.IsOpen()) return;
    Camera* main = Camera::Main();
    renderer.BeginFrame(main ? main->background : Color::FromBytes(0x1e, 0x1b, 0x2e));
    DrawWorld();
    for (auto& overlay : State().overlays)
        overlay();
    renderer.Flush();
}

void DrawFrame() {
    if (!Renderer::Get().IsOpen()) return;
    DrawFrameContents();
    Renderer::Get().EndFrame();
}

} // namespace engine::render
