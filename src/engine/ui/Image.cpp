/*
 * Draws a sprite, or a plain coloured block when there is none, as quads or a triangle fan handed
 * to the Painter. Paint fetches the sprite through a cache keyed by name, has Place work out the
 * rect and the visible part of the picture, then branches on the kind. The simple path uses both
 * results, while the sliced and filled painters take the rect alone. Stretch repeats the same
 * lookup and placement, so its ratio describes what Paint draws. The codecs at the top turn the
 * two enums into layout text and back.
 */
#include "engine/ui/Image.h"

#include "engine/core/Log.h"
#include "engine/render/Atlas.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

template <> struct Codec<ui::Image::Kind> {
    // Matching is exact and case-sensitive; other text goes to Fail without v being assigned here.
    static void Parse(std::string_view t, ui::Image::Kind& v) {
        if (t == "simple")
            v = ui::Image::Kind::Simple;
        else if (t == "sliced")
            v = ui::Image::Kind::Sliced;
        else if (t == "filled")
            v = ui::Image::Kind::Filled;
        else
            Fail("image kind is simple, sliced or filled, not \"{}\"", t);
    }
    static std::string Format(ui::Image::Kind v) {
        return v == ui::Image::Kind::Sliced ? "sliced" : v == ui::Image::Kind::Filled ? "filled" : "simple";
    }
};

template <> struct Codec<ui::Image::FillMethod> {
    static void Parse(std::string_view t, ui::Image::FillMethod& v) {
        if (t == "horizontal")
            v = ui::Image::FillMethod::Horizontal;
        else if (t == "vertical")
            v = ui::Image::FillMethod::Vertical;
        else if (t == "radial")
            v = ui::Image::FillMethod::Radial;
        else
            Fail("fill method is horizontal, vertical or radial, not \"{}\"", t);
    }
    static std::string Format(ui::Image::FillMethod v) {
        return v == ui::Image::FillMethod::Vertical ? "vertical"
               : v == ui::Image::FillMethod::Radial ? "radial"
                                                    : "horizontal";
    }
};

} // namespace engine

namespace engine::ui {

void Image::Describe(Type<Image>& type) {
    type.Base<Graphic>();
    type.Field("sprite", &Image::sprite);
    type.Field("kind", &Image::kind);
    type.Field("fillMethod", &Image::fillMethod);
    type.Field("fillReverse", &Image::fillReverse);
    type.Field("fillAmount", &Image::fillAmount);
    type.Field("preserveAspect", &Image::preserveAspect);
    type.Field("cover", &Image::cover);
    type.Field("coverTop", &Image::coverTop);
}

void Image::SetSprite(std::string name) {
    sprite = std::move(name);
}

const render::Sprite* Image::Sprite() {
    if (sprite.empty()) return nullptr;
    // Comparing names here, not in SetSprite, also catches a `sprite` field written directly. A
    // failed lookup is cached too, so a missing name is searched for once and not again until the
    // name changes, which also re-arms the log message.
    if (sprite != cachedName_) {
        cachedName_ = sprite;
        cached_ = render::FindSprite(sprite);
        reported_ = false;
    }
    if (!cached_ && !reported_) {
        reported_ = true;
        LogError("{}: no sprite \"{}\"", object().Path(), sprite);
    }
    return cached_;
}

namespace {

// The sprite's region as 0..1 texture coordinates (y down).
Rect UvOf(const render::Sprite& s) {
    Vec2 tex = render::Renderer::Get().TextureSize(render::TextureOf(s));
    // Without a usable texture size the whole texture is taken, which avoids dividing by zero.
    // Otherwise a region at x 128, 64 wide, in a 512 wide texture gives x 0.25 and w 0.125.
    if (tex.x <= 0 || tex.y <= 0) return {0, 0, 1, 1};
    return {s.pixels.x / tex.x, s.pixels.y / tex.y, s.pixels.w / tex.x, s.pixels.h / tex.y};
}

// Part of a uv rect picked by 0..1 fractions of the local rect (y up in local, down in uv).
Rect SubUv(const Rect& uv, float x0, float y0, float x1, float y1) {
    // The top edge y1 becomes the smaller v. For a full uv rect, y0 0.5 and y1 1 give y 0 and h
    // 0.5, the upper half of the picture.
    return {uv.x + uv.w * x0, uv.y + uv.h * (1 - y1), uv.w * (x1 - x0), uv.h * (y1 - y0)};
}

} // namespace

namespace {

// The rect a kept-shape image draws into, and the part of its picture it shows (0..1 of each
// side, y up): fitted inside, or filling the rect with the overhang cut off, evenly on both sides
// of a wide one and `coverTop` of a tall one from its top.
struct Placement {
    Rect rect;
    float x0 = 0, y0 = 0, x1 = 1, y1 = 1;
};

Placement Place(Rect r, const render::Sprite* s, bool fit, bool cover, float coverTop) {
    Placement p{r};
    // A missing sprite or an empty side leaves the rect whole and uncropped, and keeps the
    // divisions below away from zero.
    if (!s || s->size.x <= 0 || s->size.y <= 0 || r.w <= 0 || r.h <= 0 || (!fit && !cover)) return p;
    const float aspect = s->size.x / s->size.y, rectAspect = r.w / r.h;
    // Cover wins when both flags are set.
    if (cover) {
        if (rectAspect > aspect) {
            float keep = aspect / rectAspect; // share of the picture's height shown
            // A 200x100 sprite in a 400x100 rect has aspect 2 against 4, so keep is 0.5. With
            // coverTop 0.5 the part shown runs from 0.25 to 0.75; with 0 it runs from 0.5 to 1,
            // losing nothing at the top.
            p.y1 = 1 - (1 - keep) * std::clamp(coverTop, 0.0f, 1.0f);
            p.y0 = p.y1 - keep;
        } else {
            // A 200x100 sprite in a 100x100 rect keeps 0.5 of its width, from 0.25 to 0.75.
            float keep = rectAspect / aspect;
            p.x0 = (1 - keep) / 2;
            p.x1 = 1 - p.x0;
        }
    } else if (rectAspect > aspect) {
        // A square sprite in a 300x100 rect becomes 100 wide and moves 100 to the right, centred.
        float w = r.h * aspect;
        p.rect.x += (r.w - w) / 2;
        p.rect.w = w;
    } else {
        float h = r.w / aspect;
        p.rect.y += (r.h - h) / 2;
        p.rect.h = h;
    }
    return p;
}

} // namespace

float Image::Stretch() {
    const render::Sprite* s = Sprite();
    Rect r = LocalRect();
    if (!s || kind != Kind::Simple || s->size.x <= 0 || s->size.y <= 0 || r.w <= 0 || r.h <= 0) return 1;
    Placement p = Place(r, s, preserveAspect, cover, coverTop);
    float shownW = s->size.x * (p.x1 - p.x0), shownH = s->size.y * (p.y1 - p.y0);
    // Compares the drawn shape with the shape of the visible part, so cropping does not count as
    // stretching. A 100x100 sprite filling a 100x200 rect gives 0.5.
    return (p.rect.w / p.rect.h) / (shownW / shownH);
}

void Image::Paint(Painter& painter) {
    const render::Sprite* s = Sprite();
    Placement p = Place(LocalRect(), s, preserveAspect, cover, coverTop);
    const Rect& r = p.rect;
    if (kind == Kind::Filled) {
        PaintFilled(painter, s, r);
    } else if (s && kind == Kind::Sliced) {
        PaintSliced(painter, *s, r);
    } else {
        Rect uv = s ? SubUv(UvOf(*s), p.x0, p.y0, p.x1, p.y1) : Rect{0, 0, 1, 1};
        painter.Quad(s ? render::TextureOf(*s) : nullptr, r, uv, color);
    }
}

void Image::PaintSliced(Painter& painter, const render::Sprite& s, const Rect& r) {
    Rect uv = UvOf(s);
    float unitsPerPixel = s.pixelsPerUnit > 0 ? 128.0f / s.pixelsPerUnit : 1;
    // Borders are stored left, bottom, right, top. At 64 pixels a unit, a border of 10 pixels is
    // drawn 20 units thick.
    float l = s.border[0] * unitsPerPixel, b = s.border[1] * unitsPerPixel;
    float rt = s.border[2] * unitsPerPixel, t = s.border[3] * unitsPerPixel;
    // A rect smaller than its corners shrinks them in proportion rather than overlap them.
    if (l + rt > r.w && l + rt > 0) {
        // Borders of 30 and 10 in a rect 20 wide scale by 0.5 to 15 and 5, leaving the middle
        // column no width.
        float k = r.w / (l + rt);
        l *= k;
        rt *= k;
    }
    if (b + t > r.h && b + t > 0) {
        float k = r.h / (b + t);
        b *= k;
        t *= k;
    }
    float xs[4] = {r.x, r.x + l, r.x + r.w - rt, r.x + r.w};
    float ys[4] = {r.y, r.y + b, r.y + r.h - t, r.y + r.h};
    float w = s.size.x > 0 ? s.size.x : 1, h = s.size.y > 0 ? s.size.y : 1;
    // Texture cuts use the unscaled borders, so a shrunken corner still shows its whole artwork,
    // only smaller.
    float us[4] = {0, s.border[0] / w, 1 - s.border[2] / w, 1};
    float vs[4] = {0, s.border[1] / h, 1 - s.border[3] / h, 1};
    const render::Texture* texture = render::TextureOf(s);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            painter.Quad(texture, {xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]},
                         SubUv(uv, us[i], vs[j], us[i + 1], vs[j + 1]), color);
}

void Image::PaintFilled(Painter& painter, const render::Sprite* s, const Rect& r) {
    // A NaN or infinite amount counts as empty and draws nothing.
    float amount = std::isfinite(fillAmount) ? Clamp01(fillAmount) : 0;
    if (amount <= 0) return;
    Rect uv = s ? UvOf(*s) : Rect{0, 0, 1, 1};
    const render::Texture* tex = s ? render::TextureOf(*s) : nullptr;
    if (fillMethod == FillMethod::Horizontal) {
        // The same fractions cut both the rect and the uv, so the picture is uncovered rather than
        // squeezed. An amount of 0.25 in reverse spans 0.75 to 1.
        float x0 = fillReverse ? 1 - amount : 0, x1 = fillReverse ? 1 : amount;
        painter.Quad(tex, {r.x + r.w * x0, r.y, r.w * (x1 - x0), r.h}, SubUv(uv, x0, 0, x1, 1), color);
        return;
    }
    if (fillMethod == FillMethod::Vertical) {
        float y0 = fillReverse ? 1 - amount : 0, y1 = fillReverse ? 1 : amount;
        painter.Quad(tex, {r.x, r.y + r.h * y0, r.w, r.h * (y1 - y0)}, SubUv(uv, 0, y0, 1, y1), color);
        return;
    }
    // Radial: a fan from the centre, starting at the top, swept over `amount` of a full turn.
    constexpr int kSegments = 48;
    // Segments scale with the sweep to keep their angle similar: a quarter turn takes 12, and a
    // sliver still gets one.
    int steps = std::max(1, static_cast<int>(std::ceil(kSegments * amount)));
    std::vector<render::Vertex> v;
    std::vector<int> idx;
    // Takes fractions of the rect, y up, and uses them for both position and uv, so the picture
    // stays in place as the sweep grows.
    auto point = [&](float fx, float fy) {
        render::Vertex vert;
        vert.position = {r.x + r.w * fx, r.y + r.h * fy};
        vert.color = color;
        vert.uv = {uv.x + uv.w * fx, uv.y + uv.h * (1 - fy)};
        return vert;
    };
    v.push_back(point(0.5f, 0.5f));
    for (int i = 0; i <= steps; ++i) {
        float turn = amount * static_cast<float>(i) / static_cast<float>(steps);
        float angle = turn * 2 * std::numbers::pi_v<float> * (fillReverse ? -1.0f : 1.0f);
        // Project the ray onto the rect's border so the fan covers the corners too.
        float dx = std::sin(angle), dy = std::cos(angle);
        // Sine and cosine are never both zero, so the division holds. At 45 degrees both are about
        // 0.707, k is about 0.707, and the point lands on the corner (1, 1).
        float k = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
        v.push_back(point(0.5f + dx * k, 0.5f + dy * k));
        // Vertex 0 is the centre, so rim point i sits at index i + 1. Each triangle joins the
        // centre to the previous and the new rim point; the first rim point has no predecessor.
        if (i > 0) {
            idx.push_back(0);
            idx.push_back(i);
            idx.push_back(i + 1);
        }
    }
    painter.Triangles(tex, v, idx);
}

} // namespace engine::ui
