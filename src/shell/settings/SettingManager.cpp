/*
 * Three places hold the sound state: the settings record, the audio manager's live values and the
 * widgets on screen. Start copies the record to the widgets and the music's mute; the handlers
 * then carry each change the other way. Volume handlers come in pairs: the change handler drives
 * only the live sound, and the end-of-drag handler stores the value in the record. Without an
 * audio manager the record still follows mutes and finished drags.
 */
#include "shell/settings/SettingManager.h"

#include "data/GlobalState.h"
#include "engine/ui/Text.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Slider.h"
#include "platform/Services.h"
#include "save/Settings.h"
#include "shell/OpenLink.h"
#include "shell/audio/AudioManager.h"
#include "shell/settings/SettingAchieveManager.h"

namespace shell {

using data::GlobalState;

namespace {

// Creates the shared record on first use, so the handlers can work on it even when nothing has
// loaded settings yet.
save::Settings& Record() {
    if (!GlobalState::settings) GlobalState::settings = std::make_shared<save::Settings>();
    return *GlobalState::settings;
}

void PlayOk() {
    AudioManager::Play(data::SFXKeyEnumData::OK);
}

} // namespace

void SettingManager::Start() {
    auto& settings = Record();
    // The buttons mark sound as on, so each shows the opposite of its stored mute flag.
    bgmMuteStatusBtn->SetActive(!settings.SoundBGMMute);
    sfxMuteStatusBtn->SetActive(!settings.SoundEffectMute);
    // Set quietly: the sliders' own handlers would write the same values back.
    bgmSlider->SetValue(settings.SoundBgmVolume, false);
    sfxSlider->SetValue(settings.SoundEffectVolume, false);
    if (auto* audio = AudioManager::instance.Get(); audio && audio->bgmAudio)
        audio->bgmAudio->SetMute(settings.SoundBGMMute);
    // Clear every marker first, since the scene may start with several of them shown.
    for (int i = 0; i < static_cast<int>(langBtns.size()); ++i)
        ShowLangMarker(i, false);
    ShowLangMarker(static_cast<int>(settings.Lang()), true);
    started_ = true;
}

void SettingManager::OnDisable() {
    // Being disabled before Start has run saves nothing.
    if (started_) save::Settings::SaveData();
}

void SettingManager::ShowLangMarker(int langCode, bool shown) {
    // A language number without a button is ignored, so the stored language may simply have no
    // marker.
    if (langCode < 0 || langCode >= static_cast<int>(langBtns.size()) || !langBtns[langCode]) return;
    langBtns[langCode]->SetActive(shown);
}

void SettingManager::OnToggleMuteBGM() {
    PlayOk();
    auto* audio = AudioManager::instance.Get();
    // The live flag decides when there is an audio manager, and the stored one only when there is
    // none. Both get the new value, so they agree after a toggle.
    bool muted = !(audio ? audio->currentVolume.mute.isBg : Record().SoundBGMMute);
    Record().SoundBGMMute = muted;
    if (audio) {
        audio->currentVolume.mute.isBg = muted;
        if (audio->bgmAudio) audio->bgmAudio->SetMute(muted);
    }
    bgmMuteStatusBtn->SetActive(!muted);
}

void SettingManager::OnToggleMuteSFX() {
    PlayOk(); // before the change, so the click follows the old state
    auto* audio = AudioManager::instance.Get();
    bool muted = !(audio ? audio->currentVolume.mute.isSfx : Record().SoundEffectMute);
    Record().SoundEffectMute = muted;
    if (audio) {
        audio->currentVolume.mute.isSfx = muted;
        audio->OnSFXSoundMute();
    }
    sfxMuteStatusBtn->SetActive(!muted);
}

void SettingManager::OnChangeBGMVolume(float value) {
    if (auto* audio = AudioManager::instance.Get()) audio->BGMSoundVolumeChange(value);
}

void SettingManager::OnChangeSFXVolume(float value) {
    if (auto* audio = AudioManager::instance.Get()) audio->SFXSoundVolumeChange(value);
}

// Writes memory only; the file follows in OnDisable.
void SettingManager::OnEndDragBGMVolume(float value) {
    Record().SoundBgmVolume = value;
}

void SettingManager::OnEndDragSFXVolume(float value) {
    Record().SoundEffectVolume = value;
}

void SettingManager::OnChangeLang(int langCode) {
    auto& settings = Record();
    // The old marker goes first: picking the current language again hides and reshows the same
    // marker, while the reverse order would leave it hidden. It also has to be read before SetLang
    // replaces the language.
    ShowLangMarker(static_cast<int>(settings.Lang()), false);
    ShowLangMarker(langCode, true);
    settings.SetLang(static_cast<data::LangCodeEnumData>(langCode));
    // The labels are refreshed only after the new language is set, or they would be filled in the
    // old one.
    if (SettingAchieveManager::instance) SettingAchieveManager::instance->SetLocalization();
    PlayOk();
}

// Any language other than EN switches to EN, and EN switches to KR.
void SettingManager::TempToggleLangView() {
    OnChangeLang(Record().Lang() != data::LangCodeEnumData::EN
                     ? static_cast<int>(data::LangCodeEnumData::EN)
                     : static_cast<int>(data::LangCodeEnumData::KR));
}

void SettingManager::OnOpenGameGuide() {
    PlayOk();
    OpenLink(platform::Services::Get().Settings().homeUrl);
}

void SettingManager::OnOpenSNS() {
    PlayOk();
    OpenLink(platform::Services::Get().Settings().forumUrl);
}

} // namespace shell
