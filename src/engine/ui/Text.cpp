/*
 * Finds the string a label shows, lays it out into `laid_`, and measures or draws from that
 * result. Paint and the measuring methods go through LayoutAt, which lays out again only when one
 * of the inputs it remembers has changed. Fonts are asked for at whole pixel sizes and their
 * metrics divided by the pixel scale, so rects and widths stay in canvas units. The lookup and the
 * generation counter are shared by all texts. LayoutAt returns a reference to `laid_`, so the next
 * layout of the same text overwrites what a caller still holds.
 */
#include "engine/ui/Text.h"

#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/Painter.h"

#include <cmath>

namespace engine::ui {

namespace {
std::function<const std::string*(std::string_view)>& Lookup() {
    static std::function<const std::string*(std::string_view)> lookup;
    return lookup;
}
// Part of what LayoutAt compares: raising it makes each text's kept layout stale, without a list
// of the texts.
int generation = 0;

// Rounds to a whole pixel size, 24 at scale 1.3 giving 31. Paint rounds the same way, so letters
// are drawn with the advances they were measured with.
Font& FontAt(const std::string& face, float size, float pixelScale) {
    return Font::Get(face, static_cast<int>(std::lround(size * pixelScale)));
}

// The measure lives no longer than the layout that asks it, so it holds the face by address:
// each of its functions then fits in place, and making one allocates nothing.
TextMeasure MeasureFor(const std::string& face, float pixelScale) {
    TextMeasure m;
    const std::string* f = &face;
    m.advance = [f, pixelScale](char32_t prev, char32_t c, float size) {
        Font& font = FontAt(*f, size, pixelScale);
        // Pixels back to canvas units: size 24 at scale 1.5 uses the 36-pixel face, and an advance
        // of 18 pixels counts as 12 units.
        return (font.Advance(c) + (prev ? font.Kerning(prev, c) : 0)) / pixelScale;
    };
    m.lineHeight = [f, pixelScale](float size) {
        return FontAt(*f, size, pixelScale).LineHeight() / pixelScale;
    };
    m.ascent = [f, pixelScale](float size) { return FontAt(*f, size, pixelScale).Ascent() / pixelScale; };
    return m;
}
} // namespace

void SetTextLookup(std::function<const std::string*(std::string_view key)> lookup) {
    Lookup() = std::move(lookup);
    ++generation;
}

void RefreshTexts() {
    ++generation;
}

void Text::Describe(Type<Text>& type) {
    type.Base<Graphic>();
    type.Field("text", &Text::text);
    type.Field("font", &Text::font);
    type.Field("fontSize", &Text::fontSize);
    type.Field("align", &Text::align);
    type.Field("wrap", &Text::wrap);
    type.Field("rich", &Text::rich);
    type.Field("shrink", &Text::shrink);
    type.Field("minSize", &Text::minSize);
    type.Field("lineSpacing", &Text::lineSpacing);
    type.Field("padding", &Text::padding);
    type.Field("outline", &Text::outline);
    type.Field("outlineColor", &Text::outlineColor);
    type.Operation("SetText", &Text::SetText);
}

// The view is borrowed from `text` or from the lookup's own string, so it must be used before
// either changes. An empty `text` is never looked up.
std::string_view Text::Shown() const {
    if (auto& lookup = Lookup(); lookup && !text.empty())
        if (const std::string* found = lookup(text)) return *found;
    return text;
}

std::string Text::ShownText() const {
    return std::string(Shown());
}

std::string Text::PlainText() const {
    return rich ? StripRichTags(ShownText()) : ShownText();
}

void Text::Compute(float pixelScale, float fontSize, float width, Laid& l) const {
    l.size = fontSize;
    l.pixelScale = pixelScale;
    l.height = l.width = 0;
    ParseRichText(laidText_, fontSize, rich, l.chars);
    // Sizes in tags scale with a shrunk text, so a shrunk title keeps its proportions.
    if (fontSize != this->fontSize && this->fontSize > 0)
        for (auto& c : l.chars)
            c.size *= fontSize / this->fontSize;
    // Here `width` only limits the lines; the width the text takes is gathered below as the widest
    // line.
    BreakLines(l.chars, width, wrap, MeasureFor(font, pixelScale), lineSpacing, l.lines);
    for (auto& line : l.lines) {
        l.height += line.height;
        l.width = std::max(l.width, line.width);
    }
}

const Text::Laid& Text::LayoutAt(float pixelScale, float width, float height) {
    // The scale divides font metrics, so zero or less must not get through.
    if (pixelScale <= 0) pixelScale = 1;
    // Asked at every layout of every text, so the shown text is compared where it lies.
    const std::string_view shown = Shown();
    if (shown == laidText_ && width == laidWidth_ && height == laidHeight_ && pixelScale == laidScale_ &&
        fontSize == laidSize_ && minSize == laidMin_ && shrink == laidShrink_ && wrap == laidWrap_ &&
        font == laidFont_ && generation == laidGeneration_)
        return laid_;
    // Keeps a copy, since the view may point into the lookup's table; Compute parses this copy, so
    // it has to be set first.
    laidText_.assign(shown);
    laidWidth_ = width;
    laidHeight_ = height;
    laidScale_ = pixelScale;
    laidSize_ = fontSize;
    laidMin_ = minSize;
    laidShrink_ = shrink;
    laidWrap_ = wrap;
    laidFont_ = font;
    laidGeneration_ = generation;
    Compute(pixelScale, fontSize, width, laid_);
    if (shrink) {
        float s = fontSize;
        // A font size of 40 tries 40, 38, 36 and so on; a small font still drops by 1 each time.
        // The step is never below 1 and the last try is exactly `minSize`, so the loop ends even
        // when the text never fits.
        const float step = std::max(1.0f, fontSize * 0.05f);
        while ((laid_.height > height + 0.01f || laid_.width > width + 0.01f) && s > minSize) {
            s = std::max(minSize, s - step);
            Compute(pixelScale, s, width, laid_);
        }
    }
    return laid_;
}

float Text::ShownSize() {
    const Rect r = TextRect();
    return LayoutAt(1, r.w, r.h).size;
}

// The pixel scale the text was last drawn at; before its first drawing, the one its canvas will
// draw it at, so that a size measured on the frame a dialog opens wraps as the drawing will.
float Text::MeasureScale() const {
    if (laidScale_ > 0) return laidScale_;
    const Canvas* canvas = Canvas::Of(object());
    if (!canvas) return 1;
    const Affine m = canvas->ToCanvas(object());
    // The length of (a, b) is the scale along one axis whatever the rotation: a quarter turn has a
    // = 0 but still gives 1.
    const float scale = std::sqrt(m.a * m.a + m.b * m.b) * canvas->Space().scale;
    return scale > 0 ? scale : 1;
}

float Text::PreferredHeight() {
    const Rect r = TextRect();
    return LayoutAt(MeasureScale(), r.w, r.h).height;
}

float Text::PreferredWidth() {
    const Rect r = TextRect();
    bool w = wrap;
    // Wrapping is off just for this layout, to get the unbroken width. `wrap` is part of what
    // LayoutAt compares, so the next wrapped request lays out afresh.
    wrap = false;
    float width = LayoutAt(MeasureScale(), r.w, r.h).width;
    wrap = w;
    return width;
}

const std::vector<TextLine>& Text::Lines() {
    const Rect r = TextRect();
    return LayoutAt(MeasureScale(), r.w, r.h).lines;
}

bool Text::IsKey() const {
    auto& lookup = Lookup();
    return lookup && !text.empty() && lookup(text) != nullptr;
}

Text::Fit Text::CheckFit() {
    const Rect r = TextRect();
    const Laid& l = LayoutAt(MeasureScale(), r.w, r.h);
    Fit fit;
    // Line heights carry the face's leading under the baseline, which no letter fills.
    const float slack = 0.25f * l.size + 0.5f;
    // At size 24 the slack is 6.5 units, so a rect 30 high accepts lines up to 36.5 in all.
    fit.overflows = l.height > r.h + slack;
    for (auto& line : l.lines)
        if (line.width > r.w + 0.5f) fit.overflows = true;
    for (auto& c : l.chars) {
        // Spaces, control characters, the no-break space and the zero-width space have nothing to
        // draw, so a face without them is not reported.
        if (c.ch <= U' ' || c.ch == 0xa0 || c.ch == 0x200b) continue;
        Font& f = Font::Get(font, std::max(1, static_cast<int>(std::lround(c.size))));
        if (!f.Has(c.ch) && fit.missingLetters.find(c.ch) == std::u32string::npos) fit.missingLetters += c.ch;
    }
    return fit;
}

Rect Text::InkRect() {
    const Rect r = TextRect();
    const Laid& l = LayoutAt(MeasureScale(), r.w, r.h);
    // The same sum as in Paint, and the two must stay alike. With y = 0, height 100, text 40 high
    // and align.y 0.5, the top is 100 - 60 * 0.5 = 70, so the lines cover 30 to 70.
    const float top = r.y + r.h - (r.h - l.height) * (1 - align.y);
    float left = 0, right = 0;
    bool any = false;
    for (auto& line : l.lines) {
        // Blank lines must not widen the box, though their height still counts in `l.height`.
        if (line.width <= 0) continue;
        const float x = r.x + (r.w - line.width) * align.x;
        left = any ? std::min(left, x) : x;
        right = any ? std::max(right, x + line.width) : x + line.width;
        any = true;
    }
    if (!any) return {r.x, r.y, 0, 0};
    return {left, top - l.height, right - left, l.height};
}

Rect Text::TextRect() const {
    Rect r = LocalRect();
    r.x += padding.left;
    r.y += padding.bottom;
    // Padding larger than the rect leaves a size of zero, never a negative one.
    r.w = std::max(0.0f, r.w - padding.left - padding.right);
    r.h = std::max(0.0f, r.h - padding.bottom - padding.top);
    return r;
}

void Text::Paint(Painter& painter) {
    const Rect r = TextRect();
    const float scale = painter.PixelScale();
    const Laid& l = LayoutAt(scale, r.w, r.h);
    // A thin outline still gets one whole pixel at small scales; zero or less skips the outline
    // pass.
    const int outlinePx = outline > 0 ? std::max(1, static_cast<int>(std::lround(outline * scale))) : 0;
    float y = r.y + r.h - (r.h - l.height) * (1 - align.y); // top of the first line
    // Pass 0 draws the outlines of all lines and pass 1 the letters, so no outline covers a
    // neighbouring letter.
    for (int pass = outlinePx > 0 ? 0 : 1; pass < 2; ++pass) {
        float lineTop = y;
        for (auto& line : l.lines) {
            float x = r.x + (r.w - line.width) * align.x;
            char32_t prev = 0;
            for (int i = line.begin; i < line.end; ++i) {
                const RichChar& c = l.chars[i];
                Font& f = Font::Get(font, static_cast<int>(std::lround(c.size * scale)));
                if (prev) x += f.Kerning(prev, c.ch) / scale;
                // Letters of a smaller size sit on the line's baseline.
                float top = lineTop - (line.ascent - f.Ascent() / scale);
                const Font::Glyph& g = f.GlyphOf(c.ch, pass == 0 ? outlinePx : 0);
                if (g.texture) {
                    // Glyph offsets run down from the top in pixels, while the quad starts at its
                    // bottom edge with y up. An offset of 4 and a height of 20 at scale 2 put that
                    // edge 12 units below `top`.
                    Rect quad{x + g.offset.x / scale, top - (g.offset.y + g.size.y) / scale, g.size.x / scale,
                              g.size.y / scale};
                    Color col = pass == 0 ? outlineColor : c.color.value_or(color);
                    // The outline fades with its letter, so a half-transparent letter has no solid
                    // rim.
                    if (pass == 0) col.a *= c.color.value_or(color).a;
                    painter.Quad(g.texture, quad, g.uv, col);
                }
                // Outside the texture test, so a glyph without an image, such as a space, still
                // takes its room.
                x += f.Advance(c.ch) / scale;
                prev = c.ch;
            }
            lineTop -= line.height;
        }
    }
}

} // namespace engine::ui
