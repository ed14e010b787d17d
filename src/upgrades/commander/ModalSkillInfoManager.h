#pragma once
/// ModalSkillInfoManager: the card of one commander skill: its picture, what it does, the attack
/// and training figures the skill tab shows right now, and the special and support abilities
/// that ride along with it. A scene object of the commander screen, shown and hidden by the tab.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

#include <vector>

namespace upgrades {

class ModalSkillInfoManager : public engine::Component {
public:
    // clang-format off
    enum class TextType {
        None = 0,
        Description = 1,
        AttackName = 2,
        AttackValue = 3,
        TrainName = 4,
        TrainValue = 5,
        SpecialAbilityTitle = 6,
        SpecialAbilityDescription = 7,
        SupportAbilityTitle = 8,
        SupportAbilityDescription = 9,
    };
    // clang-format on

    struct SkillInfoText {
        TextType type = TextType::None;
        engine::Ref<engine::ui::Text> infoText;
    };

    static void Describe(engine::Type<ModalSkillInfoManager>& type);

    engine::Ref<engine::ui::Text> titleText, txtBtnOk;
    engine::Ref<engine::ui::Image> imageObj, debuffImage, extraImage;
    engine::Ref<engine::ui::ScrollView> scroll;
    /// Filled from the children of "Texts" holders, each named after the text kind it shows.
    std::vector<SkillInfoText> skillInfoTexts;
    engine::Ref<engine::Object> textHolder;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetSKillInfo(int id);
    void OnCloseModal();
};

} // namespace upgrades
