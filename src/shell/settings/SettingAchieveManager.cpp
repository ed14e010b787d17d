/*
 * Awake hides every tab, and Start then opens the settings tab through the same OnTouchTab that
 * later touches use. currentTab names the one shown tab, so a switch has to hide only that one.
 * isLoaded separates the opening switch from the player's own.
 */
#include "shell/settings/SettingAchieveManager.h"

#include "engine/scene/StaticInstance.h"
#include "engine/ui/Text.h"
#include "platform/Platform.h"
#include "shell/audio/AudioManager.h"

#include <fmt/format.h>

namespace shell {

void SettingAchieveManager::Awake() {
    engine::ClaimInstance(instance, this);
    // ShowTab indexes both lists without a check, so a wrong count stops the screen here.
    if (static_cast<int>(tabButtons.size()) != kTabCount || static_cast<int>(tabScreens.size()) != kTabCount)
        throw engine::Error(
            fmt::format("{}: the screen needs {} tab buttons and pages", object().Path(), kTabCount));
    for (int i = 0; i < kTabCount; ++i)
        ShowTab(i, false);
}

void SettingAchieveManager::Start() {
    appVersion->SetText(fmt::format("v{} ({})", platform::AppVersion(), bundleVersion));
    currentTab = CurrentTab::None;
    OnTouchTab(static_cast<int>(CurrentTab::Setting));
    SetLocalization();
    // Set last, so the opening switch above plays no click.
    isLoaded = true;
}

void SettingAchieveManager::ShowTab(int index, bool shown) {
    if (auto* on = tabButtons[index]->Find("On")) on->SetActive(shown);
    tabScreens[index]->SetActive(shown);
}

void SettingAchieveManager::OnTouchTab(int index) {
    if (index < 0 || index >= kTabCount) return;
    if (currentTab != CurrentTab::None) {
        // Touching the shown tab again changes nothing and makes no sound.
        if (static_cast<int>(currentTab) == index) return;
        ShowTab(static_cast<int>(currentTab), false);
    }
    currentTab = static_cast<CurrentTab>(index);
    ShowTab(index, true);
    if (isLoaded) AudioManager::Play(data::SFXKeyEnumData::OK);
}

void SettingAchieveManager::SetLocalization() {
    // The labels name their rows as text keys of every sheet, so one refresh fills them all.
    engine::ui::RefreshTexts();
}

} // namespace shell
