#pragma once
/// SubMissionControllerManager: the briefing panel shown before the fight. It lists the stage's
/// side goals; a tap closes it, and the end of its closing clip starts the fight.

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"

#include <array>
#include <string>

namespace battle {

class SubMissionControllerManager : public engine::Component {
public:
    static void Describe(engine::Type<SubMissionControllerManager>& type);

    engine::Ref<engine::Animator> anim;
    std::string animParamName = "isOpen";
    std::array<engine::Ref<engine::ui::Text>, 3> missions;

    void Start() override { Init(); }

    void Init();
    void SetSubMissions();
    void OnTouch();
    void OnHide();
    void OnShow();
};

} // namespace battle
