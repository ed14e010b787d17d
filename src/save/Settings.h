#pragma once
/// Settings: sound volumes and mutes and the interface language; written whenever asked.

#include "data/Enums.h"

#include <memory>
#include <string>

namespace save {

class Settings {
public:
    float SoundEffectVolume = 0;
    float SoundBgmVolume = 0;
    bool SoundEffectMute = false;
    bool SoundBGMMute = false;

    data::LangCodeEnumData Lang() const { return lang; }
    /// Stores and writes the file.
    void SetLang(data::LangCodeEnumData value);
    /// On a first run applies the default volume with both mutes off; otherwise copies this
    /// record's sound values into the global one. Writes the file in both cases.
    void SetSoundData(float volume, bool isFirst);

    template <class V> void Fields(V& v) {
        v("SoundEffectVolume", SoundEffectVolume);
        v("SoundBgmVolume", SoundBgmVolume);
        v("SoundEffectMute", SoundEffectMute);
        v("SoundBGMMute", SoundBGMMute);
        v.Property(
            "Lang", [this] { return lang; }, [this](data::LangCodeEnumData l) { lang = l; });
    }

    std::string ToJson() const;
    static std::shared_ptr<Settings> FromJson(const std::string& text);
    static std::shared_ptr<Settings> Load();
    static void SaveData();

private:
    data::LangCodeEnumData lang = data::LangCodeEnumData::EN;
};

} // namespace save
