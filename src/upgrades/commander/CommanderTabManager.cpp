/*
 * Keeps one of three tabs open: Start labels the buttons and opens the first, and a touch closes
 * the old tab, records the new index and opens it through the same helper.
 */
#include "upgrades/commander/CommanderTabManager.h"

#include "engine/ui/Text.h"
#include "shell/audio/AudioManager.h"
#include "upgrades/UpgradeText.h"
#include "upgrades/commander/CommanderSkillSelectManager.h"
#include "upgrades/commander/CommanderUpgadeUnitManager.h"

namespace upgrades {

namespace {

// Tolerates lists shorter than the index and empty entries, so a tab may have a button without a
// screen.
void ShowTab(const std::vector<engine::Ref<engine::Object>>& btns,
             const std::vector<engine::Ref<engine::Object>>& screens, int index, bool shown) {
    if (index < static_cast<int>(btns.size()) && btns[index])
        if (auto* on = btns[index]->Find("On")) on->SetActive(shown);
    if (index < static_cast<int>(screens.size()) && screens[index]) screens[index]->SetActive(shown);
}

} // namespace

void CommanderTabManager::Start() {
    currentTab = CurrentTab::TacticsUpgrade;
    const int labels[] = {98, 99, 100};
    for (int i = 0; i < static_cast<int>(tabBtns.size()) && i < 3; ++i) {
        if (!tabBtns[i]) continue;
        for (const char* path : {"Text", "On/Text"})
            if (auto* label = tabBtns[i]->Find(path))
                if (auto* t = label->Get<engine::ui::Text>()) t->SetText(text::Gui(labels[i]));
        ShowTab(tabBtns, tabScreens, i, i == 0);
    }
}

void CommanderTabManager::OnTouchTab(int index) {
    // A touch on the tab that is already open ends here, with no sound and no refresh.
    if (index == static_cast<int>(currentTab)) return;
    if (CommanderUpgadeUnitManager::instance) CommanderUpgadeUnitManager::instance->SetTab(index);
    // The old tab is hidden while currentTab still holds its index; after the assignment below
    // there would be no record of which one to hide.
    ShowTab(tabBtns, tabScreens, static_cast<int>(currentTab), false);
    currentTab = static_cast<CurrentTab>(index);
    ShowTab(tabBtns, tabScreens, index, true);
    if (index == 2 && CommanderSkillSelectManager::instance)
        CommanderSkillSelectManager::instance->SetSkillLv();
    shell::AudioManager::Play(data::SFXKeyEnumData::OK);
}

} // namespace upgrades
