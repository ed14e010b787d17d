#pragma once
/// Font: one face at one pixel size, with a fallback face for letters the face lacks, and its
/// letters drawn on demand into shared glyph atlas pages. Faces go by role: "title" (headings and
/// buttons) and "body" (everything else); both cover Hangul and Latin. The baked Fonts/ folder is
/// searched first, then the system's font folder.

#include "engine/core/Math.h"

#include <memory>
#include <string>
#include <string_view>

typedef struct _TTF_Font TTF_Font; // NOLINT(bugprone-reserved-identifier): the font library's own name

namespace engine::render {
struct Texture;
}

namespace engine::ui {

class Font {
public:
    /// The face for `role` ("title", "body", or a font file name) at `pixelSize`; never null.
    static Font& Get(std::string_view role, int pixelSize);
    /// Drops every font and glyph page (after the window's renderer was replaced).
    static void Clear();

    struct Glyph {
        const render::Texture* texture = nullptr; // null: nothing to draw (blank, or no renderer)
        Rect uv;                                  // 0..1, y down
        Vec2 offset;                              // pixels from the pen position at the line top
        Vec2 size;                                // pixels
    };

    int PixelSize() const { return size_; }
    float Ascent() const { return ascent_; }
    float LineHeight() const { return lineHeight_; }
    float Advance(char32_t c);
    float Kerning(char32_t previous, char32_t c);
    bool Has(char32_t c);
    /// The letter drawn white, with an outline of `outline` pixels when > 0.
    const Glyph& GlyphOf(char32_t c, int outline);

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

private:
    struct Impl;
    explicit Font(std::unique_ptr<Impl> impl, int size);
    std::unique_ptr<Impl> impl_;
    int size_;
    float ascent_ = 0, lineHeight_ = 0;
};

} // namespace engine::ui
