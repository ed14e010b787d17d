#pragma once
/// Registration of the widget components, their scene elements and layout attributes, and of the
/// UI's systems in the frame loop: pointer events in the Input phase, the layout before drawing,
/// the canvases drawn over the world.

namespace engine {

void RegisterUiComponents();

} // namespace engine
