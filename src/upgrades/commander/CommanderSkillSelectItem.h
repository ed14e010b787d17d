#pragma once
/// CommanderSkillSelectItem: one skill box of the skill-select tab, added to each box when the
/// tab starts. It lights while a slot waits for a skill, and stays lit while its skill is equipped.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include "data/Enums.h"

namespace upgrades {

class CommanderSkillSelectItem : public engine::Component {
public:
    static void Describe(engine::Type<CommanderSkillSelectItem>&) {}

    int id = -1;
    bool hasSkill = true;
    bool selected = false;
    engine::Ref<engine::Object> boxOn;
    engine::Ref<engine::ui::Slider> tacticsSlider, skillSlider;
    engine::Ref<engine::ui::Text> manaText;
    data::SkillTypeEnumData skillType = data::SkillTypeEnumData::None;

    void OnLight();
    void OffLight(int skillId);
};

} // namespace upgrades
