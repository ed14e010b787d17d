#pragma once
/// SettingManager: the settings tab: music and effect volume and mute, the language, and the
/// maker's home page and forum. Volumes and mutes change the sound at once and reach the
/// Settings file when the tab goes away; a language change is written at once.

#include "engine/scene/Component.h"
#include "engine/scene/Type.h"
#include "engine/ui/Slider.h"

#include <vector>

namespace shell {

class SettingManager : public engine::Component {
public:
    static void Describe(engine::Type<SettingManager>& type) {
        type.Child("bgmMuteStatusBtn", &SettingManager::bgmMuteStatusBtn, "page/sound/btnBGM/btnBGMOn");
        type.Child("sfxMuteStatusBtn", &SettingManager::sfxMuteStatusBtn, "page/sound/btnSFX/btnSFXOn");
        type.Child("bgmSlider", &SettingManager::bgmSlider, "page/sound/sliderBGM");
        type.Child("sfxSlider", &SettingManager::sfxSlider, "page/sound/sliderSFX");
        type.Field("langBtns", &SettingManager::langBtns);
        type.Operation("OnToggleMuteBGM", &SettingManager::OnToggleMuteBGM);
        type.Operation("OnToggleMuteSFX", &SettingManager::OnToggleMuteSFX);
        type.Operation("OnChangeBGMVolume", &SettingManager::OnChangeBGMVolume);
        type.Operation("OnChangeSFXVolume", &SettingManager::OnChangeSFXVolume);
        type.Operation("OnEndDragBGMVolume", &SettingManager::OnEndDragBGMVolume);
        type.Operation("OnEndDragSFXVolume", &SettingManager::OnEndDragSFXVolume);
        type.Operation("OnChangeLang", &SettingManager::OnChangeLang);
        type.Operation("TempToggleLangView", &SettingManager::TempToggleLangView);
        type.Operation("OnOpenGameGuide", &SettingManager::OnOpenGameGuide);
        type.Operation("OnOpenSNS", &SettingManager::OnOpenSNS);
    }

    engine::Ref<engine::Object> bgmMuteStatusBtn, sfxMuteStatusBtn;
    engine::Ref<engine::ui::Slider> bgmSlider, sfxSlider;
    /// The "On" markers of the language buttons, by language number; the screen offers the
    /// languages that have texts, so later numbers may have no button.
    std::vector<engine::Ref<engine::Object>> langBtns;

    void Start() override;
    void OnDisable() override;

    void OnToggleMuteBGM();
    void OnToggleMuteSFX();
    void OnChangeBGMVolume(float value);
    void OnChangeSFXVolume(float value);
    void OnEndDragBGMVolume(float value);
    void OnEndDragSFXVolume(float value);
    void OnChangeLang(int langCode);
    void TempToggleLangView();
    void OnOpenGameGuide();
    void OnOpenSNS();

private:
    void ShowLangMarker(int langCode, bool shown);
    bool started_ = false;
};

} // namespace shell
