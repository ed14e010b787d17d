#pragma once
/// CanvasDrawer: draws every canvas over the world, bottom canvas first, each tree in sibling
/// order (a later sibling on top), clipping below rect masks and sinking a pressed widget's
/// contents. A canvas in camera mode draws with its camera, right after that camera's world
/// sprites, so a camera of greater depth draws over it; the others draw over the whole world.

namespace engine::render {
class Camera;
}

namespace engine::ui {

class CanvasDrawer {
public:
    static void DrawAll();
    static void DrawForCamera(const render::Camera& camera);
};

} // namespace engine::ui
