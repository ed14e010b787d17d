/*
 * Computes rects and local positions for the objects under a canvas, walking down from a root
 * sized to the canvas space. A child is placed from its parent's finished rect before its own
 * children are laid out, so the walk must stay parent first. The attribute functions turn scene
 * text into the anchors, pivot, size and position that Place reads later. Some of them read or
 * overwrite what another has set, so the order they are applied in matters.
 */
#include "engine/ui/RectLayout.h"

#include "engine/scene/Object.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Value.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/AspectFrame.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/NarrowShape.h"

#include <fmt/format.h>

namespace engine::ui {

void RectLayout::LayoutAll() {
    static std::vector<Canvas*> canvases; // kept: this runs several times a frame
    Canvas::AllInDrawOrder(canvases);
    for (Canvas* c : canvases)
        Layout(*c);
}

void RectLayout::Layout(Canvas& canvas) {
    Object& root = canvas.object();
    Transform& t = root.transform;
    CanvasSpace space = canvas.Space();
    t.isRect = true;
    // With a zero pivot the root's rect starts at (0, 0), its lower-left corner.
    t.anchorMin = t.anchorMax = t.pivot = {0, 0};
    t.sizeDelta = space.size;
    t.rect = {0, 0, space.size.x, space.size.y};
    // A root canvas sits at the origin, so its world space is canvas units.
    if (!root.Parent()) {
        Vec3 p = t.LocalPosition();
        if (p.x != 0 || p.y != 0) t.SetLocalPosition({0, 0, p.z});
    }
    LayoutChildren(root);
}

// Anchors are fractions of the parent's rect, and sizeDelta is added to the span between them. The
// local position is where the pivot lands. In a parent of {0, 0, 200, 100}, anchors and pivot (1,
// 1), size 40 by 20 and anchoredPosition (-10, -5) give position (190, 95) and rect {-40, -20, 40,
// 20}.
void RectLayout::Place(Object& o, const Rect& pr) {
    Transform& t = o.transform;
    t.isRect = true;
    float minX = pr.x + t.anchorMin.x * pr.w, maxX = pr.x + t.anchorMax.x * pr.w;
    float minY = pr.y + t.anchorMin.y * pr.h, maxY = pr.y + t.anchorMax.y * pr.h;
    float w = maxX - minX + t.sizeDelta.x, h = maxY - minY + t.sizeDelta.y;
    float px = minX + (maxX - minX) * t.pivot.x + t.anchoredPosition.x;
    float py = minY + (maxY - minY) * t.pivot.y + t.anchoredPosition.y;
    // Kept relative to the pivot, so positions worked out from it for the children are offsets
    // from this object's own origin.
    t.rect = {-t.pivot.x * w, -t.pivot.y * h, w, h};
    Vec3 p = t.LocalPosition();
    // Only a real move dirties the cached world matrices below.
    if (p.x != px || p.y != py) t.SetLocalPosition({px, py, p.z});
}

void RectLayout::LayoutChildren(Object& parent) {
    // A narrow shape changes a child's size before a row or column arranges it.
    for (auto& child : parent.Children())
        if (auto* narrow = child->Get<NarrowShape>(); narrow && narrow->enabled() && child->ActiveSelf())
            if (auto* canvas = Canvas::Of(*child))
                narrow->Apply(canvas->Space().size.x, parent.transform.rect.w);
    if (auto* group = parent.Get<LayoutGroup>(); group && group->enabled()) group->Arrange();
    const Rect pr = parent.transform.rect;
    for (auto& child : parent.Children()) {
        // An inactive child is skipped with its whole subtree, whose rects stay as they were.
        if (!child->ActiveSelf()) continue;
        Place(*child, pr);
        if (auto* frame = child->Get<AspectFrame>(); frame && frame->enabled()) {
            Vec3 p = child->transform.LocalPosition();
            const Rect& r = child->transform.rect;
            // The position is the pivot in the parent's space and r is relative to that pivot, so
            // the sum is the child's rect in the parent's space.
            frame->Fit({p.x + r.x, p.y + r.y, r.w, r.h});
        }
        LayoutChildren(*child);
    }
}

namespace {

struct AnchorName {
    std::string_view name;
    Vec2 min, max;
};

// Where min and max agree on an axis the anchor is a point there; where they differ that side
// stretches. ApplyAnchor and ApplyOffset both decide by this test.
constexpr AnchorName kAnchors[] = {
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}},
    {"top", {0.5f, 1}, {0.5f, 1}},
    {"bottom", {0.5f, 0}, {0.5f, 0}},
    {"left", {0, 0.5f}, {0, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}},
    {"top-left", {0, 1}, {0, 1}},
    {"top-right", {1, 1}, {1, 1}},
    {"bottom-left", {0, 0}, {0, 0}},
    {"bottom-right", {1, 0}, {1, 0}},
    {"stretch", {0, 0}, {1, 1}},
    {"top-stretch", {0, 1}, {1, 1}},
    {"middle-stretch", {0, 0.5f}, {1, 0.5f}},
    {"bottom-stretch", {0, 0}, {1, 0}},
    {"stretch-left", {0, 0}, {0, 1}},
    {"stretch-center", {0.5f, 0}, {0.5f, 1}},
    {"stretch-right", {1, 0}, {1, 1}},
};

Vec2 ParseVec2(std::string_view text) {
    auto f = ParseFloats(text);
    Require(f.size() == 1 || f.size() == 2, "expected one or two numbers, not \"{}\"", text);
    return {f[0], f.size() == 2 ? f[1] : f[0]};
}

} // namespace

void RectLayout::ApplyAnchor(Object& o, std::string_view name) {
    for (auto& a : kAnchors)
        if (a.name == name) {
            Transform& t = o.transform;
            t.isRect = true;
            t.anchorMin = a.min;
            t.anchorMax = a.max;
            // A point anchor takes its pivot along; a stretched side centres it.
            t.pivot = {a.min.x == a.max.x ? a.min.x : 0.5f, a.min.y == a.max.y ? a.min.y : 0.5f};
            // Zero makes a stretched side as long as the parent's. On a point axis the size given
            // earlier is kept.
            if (a.min.x != a.max.x) t.sizeDelta.x = 0;
            if (a.min.y != a.max.y) t.sizeDelta.y = 0;
            return;
        }
    Fail("unknown anchor \"{}\"", name);
}

// Reads the anchors and the pivot, so both must be set before it. A side with a point anchor
// ignores its insets.
void RectLayout::ApplyOffset(Object& o, std::string_view text) {
    auto f = ParseFloats(text);
    Require(f.size() == 1 || f.size() == 4, "offset takes \"left bottom right top\" or one number");
    float l = f[0], b = f.size() == 4 ? f[1] : f[0], r = f.size() == 4 ? f[2] : f[0],
          top = f.size() == 4 ? f[3] : f[0];
    Transform& t = o.transform;
    t.isRect = true;
    if (t.anchorMin.x != t.anchorMax.x) {
        // With l = 10, r = 30 and pivot 0.5, sizeDelta.x is -40 and anchoredPosition.x is 5 - 15 =
        // -10. In a parent 200 wide Place then gives width 160 and pivot 90, so the edges lie at
        // 10 and 170.
        t.sizeDelta.x = -(l + r);
        t.anchoredPosition.x = l * (1 - t.pivot.x) - r * t.pivot.x;
    }
    if (t.anchorMin.y != t.anchorMax.y) {
        t.sizeDelta.y = -(b + top);
        t.anchoredPosition.y = b * (1 - t.pivot.y) - top * t.pivot.y;
    }
}

void RectLayout::RegisterAttributes() {
    SceneLoader::RegisterObjectAttribute("anchor", [](Object& o, std::string_view v) { ApplyAnchor(o, v); });
    SceneLoader::RegisterObjectAttribute("offset", [](Object& o, std::string_view v) { ApplyOffset(o, v); });
    SceneLoader::RegisterObjectAttribute("size", [](Object& o, std::string_view v) {
        o.transform.isRect = true;
        // On a stretched side this is added to the anchor span instead of being the length itself.
        o.transform.sizeDelta = ParseVec2(v);
    });
    SceneLoader::RegisterObjectAttribute("at", [](Object& o, std::string_view v) {
        o.transform.isRect = true;
        o.transform.anchoredPosition = ParseVec2(v);
    });
    SceneLoader::RegisterObjectAttribute("pivot", [](Object& o, std::string_view v) {
        o.transform.isRect = true;
        o.transform.pivot = ParseVec2(v);
    });
}

} // namespace engine::ui
