#include "engine/ui/LayoutGroup.h"

#include "engine/scene/Object.h"
#include "engine/ui/RectLayout.h"

#include <algorithm>

namespace engine::ui {

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
    type.Field("direction", &LayoutGroup::direction);
    type.Field("spacing", &LayoutGroup::spacing);
    type.Field("gridSpacing", &LayoutGroup::spacing2);
    type.Field("padding", &LayoutGroup::padding);
    type.Field("childAlign", &LayoutGroup::childAlign);
    type.Field("expand", &LayoutGroup::expand);
    type.Field("share", &LayoutGroup::share);
    type.Field("fit", &LayoutGroup::fit);
    type.Field("minShare", &LayoutGroup::minShare);
    type.Field("keepHidden", &LayoutGroup::keepHidden);
    type.Field("cell", &LayoutGroup::cell);
    type.Field("columns", &LayoutGroup::columns);
}

void LayoutGroup::Arrange() {
    if (direction == Direction::Grid)
        ArrangeGrid();
    else
        ArrangeLine(direction == Direction::Row);
}

namespace {
// The children that take room (the shown ones, or all of them), in a list kept from one
// arrangement to the next (groups arrange every frame, and never inside one another's arrangement).
const std::vector<Object*>& Placed(Object& o, bool keepHidden) {
    static std::vector<Object*> out;
    out.clear();
    for (auto& c : o.Children())
        if (keepHidden || c->ActiveSelf()) out.push_back(c.get());
    return out;
}

// Grows or shrinks the group along one axis so its rect is `length` long, keeping its pivot.
void Resize(Object& o, bool horizontal, float length) {
    Transform& t = o.transform;
    Object* parent = o.Parent();
    float parentLength = parent ? (horizontal ? parent->transform.rect.w : parent->transform.rect.h) : 0;
    float anchorSpan = horizontal ? (t.anchorMax.x - t.anchorMin.x) : (t.anchorMax.y - t.anchorMin.y);
    float delta = length - anchorSpan * parentLength;
    if (horizontal)
        t.sizeDelta.x = delta;
    else
        t.sizeDelta.y = delta;
    if (parent) RectLayout::Place(o, parent->transform.rect);
}
} // namespace

void LayoutGroup::ArrangeLine(bool horizontal) {
    Object& o = object();
    const auto& children = Placed(o, keepHidden);
    float l = padding.left, b = padding.bottom, r = padding.right, t = padding.top;
    // Sizes along the direction: each child's own (a text's is what it needs).
    float total = 0;
    for (size_t i = 0; i < children.size(); ++i) {
        Transform& ct = children[i]->transform;
        float len = horizontal ? ct.sizeDelta.x : ct.sizeDelta.y;
        total += len + (i ? spacing : 0);
    }
    if (fit && !share) Resize(o, horizontal, total + (horizontal ? l + r : b + t));
    const Rect rect = o.transform.rect;
    float inner = horizontal ? rect.w - l - r : rect.h - b - t;
    float crossLen = horizontal ? rect.h - b - t : rect.w - l - r;
    // A shared row breaks into lines of equal count when a child would be narrower than minShare.
    size_t perLine = children.size(), lines = 1;
    if (share && horizontal && minShare > 0 && !children.empty()) {
        auto shareOf = [&](size_t n) {
            return (inner - spacing * static_cast<float>(n - 1)) / static_cast<float>(n);
        };
        while (perLine > 1 && shareOf(perLine) < minShare)
            --perLine;
        lines = (children.size() + perLine - 1) / perLine;
        perLine = (children.size() + lines - 1) / lines;
    }
    const auto count = static_cast<float>(perLine);
    const float shareLen = children.empty() ? 0 : (inner - spacing * (count - 1)) / count;
    const float lineCross = (crossLen - spacing * static_cast<float>(lines - 1)) / static_cast<float>(lines);
    if (share && !children.empty()) total = inner;
    // The block of children sits where childAlign says.
    float start = horizontal ? l + (inner - total) * childAlign.x : t + (inner - total) * (1 - childAlign.y);
    float cursor = start;
    for (size_t i = 0; i < children.size(); ++i) {
        Object* child = children[i];
        Transform& ct = child->transform;
        ct.isRect = true;
        ct.anchorMin = ct.anchorMax = {0, 1}; // from the group's top-left
        ct.pivot = {0, 1};
        Vec2 size = ct.sizeDelta;
        if (expand) (horizontal ? size.y : size.x) = crossLen;
        if (share) (horizontal ? size.x : size.y) = std::max(0.0f, shareLen);
        if (minShare > 0 && horizontal) size.y = lineCross;
        if (horizontal) {
            const size_t lineIndex = i / perLine; // whole lines before this child
            const auto line = static_cast<float>(lineIndex);
            if (i % perLine == 0) cursor = start;
            float y = -t - line * (lineCross + spacing) - (lineCross - size.y) * (1 - childAlign.y);
            ct.anchoredPosition = {cursor, y};
            cursor += size.x + spacing;
        } else {
            float x = l + (crossLen - size.x) * childAlign.x;
            ct.anchoredPosition = {x, -cursor};
            cursor += size.y + spacing;
        }
        ct.sizeDelta = size;
    }
}

Vec2 LayoutGroup::GridGap() const {
    return spacing2 == Vec2{0, 0} ? Vec2{spacing, spacing} : spacing2;
}

int LayoutGroup::GridColumns() const {
    if (columns > 0) return columns;
    const Vec2 gap = GridGap();
    const float width = object().transform.rect.w - padding.left - padding.right;
    return std::max(1, static_cast<int>((width + gap.x) / (cell.x + gap.x)));
}

void LayoutGroup::ArrangeGrid() {
    Object& o = object();
    const auto& children = Placed(o, keepHidden);
    float l = padding.left, b = padding.bottom, r = padding.right, t = padding.top;
    const Vec2 gap = GridGap();
    const int cols = GridColumns();
    int rows = (static_cast<int>(children.size()) + cols - 1) / cols;
    float height =
        static_cast<float>(rows) * cell.y + static_cast<float>(std::max(0, rows - 1)) * gap.y + b + t;
    if (fit) Resize(o, false, height);
    // A set number of columns on a group too narrow for them (a calendar's week on a 4:3 window)
    // narrows the cells rather than running past the group's edges.
    Vec2 shown = cell;
    const float inside = o.transform.rect.w - l - r;
    if (columns > 0 && inside > 0)
        shown.x = std::clamp((inside - static_cast<float>(cols - 1) * gap.x) / static_cast<float>(cols), 0.f,
                             cell.x);
    int usedCols = std::min(cols, static_cast<int>(children.size()));
    float blockW =
        static_cast<float>(usedCols) * shown.x + static_cast<float>(std::max(0, usedCols - 1)) * gap.x;
    float x0 = l + (o.transform.rect.w - l - r - blockW) * childAlign.x;
    for (size_t i = 0; i < children.size(); ++i) {
        Transform& ct = children[i]->transform;
        int col = static_cast<int>(i) % cols, row = static_cast<int>(i) / cols;
        ct.isRect = true;
        ct.anchorMin = ct.anchorMax = {0, 1};
        ct.pivot = {0, 1};
        ct.sizeDelta = shown;
        ct.anchoredPosition = {x0 + static_cast<float>(col) * (shown.x + gap.x),
                               -t - static_cast<float>(row) * (cell.y + gap.y)};
    }
}

} // namespace engine::ui
