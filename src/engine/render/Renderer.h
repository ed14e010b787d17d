#pragma once
/// Renderer: the window and everything drawn into it. Drawing is in window pixels, so the picture
/// stays sharp at any size; the canvas (1280x720 reference, grown to the window's shape) and the
/// world cameras are mapped onto those pixels by their users.
///
/// Submissions are batched by texture and clip: a submission joins the latest queued batch of its
/// texture and clip when nothing queued after that batch covers any of its pixels, so the picture
/// is the same as drawing everything in submission order, in far fewer draw calls. Changing the
/// clip sends nothing; each batch is drawn under its own. A frame is
/// BeginFrame, the world pass, the overlays (the UI's canvases), EndFrame; the engine's Draw phase
/// runs that (see WorldPass.h).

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
    /// The narrowest canvas a window gets (a 4:3 window at the full reference height).
    static constexpr float kMinCanvasWidth = 960;

    /// Window pixels per canvas unit for an area of `pixels`: the canvas keeps the reference's 720
    /// lines at every shape, so that a text or a button is as tall at 4:3 and 21:9 as at 16:9; it
    /// grows or narrows sideways, and only a window narrower than 4:3 shrinks it.
    static float CanvasScaleFor(Vec2 pixels);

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
    /// The same for a region that nothing drawn this frame reads (fresh room on a page that fills
    /// as it goes): what is queued stays queued.
    void FillUnusedRegion(Texture* texture, const Rect& region, const uint32_t* rgba);
    void DestroyTexture(Texture* texture);
    Vec2 TextureSize(const Texture* texture) const;

    /// Queues triangles; `texture` null draws plain colour. Indices refer to `vertices`.
    void Submit(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices);
    /// Clips later submissions to a window-pixel rectangle (x, y from the top-left); nullopt: none.
    void SetClip(std::optional<Rect> windowPixels);

    Vec2 WindowSize() const;   // pixels
    float CanvasScale() const; // window pixels per canvas unit, CanvasScaleFor(WindowSize())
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
    /// One draw call to be: its submissions are a chain through `pieces_`. Its indices count from
    /// its own first vertex, so a call hands SDL only the vertices from there on.
    struct Batch {
        const Texture* texture = nullptr;
        std::optional<Rect> clip;
        Rect bounds;
        int first = -1, last = -1; // pieces
        int indexCount = 0;
        int firstVertex = 0, endVertex = 0;
        bool scattered = false; // its pieces' indices are not one run in `indices_`
    };
    /// One submission: where it draws (inside its clip, to tell what a later one covers) and its
    /// indices in `indices_`.
    struct Piece {
        Rect box;
        int indexBegin = 0, indexCount = 0;
        int next = -1; // the batch's next piece
    };
    /// A vertex as SDL reads it: position, colour bytes and texture coordinates side by side.
    struct Queued {
        float x, y;
        uint32_t color;
        float u, v;
    };
    /// The queued batch a submission of `texture` under the current clip covering `box` may join
    /// without changing the picture; a new one at the end when none may.
    Batch& BatchFor(const Texture* texture, const Rect& box);
    bool Covers(const Batch& batch, const Rect& box) const;
    bool Queues(const Texture* texture) const;
    /// Queues triangles as they are, after Submit's cut of quads larger than the window.
    void Append(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices);
    /// Cuts `box` to the clip in force; false when nothing of it is left (always true unclipped).
    bool ClipToClip(Rect& box) const;
    /// Hands SDL one batch's vertices and indices (gathered first when its pieces lie apart).
    void DrawBatch(const Batch& b);
    void SendBatch();
    void ClearQueue();
    void ApplyClip(const std::optional<Rect>& windowPixels);
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::string lastError_;
    bool ownsVideo_ = false;
    std::optional<Rect> clip_;    // for the next submissions
    std::optional<Rect> sdlClip_; // what the SDL renderer clips to now
    // What is queued, kept with its storage from frame to frame: the vertices of every batch in
    // one store, each batch's indices in another, and the indices of a scattered batch gathered
    // at sending. The stores only grow; the counts say how much of them is queued.
    std::vector<Batch> batches_;
    std::vector<Piece> pieces_;
    std::vector<Queued> vertices_;
    std::vector<int> indices_, sending_;
    int vertexCount_ = 0, indexCount_ = 0;
    // The colour last packed, since a run of submissions mostly shares one.
    Color packedFrom_{-1, -1, -1, -1};
    uint32_t packed_ = 0;
    int drawCalls_ = 0, drawCallsLastFrame_ = 0;
    std::function<void()> overlay_;
};

} // namespace engine::render
