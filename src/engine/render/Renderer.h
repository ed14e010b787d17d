#pragma once
/// Renderer: the window and everything drawn into it. Drawing is in window pixels, so the picture
/// stays sharp at any size; the canvas (1280x720 reference, grown to the window's shape) and the
/// world cameras are mapped onto those pixels by their users.
///
/// Submissions are batched: consecutive submissions with the same texture and clip become one
/// draw call, in submission order. A frame is BeginFrame, the world pass, the overlays (the UI's
/// canvases), EndFrame; the engine's Draw phase runs that (see WorldPass.h).

#include "engine/core/Math.h"
#include "engine/render/Atlas.h"
#include "engine/render/Sprite.h"
#include "engine/render/Vertex.h"
#include "engine/render/WindowOptions.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Window;

namespace engine::render {

struct Texture;

class Renderer {
public:
    static constexpr float kCanvasWidth = 1280, kCanvasHeight = 720;

    static Renderer& Get();

    /// Opens the window and its renderer; false, with the reason in LastError(), when impossible.
    bool Open(const WindowOptions& options);
    void Close();
    bool IsOpen() const;
    const std::string& LastError() const { return lastError_; }

    /// A texture from `w` x `h` pixels of straight (not premultiplied) RGBA: each uint32 holds the
    /// bytes r, g, b, a in memory order (0xAABBGGRR read as a number on this little-endian
    /// machine). `rgba` may be null for a transparent texture. nullptr when the renderer is closed.
    Texture* CreateTexture(int w, int h, const uint32_t* rgba);
    /// Replaces `region` (pixels, x and y from the top-left) with region.w x region.h pixels.
    void UpdateTexture(Texture* texture, const Rect& region, const uint32_t* rgba);
    void DestroyTexture(Texture* texture);
    Vec2 TextureSize(const Texture* texture) const;

    /// Queues triangles; `texture` null draws plain colour. Indices refer to `vertices`.
    void Submit(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices);
    /// Clips later submissions to a window-pixel rectangle (x, y from the top-left); nullopt: none.
    void SetClip(std::optional<Rect> windowPixels);

    Vec2 WindowSize() const;   // pixels
    float CanvasScale() const; // window pixels per canvas unit: min(w/1280, h/720)
    bool IsFullscreen() const;
    void SetFullscreen(bool fullscreen);

    /// Clears the window to `background` and starts queueing.
    void BeginFrame(Color background = Color::FromBytes(0x1e, 0x1b, 0x2e));
    /// Sends what is queued and shows the frame.
    void EndFrame();
    /// Sends what is queued, without showing it.
    void Flush();
    /// Draws the current frame again (world and overlays) and saves it as PNG; false with an
    /// error logged when that fails.
    bool Screenshot(const std::string& pngPath);
    /// Draws the current frame again and reads it back (rows from the top); empty without a
    /// window.
    std::vector<uint32_t> CaptureFrame();
    /// The frame as drawn so far, read back as RGBA (row by row from the top); for tests.
    std::vector<uint32_t> ReadPixels();
    /// Saves `w` x `h` RGBA pixels (rows from the top, as ReadPixels gives them) as PNG; false with
    /// an error logged when that fails.
    static bool SavePng(const std::string& pngPath, int w, int h, const std::vector<uint32_t>& rgba);

    /// Draw calls sent during the last frame (batches), for tests and benchmarks.
    int DrawCallsLastFrame() const { return drawCallsLastFrame_; }

    /// Something drawn over everything else just before the frame is shown (the developer
    /// inspector); it draws straight through the SDL renderer.
    void SetOverlay(std::function<void()> overlay) { overlay_ = std::move(overlay); }

    SDL_Window* Window() const { return window_; }
    SDL_Renderer* Sdl() const { return renderer_; }

private:
    void Append(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices);
    void SendBatch();
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::string lastError_;
    bool ownsVideo_ = false;
    const Texture* batchTexture_ = nullptr;
    std::optional<Rect> clip_;
    std::vector<float> xy_;
    std::vector<uint32_t> colors_; // SDL_Color bytes
    std::vector<float> uv_;
    std::vector<int> indices_;
    int drawCalls_ = 0, drawCallsLastFrame_ = 0;
    std::function<void()> overlay_;
};

} // namespace engine::render
