#pragma once
/// TutorialPointer: the part of a tutorial step that points at a control of the screen below.
/// Every frame it finds the control's rect on screen and lays over it a ring, an arrow, a touch
/// area that answers for the control, a dim frame with a hole around it, and the step's speech
/// bubble beside it, so the pointer sits on its control at any window shape.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Type.h"

#include <optional>
#include <string>

namespace engine {
class Object;
}

namespace tutorial {

class TutorialPointer : public engine::Component {
public:
    static void Describe(engine::Type<TutorialPointer>& type);

    /// The control pointed at: a scene object's name or path ("btn06", "SkillSlotBox/Slot2").
    std::string target;
    /// The screen the control lives on; the asset check finds the control there.
    std::string scene;
    /// Grows the ring and the touch area around the control, in canvas units.
    float margin = 8;
    /// Where the bubble goes: "auto" (above or below the control), or "keep" (as laid out).
    std::string bubble = "auto";

    void LateUpdate() override;

    /// The control's rect in this overlay's canvas units, or none while it is not shown.
    std::optional<engine::Rect> TargetRect() const;
    /// The control named by a path whose first part is found anywhere among the shown objects
    /// and whose last part may lie deeper than the path says.
    static engine::Object* FindTarget(const std::string& path);
    /// Where a bubble of the given size goes beside a control so that it covers neither the
    /// control nor the arrow and stays on a canvas of the given size; `below` is what hangs
    /// under the bubble (its hold button) and needs room too.
    static engine::Rect BubbleRect(const engine::Rect& target, engine::Vec2 bubble, engine::Vec2 canvas,
                                   float below = 0);
    /// Maps an object's laid-out rect from its canvas into another canvas' units.
    static std::optional<engine::Rect> RectIn(const engine::Object& object,
                                              const engine::Object& canvasOwner);

private:
    void Place(const char* child, const engine::Rect& r);
    void PlaceTimer();
    float time_ = 0;
};

} // namespace tutorial
