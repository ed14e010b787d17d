#pragma once
/// ImGuiDraw: draws the inspector's widgets through the game's own SDL renderer (its font atlas as
/// one texture, each command list as clipped triangles).

struct ImDrawData;
struct SDL_Renderer;

namespace devapp {

bool ImGuiDrawInit(SDL_Renderer* renderer);
void ImGuiDrawFrame(ImDrawData* data);
void ImGuiDrawShutdown();

} // namespace devapp
