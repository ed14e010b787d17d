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
    xy_.clear();
    colors_.clear();
    uv_.clear();
    indices_.clear();
    batchTexture_ = nullptr;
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
    if (!texture || !rgba) return;
    // Queued triangles may use the old pixels: send them first.
    if (batchTexture_ == texture) SendBatch();
    SDL_Rect r{static_cast<int>(region.x), static_cast<int>(region.y), static_cast<int>(region.w),
               static_cast<int>(region.h)};
    SDL_UpdateTexture(texture->sdl, &r, rgba, r.w * 4);
}

void Renderer::DestroyTexture(Texture* texture) {
    if (!texture) return;
    if (batchTexture_ == texture) SendBatch();
    if (texture->sdl && renderer_ && texture->owner == renderer_) SDL_DestroyTexture(texture->sdl);
    delete texture;
}

Vec2 Renderer::TextureSize(const Texture* texture) const {
    return texture ? Vec2{static_cast<float>(texture->w), static_cast<float>(texture->h)} : Vec2{};
}

void Renderer::Submit(const Texture* texture, std::span<const Vertex> vertices,
                      std::span<const int> indices) {
    if (!renderer_ || vertices.empty() || indices.empty()) return;
    if (texture != batchTexture_) {
        SendBatch();
        batchTexture_ = texture;
    }
    int base = static_cast<int>(xy_.size() / 2);
    size_t n = vertices.size();
    size_t xy0 = xy_.size(), c0 = colors_.size();
    xy_.resize(xy0 + 2 * n);
    uv_.resize(xy0 + 2 * n);
    colors_.resize(c0 + n);
    float* xy = xy_.data() + xy0;
    float* uv = uv_.data() + xy0;
    uint32_t* col = colors_.data() + c0;
    uint32_t lastPacked = 0;
    Color last{-1, -1, -1, -1};
    for (size_t i = 0; i < n; ++i) {
        const Vertex& v = vertices[i];
        xy[2 * i] = v.position.x;
        xy[2 * i + 1] = v.position.y;
        uv[2 * i] = v.uv.x;
        uv[2 * i + 1] = v.uv.y;
        if (!(v.color == last)) {
            last = v.color;
            lastPacked = PackColor(v.color);
        }
        col[i] = lastPacked;
    }
    size_t i0 = indices_.size();
    indices_.resize(i0 + indices.size());
    int* out = indices_.data() + i0;
    for (size_t i = 0; i < indices.size(); ++i)
        out[i] = indices[i] + base;
}

void Renderer::SetClip(std::optional<Rect> windowPixels) {
    if (clip_ == windowPixels) return;
    SendBatch();
    clip_ = windowPixels;
    if (!renderer_) return;
    if (clip_) {
        SDL_Rect r{static_cast<int>(std::floor(clip_->x)), static_cast<int>(std::floor(clip_->y)),
                   static_cast<int>(std::ceil(clip_->w)), static_cast<int>(std::ceil(clip_->h))};
        SDL_RenderSetClipRect(renderer_, &r);
    } else {
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
}

void Renderer::SendBatch() {
    if (!renderer_ || indices_.empty()) {
        xy_.clear();
        uv_.clear();
        colors_.clear();
        indices_.clear();
        return;
    }
    SDL_Texture* sdl = batchTexture_ ? batchTexture_->sdl : nullptr;
    int n = static_cast<int>(colors_.size());
    if (SDL_RenderGeometryRaw(renderer_, sdl, xy_.data(), 2 * sizeof(float),
                              reinterpret_cast<const SDL_Color*>(colors_.data()), sizeof(uint32_t),
                              sdl ? uv_.data() : nullptr, 2 * sizeof(float), n, indices_.data(),
                              static_cast<int>(indices_.size()), sizeof(int)) != 0)
        LogError("drawing failed: {}", SDL_GetError());
    ++drawCalls_;
    xy_.clear();
    uv_.clear();
    colors_.clear();
    indices_.clear();
}

Vec2 Renderer::WindowSize() const {
    if (!renderer_) return {kCanvasWidth, kCanvasHeight};
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

float Renderer::CanvasScale() const {
    Vec2 size = WindowSize();
    return std::min(size.x / kCanvasWidth, size.y / kCanvasHeight);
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
    xy_.clear();
    uv_.clear();
    colors_.clear();
    indices_.clear();
    batchTexture_ = nullptr;
    clip_.reset();
    SDL_RenderSetClipRect(renderer_, nullptr);
    drawCalls_ = 0;
    SDL_SetRenderDrawColor(renderer_, ChannelByte(background.r), ChannelByte(background.g),
                           ChannelByte(background.b), 255);
    SDL_RenderClear(renderer_);
}

void Renderer::Flush() {
    SendBatch();
    batchTexture_ = nullptr;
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
