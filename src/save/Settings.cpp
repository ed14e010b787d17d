/*
 * Changes the settings and writes them under slot id -1, apart from any single slot. The setters
 * change their own object, but SaveData writes the one in GlobalState::settings, so a change
 * reaches the file only if made there or copied there.
 */
#include "save/Settings.h"

#include "data/GlobalState.h"
#include "save/LocalStorage.h"
#include "save/RecordJson.h"

namespace save {

using data::GlobalState;

void Settings::SetLang(data::LangCodeEnumData value) {
    lang = value;
    SaveData();
}

void Settings::SetSoundData(float volume, bool isFirst) {
    if (isFirst) {
        SoundEffectVolume = SoundBgmVolume = volume;
        SoundEffectMute = SoundBGMMute = false;
    } else if (GlobalState::settings && GlobalState::settings.get() != this) {
        // Reached only when this is a separate record from the global one; volume is not used on
        // this path.
        GlobalState::settings->SoundEffectVolume = SoundEffectVolume;
        GlobalState::settings->SoundBgmVolume = SoundBgmVolume;
        GlobalState::settings->SoundEffectMute = SoundEffectMute;
        GlobalState::settings->SoundBGMMute = SoundBGMMute;
    }
    SaveData();
}

std::string Settings::ToJson() const {
    return json::To(*this).dump();
}

std::shared_ptr<Settings> Settings::FromJson(const std::string& text) {
    LocalStorage::ReadingScope reading;
    auto record = std::make_shared<Settings>();
    json::From(json::ojson::parse(text), *record);
    return record;
}

std::shared_ptr<Settings> Settings::Load() {
    return LocalStorage::LoadRecord(StorageType::Type::Settings, -1, &FromJson);
}

void Settings::SaveData() {
    // Does nothing during a read or before the global settings exist.
    if (LocalStorage::IsReading() || !GlobalState::settings) return;
    LocalStorage::SaveData(GlobalState::settings->ToJson(), StorageType::Type::Settings, -1);
}

} // namespace save
