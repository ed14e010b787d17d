#pragma once
/// SettingAchieveManager: the settings screen's five tabs (settings, achievements, credits, game
/// data, customer service). It switches the tabs and fills the screen's labels again when the
/// language changes. The screen always opens on the settings tab.

#include "engine/scene/Component.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"

#include <array>
#include <string>

namespace shell {

class SettingAchieveManager : public engine::Component {
public:
    enum class CurrentTab {
        Setting = 0,
        Achievement = 1,
        Credits = 2,
        GameData = 3,
        CustomerService = 4,
        None = 5
    };
    static constexpr int kTabCount = 5;

    static void Describe(engine::Type<SettingAchieveManager>& type) {
        type.Child("appVersion", &SettingAchieveManager::appVersion, "AppVersion");
        type.Field("bundleVersion", &SettingAchieveManager::bundleVersion);
        type.Field("tabButtons", &SettingAchieveManager::tabButtons);
        type.Field("tabScreens", &SettingAchieveManager::tabScreens);
        type.Child("txtCreditScrollContent", &SettingAchieveManager::txtCreditScrollContent,
                   "Tab3_credit/page/ScrollZone/Viewport/Content/Text");
        type.Child("achieveModal", &SettingAchieveManager::achieveModal, "/Canvas/ModalGrp/achievePopup");
        type.Child("gamedataWarningModal", &SettingAchieveManager::gamedataWarningModal,
                   "/Canvas/ModalGrp/settingPopup");
        type.Operation("OnTouchTab", &SettingAchieveManager::OnTouchTab);
        type.Operation("SetLocalization", &SettingAchieveManager::SetLocalization);
        type.Operation("CheckVersion", &SettingAchieveManager::CheckVersion);
    }

    static inline engine::Ref<SettingAchieveManager> instance;

    bool isLoaded = false;
    engine::Ref<engine::ui::Text> appVersion;
    std::string bundleVersion = "1";
    CurrentTab currentTab = CurrentTab::None;
    /// Per tab value: its button (whose child "On" marks the shown tab) and its page.
    std::vector<engine::Ref<engine::Object>> tabButtons, tabScreens;
    engine::Ref<engine::ui::Text> txtCreditScrollContent;
    engine::Ref<engine::Object> achieveModal, gamedataWarningModal;

    void Awake() override;
    void Start() override;

    void OnTouchTab(int index);
    /// Fills every label of the screen in the current language, Description rows included.
    void SetLocalization();
    void CheckVersion() {}

private:
    void ShowTab(int index, bool shown);
};

} // namespace shell
