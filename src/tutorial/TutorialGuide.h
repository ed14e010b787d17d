#pragma once
/// TutorialGuide: the drawn guide who speaks the tutorial's lines. It shows the pose a step asks
/// for (talking, pointing, cheering), breathes and blinks in real time, so it moves on paused
/// screens too.

#include "engine/scene/Component.h"
#include "engine/scene/Type.h"

#include <string>

namespace tutorial {

class TutorialGuide : public engine::Component {
public:
    static void Describe(engine::Type<TutorialGuide>& type);

    /// "talk", "point" or "cheer": the drawing of that name under the guide's folder.
    std::string pose = "talk";

    void OnEnable() override;
    void Update() override;

private:
    float time_ = 0;
};

} // namespace tutorial
