#pragma once
/// Registration of the drawing components (Camera, SpriteRenderer, SortingGroup) and their scene
/// elements, and of the drawing and window systems in the frame loop.

namespace engine {

void RegisterRenderComponents();
/// Joins the frame loop: the Draw phase draws the world then the overlays; F11 toggles full screen.
/// Safe to call more than once.
void AddRenderSystems();

} // namespace engine
