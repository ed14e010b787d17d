#pragma once
/// WindowOptions: how the renderer opens its window.

#include <string>

namespace engine::render {

struct WindowOptions {
    std::string title = "Kestrava";
    int width = 1280, height = 720; // window pixels
    bool fullscreen = false;
    /// No window on screen: the offscreen video driver when no display is set, a hidden window
    /// otherwise. Drawing and screenshots work the same.
    bool hidden = false;
    bool vsync = false;
};

} // namespace engine::render
