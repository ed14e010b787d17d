#pragma once
/// The world pass and the frame's drawing. The engine's Draw phase runs DrawFrame: it clears the
/// window, draws the world through every enabled camera (DrawWorld), then each overlay in the
/// order added (the UI's canvases draw there, in window pixels), then shows the frame.

#include <functional>
#include <vector>

namespace engine::render {

class Camera;
class SpriteRenderer;

/// Every active SpriteRenderer seen by each enabled camera, cameras by depth, sprites by z
/// (smaller z in front), blended between fixed steps. Sprites off the view are skipped.
void DrawWorld();
/// The sprites the world pass would draw, back to front, before culling (tests, the inspector).
std::vector<const SpriteRenderer*> DrawOrder();
/// Adds something drawn right after each camera's sprites, before the next camera draws.
void AddAfterCamera(std::function<void(Camera&)> draw);
/// Adds something drawn after the world and before the frame is shown.
void AddOverlay(std::function<void()> draw);
/// BeginFrame, DrawWorld, the overlays; no EndFrame (screenshots read it back before showing).
void DrawFrameContents();
/// The Draw-phase system: DrawFrameContents, then EndFrame.
void DrawFrame();

} // namespace engine::render
