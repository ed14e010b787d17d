/*
 * Loads fonts by role and pixel size, and draws their letters on demand into shared texture pages.
 * Font::Get opens a main face and a fallback face once per role and size; measuring and drawing
 * then pick between them letter by letter, and both cache their answers. Glyphs point at textures
 * owned by the shared pages, so fonts and pages are cleared together. Measuring works without a
 * window, while drawing a glyph needs the renderer open.
 */
#include "engine/ui/Font.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <cstring>
#include <filesystem>
#include <map>
#include <unordered_map>
#include <vector>

namespace engine::ui {

namespace {

constexpr int kPageSize = 1024;

// Glyph pages: shelves of letters packed left to right, a new page when one is full.
class GlyphPages {
public:
    struct Slot {
        const render::Texture* texture = nullptr;
        Rect uv;
    };

    // Returns a slot with a null texture when the letter is empty, larger than a page, or the page
    // has no texture. Only the newest page is tried; room left on earlier ones isn't revisited.
    Slot Add(int w, int h, const uint32_t* rgba) {
        if (w <= 0 || h <= 0 || w > kPageSize || h > kPageSize) return {};
        if (pages_.empty() || !Fits(pages_.back(), w, h)) NewPage();
        Page& p = pages_.back();
        if (!p.texture) return {};
        // Starts a new shelf when the row is full: at x 1000, a letter 30 wide would end at 1030,
        // past 1024, so it moves to x 0 below the tallest letter of the old shelf.
        if (p.x + w > kPageSize) {
            p.x = 0;
            p.y += p.shelf + 1;
            p.shelf = 0;
        }
        // Letters only ever go into free room, so what is queued from this page stays right.
        render::Renderer::Get().FillUnusedRegion(p.texture, {float(p.x), float(p.y), float(w), float(h)},
                                                 rgba);
        Slot s{p.texture,
               {float(p.x) / kPageSize, float(p.y) / kPageSize, float(w) / kPageSize, float(h) / kPageSize}};
        // One column is left free between letters, as one row is between shelves, so neighbours
        // never touch.
        p.x += w + 1;
        p.shelf = std::max(p.shelf, h);
        return s;
    }

    void Clear() {
        for (auto& p : pages_)
            if (p.texture) render::Renderer::Get().DestroyTexture(p.texture);
        pages_.clear();
    }

private:
    struct Page {
        render::Texture* texture = nullptr;
        int x = 0, y = 0, shelf = 0;
    };
    // Must agree with the wrapping in Add. On the current shelf a taller letter raises the shelf:
    // at y 990 with a shelf of 20, a letter 40 high needs 1030 rows and doesn't fit.
    static bool Fits(const Page& p, int w, int h) {
        if (p.x + w <= kPageSize) return p.y + std::max(p.shelf, h) <= kPageSize;
        return p.y + p.shelf + 1 + h <= kPageSize;
    }
    void NewPage() {
        // The page starts fully transparent, so the gaps between letters hold no stray pixels.
        std::vector<uint32_t> clear(size_t(kPageSize) * kPageSize, 0);
        pages_.push_back({render::Renderer::Get().CreateTexture(kPageSize, kPageSize, clear.data())});
    }
    std::vector<Page> pages_;
};

GlyphPages& Pages() {
    static GlyphPages pages;
    return pages;
}

struct FaceFiles {
    std::string_view role;
    std::string_view file;
    std::string_view systemFolder;
};

// The fallback face comes last; it also serves letters the others lack.
constexpr FaceFiles kFaces[] = {
    {"title", "BMDOHYEON_ttf.ttf", "/usr/share/fonts/truetype/woowa-bm/"},
    {"body", "NanumSquareRoundB.ttf", "/usr/share/fonts/truetype/nanum/"},
    {"fallback", "NanumGothicBold.ttf", "/usr/share/fonts/truetype/nanum/"},
};

// A role not in the table is taken as a file name itself. A file among the assets wins over the
// system folder, whose path is returned without checking that it exists; Open deals with a missing
// one.
std::string FindFile(std::string_view role) {
    std::string_view file = role, folder = "/usr/share/fonts/truetype/nanum/";
    for (auto& f : kFaces)
        if (f.role == role) {
            file = f.file;
            folder = f.systemFolder;
        }
    std::string baked = "Fonts/" + std::string(file);
    if (Assets::Exists(baked)) return Assets::Path(baked).string();
    return std::string(folder) + std::string(file);
}

// Starts SDL_ttf on first use. A font that can't be opened is logged and gives null, which callers
// must expect.
TTF_Font* Open(const std::string& path, int size) {
    if (!TTF_WasInit() && TTF_Init() != 0) Fail("text: {}", TTF_GetError());
    TTF_Font* f = TTF_OpenFont(path.c_str(), size);
    if (!f) LogError("text: cannot open font {}: {}", path, TTF_GetError());
    return f;
}

} // namespace

// Owns its faces and closes them when the font goes. Outlined faces are separate handles, because
// an outline is a setting of the whole face and would otherwise affect plain letters and their
// metrics.
struct Font::Impl {
    std::string role;
    TTF_Font* face = nullptr;
    TTF_Font* fallback = nullptr;
    std::map<int, std::pair<TTF_Font*, TTF_Font*>> outlined; // outline px -> faces
    std::unordered_map<uint64_t, Glyph> glyphs;
    std::unordered_map<char32_t, float> advances;

    TTF_Font* FaceFor(char32_t c, TTF_Font* main, TTF_Font* back) {
        if (main && TTF_GlyphIsProvided32(main, c)) return main;
        if (back && TTF_GlyphIsProvided32(back, c)) return back;
        // When neither face has the letter, the main one is used and supplies its missing-glyph
        // shape.
        return main ? main : back;
    }
    ~Impl() {
        for (auto& [o, faces] : outlined) {
            if (faces.first) TTF_CloseFont(faces.first);
            if (faces.second) TTF_CloseFont(faces.second);
        }
        if (face) TTF_CloseFont(face);
        if (fallback) TTF_CloseFont(fallback);
    }
};

namespace {
std::map<std::pair<std::string, int>, std::unique_ptr<Font>, std::less<>>& Fonts() {
    static std::map<std::pair<std::string, int>, std::unique_ptr<Font>, std::less<>> fonts;
    return fonts;
}
} // namespace

Font::Font(std::unique_ptr<Impl> impl, int size) : impl_(std::move(impl)), size_(size) {
    TTF_Font* f = impl_->face ? impl_->face : impl_->fallback;
    if (f) {
        ascent_ = static_cast<float>(TTF_FontAscent(f));
        lineHeight_ = static_cast<float>(TTF_FontLineSkip(f));
    } else {
        // With no face at all, text still gets usable line metrics: size 20 gives an ascent of 16
        // and a line height of 24.
        ascent_ = static_cast<float>(size) * 0.8f;
        lineHeight_ = static_cast<float>(size) * 1.2f;
    }
}

Font::~Font() = default;

Font& Font::Get(std::string_view role, int pixelSize) {
    // Clamped before the key is made, so sizes 2 and 4 share one font.
    pixelSize = std::clamp(pixelSize, 4, 512);
    auto key = std::make_pair(std::string(role), pixelSize);
    auto& fonts = Fonts();
    if (auto it = fonts.find(key); it != fonts.end()) return *it->second;
    auto impl = std::make_unique<Impl>();
    impl->role = std::string(role);
    impl->face = Open(FindFile(role), pixelSize);
    // The fallback role has no second face, as it would only be the same file again.
    if (role != "fallback") impl->fallback = Open(FindFile("fallback"), pixelSize);
    auto font = std::unique_ptr<Font>(new Font(std::move(impl), pixelSize));
    // The reference outlives the move into the map because the map holds a pointer. It stays valid
    // until Clear, so callers mustn't keep it beyond that.
    Font& ref = *font;
    fonts.emplace(std::move(key), std::move(font));
    return ref;
}

void Font::Clear() {
    // Fonts go first: their cached glyphs point at the textures destroyed next.
    Fonts().clear();
    Pages().Clear();
}

bool Font::Has(char32_t c) {
    return (impl_->face && TTF_GlyphIsProvided32(impl_->face, c)) ||
           (impl_->fallback && TTF_GlyphIsProvided32(impl_->fallback, c));
}

float Font::Advance(char32_t c) {
    if (auto it = impl_->advances.find(c); it != impl_->advances.end()) return it->second;
    int advance = 0;
    TTF_Font* f = impl_->FaceFor(c, impl_->face, impl_->fallback);
    // A letter that can't be measured advances by half the size, in whole pixels: 7 at size 15.
    // The result is cached either way.
    if (!f || TTF_GlyphMetrics32(f, c, nullptr, nullptr, nullptr, nullptr, &advance) != 0)
        advance = size_ / 2;
    float a = static_cast<float>(advance);
    impl_->advances[c] = a;
    return a;
}

float Font::Kerning(char32_t previous, char32_t c) {
    TTF_Font* f = impl_->face;
    // Kerning exists only within one face, so a pair in which either letter isn't in the main face
    // gets none.
    if (!f || !TTF_GlyphIsProvided32(f, previous) || !TTF_GlyphIsProvided32(f, c)) return 0;
    return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(f, previous, c));
}

const Font::Glyph& Font::GlyphOf(char32_t c, int outline) {
    // The outline takes the upper 32 bits and the letter the lower, so each width of outline has
    // its own entry for the same letter.
    uint64_t key = (uint64_t(outline) << 32) | c;
    if (auto it = impl_->glyphs.find(key); it != impl_->glyphs.end()) return it->second;
    // Entered before drawing, so any early return below leaves an empty glyph that is cached like
    // the rest until Clear. References into an unordered_map survive later insertions, so the
    // returned glyph stays valid as more are added.
    Glyph& g = impl_->glyphs[key];
    if (c == ' ' || c == '\t' || c == '\n' || !render::Renderer::Get().IsOpen()) return g;
    TTF_Font* main = impl_->face;
    TTF_Font* back = impl_->fallback;
    if (outline > 0) {
        auto& faces = impl_->outlined[outline];
        if (!faces.first && !faces.second) {
            faces.first = impl_->face ? Open(FindFile(impl_->role), size_) : nullptr;
            faces.second = impl_->fallback ? Open(FindFile("fallback"), size_) : nullptr;
            if (faces.first) TTF_SetFontOutline(faces.first, outline);
            if (faces.second) TTF_SetFontOutline(faces.second, outline);
        }
        main = faces.first;
        back = faces.second;
    }
    TTF_Font* f = impl_->FaceFor(c, main, back);
    if (!f) return g;
    SDL_Surface* drawn = TTF_RenderGlyph32_Blended(f, c, SDL_Color{255, 255, 255, 255});
    if (!drawn) return g;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(drawn);
    if (!rgba) return g;
    std::vector<uint32_t> pixels(size_t(rgba->w) * rgba->h);
    // Copied row by row, since a surface's pitch may be wider than its pixels while Add is given
    // tightly packed rows.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&pixels[size_t(y) * rgba->w],
                    static_cast<uint8_t*>(rgba->pixels) + size_t(y) * rgba->pitch, size_t(rgba->w) * 4);
    auto slot = Pages().Add(rgba->w, rgba->h, pixels.data());
    g.texture = slot.texture;
    g.uv = slot.uv;
    g.size = {float(rgba->w), float(rgba->h)};
    // An outlined letter grows by the outline on every side.
    g.offset = {-float(outline), -float(outline)};
    SDL_FreeSurface(rgba);
    return g;
}

} // namespace engine::ui
