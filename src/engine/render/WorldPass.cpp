#include "engine/render/WorldPass.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>
#include <limits>
#include <span>
#include <vector>

namespace engine::render {

namespace {

/// What a component is to the pass. Every component of one registered type is of that type's own
/// class, so the answer is worked out once per type, with a cast, and looked up after that.
enum Kind : uint8_t { kOther = 0, kSprite = 1, kGroup = 2, kCamera = 4 };

class Kinds {
public:
    uint8_t Of(const Component& c) {
        const TypeInfo* type = &c.type();
        size_t mask = slots_.size() - 1;
        size_t i = Hash(type) & mask;
        for (; slots_[i].type; i = (i + 1) & mask)
            if (slots_[i].type == type) return slots_[i].kind;
        uint8_t kind = kOther;
        if (dynamic_cast<const SpriteRenderer*>(&c)) kind |= kSprite;
        if (dynamic_cast<const SortingGroup*>(&c)) kind |= kGroup;
        if (dynamic_cast<const Camera*>(&c)) kind |= kCamera;
        slots_[i] = {type, kind};
        if (++used_ * 2 > slots_.size()) Grow();
        return kind;
    }

private:
    struct Slot {
        const TypeInfo* type = nullptr;
        uint8_t kind = kOther;
    };
    static size_t Hash(const TypeInfo* type) {
        auto bits = reinterpret_cast<uintptr_t>(type);
        return static_cast<size_t>((bits >> 4) * 0x9e3779b97f4a7c15ull >> 32);
    }
    void Grow() {
        std::vector<Slot> old(slots_.size() * 2);
        old.swap(slots_);
        size_t mask = slots_.size() - 1;
        for (const Slot& s : old) {
            if (!s.type) continue;
            size_t i = Hash(s.type) & mask;
            while (slots_[i].type)
                i = (i + 1) & mask;
            slots_[i] = s;
        }
    }
    std::vector<Slot> slots_ = std::vector<Slot>(64);
    size_t used_ = 0;
};

Kinds& KindsSeen() {
    static Kinds kinds;
    return kinds;
}

/// One sprite to draw, in the order the walk met it.
struct Item {
    const SpriteRenderer* renderer;
    Affine matrix;
};

/// Where an item sorts: far first by z, then lower order first, as one number. Members of a
/// sorting group carry the group's z and order; a stable sort then keeps equal keys in walk order,
/// which is hierarchy order and keeps each group's parts together.
struct Place {
    uint64_t key;
    uint32_t item;
};

uint64_t SortKey(float z, int order) {
    // A broken z sorts behind everything; -0 sorts with 0.
    if (std::isnan(z)) z = std::numeric_limits<float>::infinity();
    z += 0.0f;
    uint32_t bits = std::bit_cast<uint32_t>(z);
    uint32_t nearFirst = (bits & 0x80000000u) ? ~bits : bits | 0x80000000u;
    uint32_t lowFirst = static_cast<uint32_t>(order) ^ 0x80000000u;
    return static_cast<uint64_t>(~nearFirst) << 32 | lowFirst;
}

/// A stable sort by key, a byte at a time from the lowest; bytes that every key shares are
/// passed by. It takes no buffer beyond `spare`, which is kept from frame to frame.
void SortByKey(std::vector<Place>& places, std::vector<Place>& spare) {
    const size_t n = places.size();
    if (n < 2) return;
    size_t counts[8][256] = {};
    for (const Place& p : places)
        for (int d = 0; d < 8; ++d)
            ++counts[d][(p.key >> (8 * d)) & 0xff];
    spare.resize(n);
    Place* from = places.data();
    Place* to = spare.data();
    for (int d = 0; d < 8; ++d) {
        size_t* count = counts[d];
        if (count[(from[0].key >> (8 * d)) & 0xff] == n) continue;
        size_t sum = 0;
        for (size_t& c : std::span(count, 256)) {
            size_t here = c;
            c = sum;
            sum += here;
        }
        for (size_t i = 0; i < n; ++i)
            to[count[(from[i].key >> (8 * d)) & 0xff]++] = from[i];
        std::swap(from, to);
    }
    if (from != places.data()) std::copy(from, from + n, places.data());
}

/// What one walk of the scenes gathers: the sprites with their places, and the cameras.
struct Gathered {
    std::vector<Item> items;
    std::vector<Place> places, spare;
    std::vector<Camera*> cameras;
};

struct PassState {
    Gathered gathered;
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
};

void Collect(const Object& object, const Group* group, float alpha, Gathered& out) {
    if (!object.ActiveSelf()) return;
    Kinds& kinds = KindsSeen();
    const size_t first = out.items.size();
    bool grouped = false;
    for (auto& c : object.Components()) {
        uint8_t kind = kinds.Of(*c);
        if (kind == kOther) continue;
        grouped |= (kind & kGroup) != 0;
        // Cameras are kept in walk order; the ones that do not draw are dropped later.
        if (kind & kCamera) out.cameras.push_back(static_cast<Camera*>(c.get()));
        if (!(kind & kSprite)) continue;
        auto* sr = static_cast<const SpriteRenderer*>(c.get());
        if (!sr->enabled() || !sr->GetSprite()) continue;
        out.items.push_back({sr, object.transform.InterpolatedMatrix(alpha)});
    }
    // The object's own sprites sort with the group it starts, so their places wait for it.
    Group own;
    if (!group && grouped) {
        if (auto* sg = object.Get<SortingGroup>(); sg && sg->enabled()) {
            own = {object.transform.WorldZ(), sg->sortingOrder};
            group = &own;
        }
    }
    for (size_t i = first; i < out.items.size(); ++i) {
        uint64_t key = group ? SortKey(group->z, group->order)
                             : SortKey(object.transform.WorldZ(), out.items[i].renderer->sortingOrder);
        out.places.push_back({key, static_cast<uint32_t>(i)});
    }
    for (auto& child : object.Children())
        Collect(*child, group, alpha, out);
}

void Gather(Gathered& out) {
    out.items.clear();
    out.places.clear();
    out.cameras.clear();
    float alpha = Time::FixedAlpha();
    for (Scene* scene : World::Get().Scenes())
        for (auto& root : scene->Roots())
            if (root->ActiveInHierarchy()) Collect(*root, nullptr, alpha, out);
    SortByKey(out.places, out.spare);
    Camera::KeepDrawingByDepth(out.cameras);
}

void DrawItems(const Camera& camera, const Gathered& gathered) {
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
    if (camera.clear) {
        Color c = camera.background;
        Vec2 a{pixels.x, pixels.y}, b{pixels.x + pixels.w, pixels.y + pixels.h};
        Vertex quad[4] = {{a, c, {}}, {{b.x, a.y}, c, {}}, {b, c, {}}, {{a.x, b.y}, c, {}}};
        int idx[6] = {0, 1, 2, 0, 2, 3};
        renderer.Submit(nullptr, quad, idx);
    }

    // Each sprite goes to the renderer on its own, which gathers them by page where the picture
    // allows.
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    for (const Place& place : gathered.places) {
        const Item& item = gathered.items[place.item];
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

        Vec2 tex = renderer.TextureSize(texture);
        float u0 = s.pixels.x / tex.x, u1 = (s.pixels.x + s.pixels.w) / tex.x;
        float v0 = s.pixels.y / tex.y, v1 = (s.pixels.y + s.pixels.h) / tex.y;
        if (sr.flipX) std::swap(u0, u1);
        if (sr.flipY) std::swap(v0, v1);
        Vertex quad[4] = {{toWindow.Apply(corners[0]), sr.color, {u0, v0}},
                          {toWindow.Apply(corners[1]), sr.color, {u1, v0}},
                          {toWindow.Apply(corners[2]), sr.color, {u1, v1}},
                          {toWindow.Apply(corners[3]), sr.color, {u0, v1}}};
        renderer.Submit(texture, quad, kQuad);
    }
    renderer.SetClip(std::nullopt);
}

} // namespace

void DrawWorld() {
    Gathered& gathered = State().gathered;
    Gather(gathered);
    for (Camera* camera : gathered.cameras) {
        DrawItems(*camera, gathered);
        for (auto& after : State().afterCamera)
            after(*camera);
    }
}

void AddAfterCamera(std::function<void(Camera&)> draw) {
    State().afterCamera.push_back(std::move(draw));
}

std::vector<const SpriteRenderer*> DrawOrder() {
    Gathered gathered;
    Gather(gathered);
    std::vector<const SpriteRenderer*> order;
    order.reserve(gathered.places.size());
    for (const Place& place : gathered.places)
        order.push_back(gathered.items[place.item].renderer);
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
