/*
 * Renders ImGui's draw data with SDL_RenderGeometryRaw. Init uploads the font atlas and keeps the
 * renderer, each frame then turns the draw commands into clipped triangle batches, and shutdown
 * releases the texture. Init needs a current ImGui context, and so does shutdown, which therefore
 * has to run before that context is destroyed.
 */
#include "devapp/ImGuiDraw.h"

#include <SDL.h>
#include <imgui.h>

namespace devapp {

namespace {
// Borrowed from the caller and never destroyed here, unlike the font texture. While it is null,
// ImGuiDrawFrame does nothing.
SDL_Renderer* gRenderer = nullptr;
SDL_Texture* gFont = nullptr;
} // namespace

bool ImGuiDrawInit(SDL_Renderer* renderer) {
    gRenderer = renderer;
    ImGuiIO& io = ImGui::GetIO();
    io.BackendRendererName = "kestrava-sdl-geometry";
    // Lets ImGui put more vertices in one list than a 16-bit index can reach, which is why drawing
    // must apply each command's VtxOffset.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    gFont = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!gFont) return false;
    SDL_UpdateTexture(gFont, nullptr, pixels, w * 4);
    SDL_SetTextureBlendMode(gFont, SDL_BLENDMODE_BLEND);
    // Draw commands hand this id back through GetTexID, where it is cast to SDL_Texture again.
    io.Fonts->SetTexID(static_cast<ImTextureID>(gFont));
    return true;
}

void ImGuiDrawFrame(ImDrawData* data) {
    if (!gRenderer || !data || data->CmdListsCount == 0) return;
    // Window points to drawing pixels, for high-density screens.
    float sx = data->FramebufferScale.x, sy = data->FramebufferScale.y;
    SDL_Rect oldClip;
    SDL_bool hadClip = SDL_RenderIsClipEnabled(gRenderer);
    SDL_RenderGetClipRect(gRenderer, &oldClip);
    ImVec2 origin = data->DisplayPos;
    for (int n = 0; n < data->CmdListsCount; ++n) {
        const ImDrawList* list = data->CmdLists[n];
        const ImDrawVert* vertices = list->VtxBuffer.Data;
        const ImDrawIdx* indices = list->IdxBuffer.Data;
        for (const ImDrawCmd& cmd : list->CmdBuffer) {
            if (cmd.UserCallback) {
                // ImDrawCallback_ResetRenderState is a marker value and not a real function, so
                // calling it would crash.
                if (cmd.UserCallback != ImDrawCallback_ResetRenderState) cmd.UserCallback(list, &cmd);
                continue;
            }
            // ClipRect holds two corners, while SDL_Rect wants a corner and a size. With scale 1
            // and origin 0, corners (10, 20) and (110, 70) give a 100 by 50 rectangle at (10, 20).
            SDL_Rect clip{static_cast<int>((cmd.ClipRect.x - origin.x) * sx),
                          static_cast<int>((cmd.ClipRect.y - origin.y) * sy),
                          static_cast<int>((cmd.ClipRect.z - cmd.ClipRect.x) * sx),
                          static_cast<int>((cmd.ClipRect.w - cmd.ClipRect.y) * sy)};
            if (clip.w <= 0 || clip.h <= 0) continue;
            SDL_RenderSetClipRect(gRenderer, &clip);
            // The command's indices count from this vertex, so the vertex count passed below is
            // only what remains after the offset.
            const ImDrawVert* v = vertices + cmd.VtxOffset;
            // The vertex positions are scaled by the renderer's own scale, so points are kept as they are.
            SDL_RenderGeometryRaw(
                gRenderer, static_cast<SDL_Texture*>(cmd.GetTexID()), reinterpret_cast<const float*>(&v->pos),
                sizeof(ImDrawVert), reinterpret_cast<const SDL_Color*>(&v->col), sizeof(ImDrawVert),
                reinterpret_cast<const float*>(&v->uv), sizeof(ImDrawVert),
                list->VtxBuffer.Size - static_cast<int>(cmd.VtxOffset), indices + cmd.IdxOffset,
                static_cast<int>(cmd.ElemCount), sizeof(ImDrawIdx));
        }
    }
    // Gives the game its own clipping back; a null rectangle turns clipping off.
    SDL_RenderSetClipRect(gRenderer, hadClip ? &oldClip : nullptr);
}

void ImGuiDrawShutdown() {
    if (gFont) SDL_DestroyTexture(gFont);
    gFont = nullptr;
    gRenderer = nullptr;
    ImGui::GetIO().Fonts->SetTexID(nullptr);
}

} // namespace devapp
