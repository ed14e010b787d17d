#pragma once
/// CommanderTabManager: the three tabs of the commander upgrade screen (tactics, skill upgrade,
/// skill select). A tab button's child "On" is its selected look and "Text" its label.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"

#include <vector>

namespace upgrades {

class CommanderTabManager : public engine::Component {
public:
    enum class CurrentTab { TacticsUpgrade = 0, SkillUpgrade = 1, SkillSelect = 2, None = 3 };

    static void Describe(engine::Type<CommanderTabManager>& type) {
        type.Field("tabBtns", &CommanderTabManager::tabBtns);
        type.Field("tabScreens", &CommanderTabManager::tabScreens);
        type.Operation("OnTouchTab", &CommanderTabManager::OnTouchTab);
    }

    CurrentTab currentTab = CurrentTab::TacticsUpgrade;
    std::vector<engine::Ref<engine::Object>> tabBtns, tabScreens;

    void Start() override;
    void OnTouchTab(int index);
};

} // namespace upgrades
