#pragma once
/// CanvasDrawer: draws every canvas over the world, bottom canvas first, each tree in sibling
/// order (a later sibling on top), clipping below rect masks and sinking a pressed widget's
/// contents.

namespace engine::ui {

class CanvasDrawer {
public:
    static void DrawAll();
};

} // namespace engine::ui
