#pragma once
/// CommanderSkillControllerManager: one skill button of the HUD. A press is judged against the
/// mana, the cool-down and the commander's clips, then casts; held skills drain mana until the
/// release, and a release ends only its own skill.

#include "battle/commander/BattleCommanderSkillManager.h"
#include "engine/scene/Component.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"

#include <memory>

namespace battle {

class CommanderSkillControllerManager : public engine::Component {
public:
    static void Describe(engine::Type<CommanderSkillControllerManager>& type);

    int index = -1;
    int skillId = -1;
    data::SkillTypeEnumData type = data::SkillTypeEnumData::None;
    std::shared_ptr<BattleCommanderSkillManager::SkillData> skillData;
    engine::Ref<engine::ui::Image> gageMP, gageCooldown, gageBlink;

    void Start() override;
    void Update() override;
    void SkillBtnDown();
    void SkillBtnUp();
    /// Starts the button's cool-down for a skill fired from outside the button.
    engine::RoutineHandle StartCooling(data::SkillTypeEnumData skillType) {
        return StartRoutine(CoCooling(skillType));
    }

private:
    engine::Routine Init();
    engine::Routine CoCooling(data::SkillTypeEnumData skillType);
    engine::Routine GraduallyDecreaseMana();
    engine::Routine SetGageBlink(float speed);
    engine::RoutineHandle manaDrainRoutine;
};

} // namespace battle
