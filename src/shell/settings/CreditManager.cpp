/*
 * Start launches a routine that waits for the settings screen and takes the credits text from it;
 * until then Update returns early. From then on each frame either moves the text up or puts it
 * back at its start.
 */
#include "shell/settings/CreditManager.h"

#include "engine/ui/Text.h"
#include "shell/settings/SettingAchieveManager.h"

namespace shell {

void CreditManager::Start() {
    StartRoutine(CoWaitForScreen());
}

engine::Routine CreditManager::CoWaitForScreen() {
    co_await engine::Until([] { return static_cast<bool>(SettingAchieveManager::instance); });
    auto& text = SettingAchieveManager::instance->txtCreditScrollContent;
    if (!text) co_return;
    textRef_ = &text->object();
    Init();
}

// A text 900 units high starts at -900 and is put back on reaching 900, so one pass takes 1800
// frames.
void CreditManager::Init() {
    if (!textRef_) return;
    auto& tr = textRef_->transform;
    txtHeight = tr.sizeDelta.y;
    txtPosY = -txtHeight;
    tr.SetAnchoredPosition({0, -txtHeight});
}

void CreditManager::Update() {
    auto* screen = SettingAchieveManager::instance.Get();
    if (!screen || !textRef_) return;
    if (screen->currentTab == SettingAchieveManager::CurrentTab::Credits) {
        isFocused = true;
        txtPosY += 1;
        textRef_->transform.SetAnchoredPosition({0, txtPosY});
        if (textRef_->transform.anchoredPosition.y >= txtHeight) Init();
    } else {
        isFocused = false;
        Init();
    }
}

} // namespace shell
