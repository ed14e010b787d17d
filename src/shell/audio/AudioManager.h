#pragma once
/// AudioManager: the run-long sound service. One music source follows the scene (a random track
/// in battle) or plays a special track; a pool of effect sources, grown on demand, plays effects
/// by key. Volumes and mutes mirror the Settings record; an advert can mute both for a while.
/// Which track belongs to which scene is read from the baked Sounds/Music.txt.

#include "data/Enums.h"
#include "engine/scene/Component.h"
#include "engine/scene/Type.h"
#include "engine/audio/AudioSource.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace shell {

/// A list of handlers run on a change of the effect volume or mute. A handler that follows a
/// source runs only while that source exists, and its entry is dropped some time after the source
/// is gone: pooled sources come and go all game long, and each registers once.
class SoundNotices {
public:
    void Add(std::function<void()> handler);
    void Follow(engine::AudioSource& source, std::function<void(engine::AudioSource&)> handler);
    void Run();
    size_t Size() const { return entries_.size(); }

private:
    struct Entry {
        std::function<void()> plain;
        engine::Ref<engine::AudioSource> source;
        std::function<void(engine::AudioSource&)> follower;
    };
    void DropGone();
    std::vector<Entry> entries_;
    size_t keptAtLastSweep_ = 0;
    int running_ = 0;
};

class AudioManager : public engine::Component {
public:
    static void Describe(engine::Type<AudioManager>& type) {
        type.Child("bgmAudio", &AudioManager::bgmAudio, "BGMSound");
        type.Child("sfxBox", &AudioManager::sfxBox, "SFX");
        type.Field("BGMFadeSpeed", &AudioManager::BGMFadeSpeed);
        type.Operation("OnSFXBoxSound", &AudioManager::OnSFXBoxSoundByNumber);
        type.Operation("OnClearSFXPool", &AudioManager::OnClearSFXPool);
    }

    struct SoundInfo {
        float bgVolume = 0, sfxVolume = 0;
        struct {
            bool isBg = false, isSfx = false;
        } mute;
    };

    static inline engine::Ref<AudioManager> instance;
    /// Plays an effect through the service when it exists (screens call this freely).
    static void Play(data::SFXKeyEnumData key);

    bool isReady = false;
    bool isFirst = false;
    float BGMFadeSpeed = 30;
    SoundInfo currentVolume;
    int bgmIdx = 0;
    std::map<data::SFXKeyEnumData, std::string> sfxDic;
    std::map<data::BGMKeyEnumData, std::string> bgmDic;
    std::map<data::SceneEnumData, std::vector<std::string>> sceneBgmDic;
    std::vector<engine::Ref<engine::AudioSource>> sfxBoxList;
    /// Run when the effect volume changes, and when the effect mute changes.
    SoundNotices sfxSoundCompleted, SFXSoundMute;
    engine::Ref<engine::AudioSource> bgmAudio;
    engine::Ref<engine::Object> sfxBox;

    void Awake() override;
    void Start() override;

    void OnSFXBoxSound(data::SFXKeyEnumData type);
    void OnSFXBoxSoundByNumber(int key) { OnSFXBoxSound(static_cast<data::SFXKeyEnumData>(key)); }
    void OnSceneBGMSound();
    static data::SceneEnumData ParseSceneBGMEnum(const std::string& sceneName);
    void SetSceneBGMSound(data::SceneEnumData sceneType);
    void SceneBGMSound(data::BGMKeyEnumData bgmType);
    void BGMFadeOutSound(std::function<void()> action = {});
    void BGMFadeInSound(std::function<void()> action = {});
    void SceneBGMFadeInOutSound(const std::string& sceneName);
    void BGMFadeInOutSound(data::BGMKeyEnumData type);
    void ToggleMuteBGMSFX(bool isOff);
    void BGMSoundVolumeChange(float volume);
    void SFXSoundVolumeChange(float volume);
    void OnSFXSoundMute();
    /// The source follows the effect volume for as long as it exists.
    void PlaitSFXSound(engine::AudioSource& source);
    /// The source follows the effect mute for as long as it exists.
    void SetSFXSoundMute(engine::AudioSource& source);
    /// Loads a clip by name into a source that then follows the effect volume (sound tests).
    void SetSFXSound(const std::string& name, engine::AudioSource& source);
    /// Takes the volumes and mutes of the Settings record into the live sound, as at start-up.
    void ApplySettings();
    void OnClearSFXPool();
    /// Mutes or unmutes every pooled effect channel at once, whatever the effect setting says.
    void OnToggleMuteSFXPool(bool isMute);
    /// The first clip of a scene's list, or empty.
    std::string FirstSceneClip(data::SceneEnumData scene) const;

    /// Reads "track scenes=A,B key=K" lines into the two track tables.
    static void ParseMusicList(const std::string& text, std::map<data::BGMKeyEnumData, std::string>& bgm,
                               std::map<data::SceneEnumData, std::vector<std::string>>& scenes);

private:
    engine::Routine CoStartUp();
    engine::Routine CoFadeOut(std::function<void()> action);
    engine::Routine CoFadeIn(std::function<void()> action);
    engine::AudioSource& IdleEffectSource();
    float StepSeconds() const { return BGMFadeSpeed * 0.001f; }

    engine::RoutineHandle fadeIn_, fadeOut_;
};

} // namespace shell
