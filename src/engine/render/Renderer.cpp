#include "engine/render/Renderer.h"

#include "engine/core/Log.h"
#include "engine/render/WorldPass.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace engine::render {

struct Texture {
    SDL_Texture* sdl = nullptr;
    int w = 0, h = 0;
    SDL_Renderer* owner = nullptr; // closing the renderer frees its textures with it
};

namespace {

// A colour channel of 0..1 as the nearest byte.
Uint8 ChannelByte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

uint32_t PackColor(const Color& c) {
    SDL_Color s{ChannelByte(c.r), ChannelByte(c.g), ChannelByte(c.b), ChannelByte(c.a)};
    uint32_t out;
    std::memcpy(&out, &s, sizeof out);
    return out;
}

bool NoDisplay() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && *driver) return false;
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return !(x && *x) && !(wayland && *wayland);
}

// A quad as the painters send it: corners 0 1 2 3 drawn as triangles 0 1 2 and 0 2 3, with edges
// 0-1 and 2-3 level, 1-2 and 3-0 upright, the texture laid the same way, and one colour.
bool IsLevelQuad(const Vertex* q) {
    return q[0].position.y == q[1].position.y && q[2].position.y == q[3].position.y &&
           q[1].position.x == q[2].position.x && q[3].position.x == q[0].position.x &&
           q[0].uv.y == q[1].uv.y && q[2].uv.y == q[3].uv.y && q[1].uv.x == q[2].uv.x &&
           q[3].uv.x == q[0].uv.x && q[0].color == q[1].color && q[0].color == q[2].color &&
           q[0].color == q[3].color;
}

bool QuadIndices(std::span<const int> indices, size_t vertices) {
    if (vertices % 4 != 0 || indices.size() != vertices / 4 * 6) return false;
    for (size_t k = 0; k < vertices / 4; ++k) {
        const int* i = indices.data() + 6 * k;
        int b = static_cast<int>(4 * k);
        if (i[0] != b || i[1] != b + 1 || i[2] != b + 2 || i[3] != b || i[4] != b + 2 || i[5] != b + 3)
            return false;
    }
    return true;
}

// The software renderer draws a level quad as a scaled copy of whole texels, and a copy that
// hangs over the window's edge is first scaled whole into a scratch picture the size of the quad:
// a panel zoomed far past the window cost a quarter of a gigabyte for that moment. So quads larger
// than the window are cut to what can be seen before they are sent; smaller ones cost little and
// are left as they are.
enum class Cut {
    Hidden,   // nothing of it shows
    Quad,     // send it as it is now
    Triangles // cut inside a texel: send its two triangles apart, which take parts of texels
};

constexpr float kOverhang = 64; // pixels a cut may leave beyond the edge to end on a texel boundary

// Cuts one axis, the span from position a to b with texture coordinates ua to ub, to [lo, hi].
// With `texels` (the texture's size along the axis) the cut goes on to the next texel boundary,
// which keeps every texel where it was on screen; where that is more than kOverhang away (a
// texel stretched wide, as in the middle of a panel) it is made at the edge, and `inside` is set.
bool CutSpan(float& a, float& b, float& ua, float& ub, float lo, float hi, float texels, bool& inside) {
    bool flipped = a > b;
    if (flipped) std::swap(a, b), std::swap(ua, ub);
    if (b <= lo || a >= hi) return false;
    // Moves `end` towards `kept` as far as `edge`.
    auto cut = [&](float& end, float& endU, float kept, float keptU, float edge) {
        float t = (edge - kept) / (end - kept);
        float u = keptU + t * (endU - keptU);
        if (texels > 0 && endU != keptU) {
            float texel = (endU > keptU ? std::ceil(u * texels) : std::floor(u * texels)) / texels;
            float snapped = (texel - keptU) / (endU - keptU);
            if ((snapped - t) * std::abs(end - kept) > kOverhang) {
                inside = true;
            } else {
                if (snapped >= 1) return; // the edge falls in the last texel: this end stays
                if (snapped > t) t = snapped, u = texel;
            }
        }
        end = kept + t * (end - kept);
        endU = u;
    };
    if (a < lo) cut(a, ua, b, ub, lo);
    if (b > hi) cut(b, ub, a, ua, hi);
    if (flipped) std::swap(a, b), std::swap(ua, ub);
    return true;
}

Cut CutQuad(Vertex* q, const Rect& view, Vec2 texels) {
    float left = std::min(q[0].position.x, q[1].position.x),
          right = std::max(q[0].position.x, q[1].position.x);
    float top = std::min(q[0].position.y, q[3].position.y),
          bottom = std::max(q[0].position.y, q[3].position.y);
    if ((right - left) * (bottom - top) <= view.w * view.h) return Cut::Quad;
    if (left >= view.x && right <= view.XMax() && top >= view.y && bottom <= view.YMax()) return Cut::Quad;
    float x0 = q[0].position.x, x1 = q[1].position.x, u0 = q[0].uv.x, u1 = q[1].uv.x;
    float y0 = q[0].position.y, y3 = q[3].position.y, v0 = q[0].uv.y, v3 = q[3].uv.y;
    bool inside = false;
    if (!CutSpan(x0, x1, u0, u1, view.x, view.XMax(), texels.x, inside) ||
        !CutSpan(y0, y3, v0, v3, view.y, view.YMax(), texels.y, inside))
        return Cut::Hidden;
    q[0].position = {x0, y0}, q[0].uv = {u0, v0};
    q[1].position = {x1, y0}, q[1].uv = {u1, v0};
    q[2].position = {x1, y3}, q[2].uv = {u1, v3};
    q[3].position = {x0, y3}, q[3].uv = {u0, v3};
    return inside ? Cut::Triangles : Cut::Quad;
}

} // namespace

Renderer& Renderer::Get() {
    static Renderer renderer;
    return renderer;
}

bool Renderer::Open(const WindowOptions& options) {
    if (renderer_) return true;
    // A hidden run with no display goes to the offscreen driver, which still draws on the GPU path.
    if (NoDisplay()) {
        if (!options.hidden) {
            lastError_ = "no display to open a window on (DISPLAY is not set)";
            return false;
        }
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            lastError_ = fmt::format("cannot open a display: {}", SDL_GetError());
            return false;
        }
        ownsVideo_ = true;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options.width, options.height, flags);
    if (!window_) {
        lastError_ = fmt::format("cannot open a window: {}", SDL_GetError());
        Close();
        return false;
    }
    SDL_SetWindowMinimumSize(window_, 320, 240);
    Uint32 rflags = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    renderer_ = SDL_CreateRenderer(window_, -1, rflags);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        lastError_ = fmt::format("cannot draw in the window: {}", SDL_GetError());
        Close();
        return false;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0)
        LogWarning("PNG loading unavailable: {}", IMG_GetError());
    return true;
}

void Renderer::Close() {
    UnloadAtlases();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    renderer_ = nullptr;
    window_ = nullptr;
    if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    ownsVideo_ = false;
    ClearQueue();
    clip_.reset();
    sdlClip_.reset();
}

bool Renderer::IsOpen() const {
    return renderer_ != nullptr;
}

Texture* Renderer::CreateTexture(int w, int h, const uint32_t* rgba) {
    if (!renderer_ || w <= 0 || h <= 0) return nullptr;
    SDL_Texture* sdl = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!sdl) {
        LogError("cannot create a {}x{} texture: {}", w, h, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(sdl, SDL_BLENDMODE_BLEND);
    if (rgba) {
        SDL_UpdateTexture(sdl, nullptr, rgba, w * 4);
    } else {
        std::vector<uint32_t> clear(static_cast<size_t>(w) * h, 0);
        SDL_UpdateTexture(sdl, nullptr, clear.data(), w * 4);
    }
    return new Texture{sdl, w, h, renderer_};
}

void Renderer::UpdateTexture(Texture* texture, const Rect& region, const uint32_t* rgba) {
    // Queued triangles may use the old pixels: send them first.
    if (texture && Queues(texture)) SendBatch();
    FillUnusedRegion(texture, region, rgba);
}

void Renderer::FillUnusedRegion(Texture* texture, const Rect& region, const uint32_t* rgba) {
    if (!texture || !rgba) return;
    SDL_Rect r{static_cast<int>(region.x), static_cast<int>(region.y), static_cast<int>(region.w),
               static_cast<int>(region.h)};
    SDL_UpdateTexture(texture->sdl, &r, rgba, r.w * 4);
}

void Renderer::DestroyTexture(Texture* texture) {
    if (!texture) return;
    if (Queues(texture)) SendBatch();
    if (texture->sdl && renderer_ && texture->owner == renderer_) SDL_DestroyTexture(texture->sdl);
    delete texture;
}

Vec2 Renderer::TextureSize(const Texture* texture) const {
    return texture ? Vec2{static_cast<float>(texture->w), static_cast<float>(texture->h)} : Vec2{};
}

namespace {
// Kept out of the batch loops, so that the lint's reading of those loops need not follow the clips.
bool SameClip(const std::optional<Rect>& a, const std::optional<Rect>& b) {
    return a == b;
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.XMax() && b.x < a.XMax() && a.y < b.YMax() && b.y < a.YMax();
}
// How far back a submission looks for a batch of its texture; enough for a crowded battle's
// interleaved unit, effect and HUD pages, and it bounds the cost of the search.
constexpr size_t kLookBack = 24;
} // namespace

bool Renderer::Queues(const Texture* texture) const {
    for (const Batch& b : batches_)
        if (b.texture == texture) return true;
    return false;
}

bool Renderer::Covers(const Batch& batch, const Rect& box) const {
    if (!Overlap(batch.bounds, box)) return false;
    for (int p = batch.first; p >= 0; p = pieces_[static_cast<size_t>(p)].next)
        if (Overlap(pieces_[static_cast<size_t>(p)].box, box)) return true;
    return false;
}

Renderer::Batch& Renderer::BatchFor(const Texture* texture, const Rect& box) {
    // The earliest batch it may join, not the latest: a widget's layers (frame, picture, label)
    // then gather with the same layers of its neighbours instead of each pushing the next later.
    Batch* earliest = nullptr;
    const size_t stop = batches_.size() > kLookBack ? batches_.size() - kLookBack : 0;
    for (size_t i = batches_.size(); i > stop; --i) {
        Batch& b = batches_[i - 1];
        if (b.texture == texture && SameClip(b.clip, clip_)) {
            earliest = &b;
            // Whether this batch covers it only matters if an earlier one could take it: a crowd
            // on one page is one long batch, and its pieces need not be looked at again.
            bool earlier = false;
            for (size_t k = i - 1; k > stop && !earlier; --k)
                earlier = batches_[k - 1].texture == texture && SameClip(batches_[k - 1].clip, clip_);
            if (!earlier) break;
        }
        // Something queued here covers this one: it must be drawn after it.
        if (Covers(b, box)) break;
    }
    if (earliest) return *earliest;
    Batch& fresh = batches_.emplace_back();
    fresh.texture = texture;
    fresh.clip = clip_;
    fresh.bounds = box;
    fresh.firstVertex = vertexCount_;
    return fresh;
}

void Renderer::Submit(const Texture* texture, std::span<const Vertex> vertices,
                      std::span<const int> indices) {
    if (!renderer_ || vertices.empty() || indices.empty()) return;
    if (!QuadIndices(indices, vertices.size())) {
        Append(texture, vertices, indices);
        return;
    }
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3}, kApart[6] = {0, 1, 2, 3, 4, 5};
    // Only a level quad may need cutting; what it is cut to is found once it comes.
    Rect view{};
    bool viewKnown = false;
    Vec2 texels = texture ? Vec2{static_cast<float>(texture->w), static_cast<float>(texture->h)} : Vec2{};
    for (size_t k = 0; k < vertices.size(); k += 4) {
        if (!IsLevelQuad(&vertices[k])) {
            Append(texture, vertices.subspan(k, 4), kQuad);
            continue;
        }
        if (!viewKnown) {
            Vec2 window = WindowSize();
            view = Rect{0, 0, window.x, window.y};
            ClipToClip(view);
            viewKnown = true;
        }
        Vertex q[4] = {vertices[k], vertices[k + 1], vertices[k + 2], vertices[k + 3]};
        Cut cut = CutQuad(q, view, texels);
        if (cut == Cut::Quad) {
            Append(texture, q, kQuad);
        } else if (cut == Cut::Triangles) {
            // Triangles that share no corner are not taken for a quad, so not copied whole texels.
            Vertex apart[6] = {q[0], q[1], q[2], q[0], q[2], q[3]};
            Append(texture, apart, kApart);
        }
    }
}

void Renderer::Append(const Texture* texture, std::span<const Vertex> vertices,
                      std::span<const int> indices) {
    float x0 = vertices[0].position.x, x1 = x0, y0 = vertices[0].position.y, y1 = y0;
    for (const Vertex& v : vertices) {
        x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
    }
    Rect box{x0, y0, x1 - x0, y1 - y0};
    // Only what falls inside the clip is drawn, and only that can cover later submissions.
    if (!ClipToClip(box)) return;
    Batch& batch = BatchFor(texture, box);
    float bx0 = std::min(batch.bounds.x, box.x), by0 = std::min(batch.bounds.y, box.y);
    float bx1 = std::max(batch.bounds.XMax(), box.XMax()), by1 = std::max(batch.bounds.YMax(), box.YMax());
    batch.bounds = {bx0, by0, bx1 - bx0, by1 - by0};

    const int m = static_cast<int>(indices.size());
    const size_t vertexEnd = static_cast<size_t>(vertexCount_) + vertices.size();
    const size_t indexEnd = static_cast<size_t>(indexCount_) + indices.size();
    int piece = static_cast<int>(pieces_.size());
    pieces_.push_back({box, indexCount_, m});
    if (batch.last >= 0) {
        Piece& before = pieces_[static_cast<size_t>(batch.last)];
        before.next = piece;
        if (before.indexBegin + before.indexCount != indexCount_) batch.scattered = true;
    } else {
        batch.first = piece;
    }
    batch.last = piece;
    batch.indexCount += m;
    batch.endVertex = static_cast<int>(vertexEnd);

    if (vertexEnd > vertices_.size()) vertices_.resize(std::max(vertices_.size() * 2, vertexEnd));
    if (indexEnd > indices_.size()) indices_.resize(std::max(indices_.size() * 2, indexEnd));
    Queued* out = vertices_.data() + vertexCount_;
    Color from = packedFrom_;
    uint32_t packed = packed_;
    for (const Vertex& v : vertices) {
        if (!(v.color == from)) {
            from = v.color;
            packed = PackColor(from);
        }
        *out++ = {v.position.x, v.position.y, packed, v.uv.x, v.uv.y};
    }
    packedFrom_ = from;
    packed_ = packed;
    const int base = vertexCount_ - batch.firstVertex;
    int* index = indices_.data() + indexCount_;
    for (int i : indices)
        *index++ = i + base;
    vertexCount_ = static_cast<int>(vertexEnd);
    indexCount_ = static_cast<int>(indexEnd);
}

bool Renderer::ClipToClip(Rect& box) const {
    if (!clip_) return true;
    const Rect& clip = *clip_;
    float x0 = std::max(box.x, clip.x), y0 = std::max(box.y, clip.y);
    float x1 = std::min(box.XMax(), clip.XMax()), y1 = std::min(box.YMax(), clip.YMax());
    if (x1 <= x0 || y1 <= y0) return false;
    box = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

void Renderer::SetClip(std::optional<Rect> windowPixels) {
    // Whole pixels, as the SDL renderer clips; clips that round alike share batches.
    if (windowPixels)
        windowPixels = Rect{std::floor(windowPixels->x), std::floor(windowPixels->y),
                            std::ceil(windowPixels->w), std::ceil(windowPixels->h)};
    clip_ = windowPixels;
}

void Renderer::ApplyClip(const std::optional<Rect>& windowPixels) {
    sdlClip_ = windowPixels;
    if (!renderer_) return;
    if (windowPixels) {
        SDL_Rect r{static_cast<int>(windowPixels->x), static_cast<int>(windowPixels->y),
                   static_cast<int>(windowPixels->w), static_cast<int>(windowPixels->h)};
        SDL_RenderSetClipRect(renderer_, &r);
    } else {
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
}

void Renderer::SendBatch() {
    if (renderer_) {
        for (const Batch& b : batches_) {
            if (!SameClip(b.clip, sdlClip_)) ApplyClip(b.clip);
            DrawBatch(b);
        }
        // Whatever draws straight through SDL between sends (the inspector) draws unclipped.
        if (sdlClip_) ApplyClip(std::nullopt);
    }
    ClearQueue();
}

void Renderer::DrawBatch(const Batch& b) {
    const int* indices = indices_.data() + pieces_[static_cast<size_t>(b.first)].indexBegin;
    if (b.scattered) {
        sending_.resize(static_cast<size_t>(b.indexCount));
        int* out = sending_.data();
        for (int p = b.first; p >= 0; p = pieces_[static_cast<size_t>(p)].next) {
            const Piece& piece = pieces_[static_cast<size_t>(p)];
            out = std::copy_n(indices_.data() + piece.indexBegin, piece.indexCount, out);
        }
        indices = sending_.data();
    }
    const Queued* v = vertices_.data() + b.firstVertex;
    SDL_Texture* sdl = b.texture ? b.texture->sdl : nullptr;
    if (SDL_RenderGeometryRaw(renderer_, sdl, &v->x, sizeof(Queued),
                              reinterpret_cast<const SDL_Color*>(&v->color), sizeof(Queued),
                              sdl ? &v->u : nullptr, sizeof(Queued), b.endVertex - b.firstVertex, indices,
                              b.indexCount, sizeof(int)) != 0)
        LogError("drawing failed: {}", SDL_GetError());
    ++drawCalls_;
}

void Renderer::ClearQueue() {
    batches_.clear();
    pieces_.clear();
    vertexCount_ = 0;
    indexCount_ = 0;
}

Vec2 Renderer::WindowSize() const {
    if (!renderer_) return {kCanvasWidth, kCanvasHeight};
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

float Renderer::CanvasScaleFor(Vec2 pixels) {
    float scale = std::min(pixels.x / kMinCanvasWidth, pixels.y / kCanvasHeight);
    return scale > 0 ? scale : 1;
}

float Renderer::CanvasScale() const {
    return CanvasScaleFor(WindowSize());
}

bool Renderer::IsFullscreen() const {
    return window_ &&
           (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void Renderer::SetFullscreen(bool fullscreen) {
    if (!window_ || fullscreen == IsFullscreen()) return;
    if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        LogWarning("cannot switch full screen: {}", SDL_GetError());
}

void Renderer::BeginFrame(Color background) {
    if (!renderer_) return;
    ClearQueue();
    clip_.reset();
    ApplyClip(std::nullopt);
    drawCalls_ = 0;
    SDL_SetRenderDrawColor(renderer_, ChannelByte(background.r), ChannelByte(background.g),
                           ChannelByte(background.b), 255);
    SDL_RenderClear(renderer_);
}

void Renderer::Flush() {
    SendBatch();
}

void Renderer::EndFrame() {
    if (!renderer_) return;
    Flush();
    drawCallsLastFrame_ = drawCalls_;
    if (overlay_) overlay_();
    SDL_RenderPresent(renderer_);
}

std::vector<uint32_t> Renderer::ReadPixels() {
    std::vector<uint32_t> pixels;
    if (!renderer_) return pixels;
    Flush();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    pixels.resize(static_cast<size_t>(w) * h);
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4) != 0) {
        LogError("cannot read the frame back: {}", SDL_GetError());
        pixels.clear();
    }
    return pixels;
}

bool Renderer::SavePng(const std::string& pngPath, int w, int h, const std::vector<uint32_t>& rgba) {
    if (w <= 0 || h <= 0 || rgba.size() < static_cast<size_t>(w) * h) {
        LogError("png {}: no pixels", pngPath);
        return false;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(rgba.data()), w, h, 32,
                                                              w * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        LogError("png {}: {}", pngPath, SDL_GetError());
        return false;
    }
    bool ok = IMG_SavePNG(surface, pngPath.c_str()) == 0;
    if (!ok) LogError("png {}: {}", pngPath, IMG_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

std::vector<uint32_t> Renderer::CaptureFrame() {
    if (!renderer_) return {};
    DrawFrameContents();
    std::vector<uint32_t> pixels = ReadPixels();
    EndFrame();
    return pixels;
}

bool Renderer::Screenshot(const std::string& pngPath) {
    if (!renderer_) {
        LogError("screenshot {}: no window is open", pngPath);
        return false;
    }
    std::vector<uint32_t> pixels = CaptureFrame();
    Vec2 size = WindowSize();
    return SavePng(pngPath, static_cast<int>(size.x), static_cast<int>(size.y), pixels);
}

} // namespace engine::render
