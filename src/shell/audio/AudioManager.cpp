/*
 * Plays music on one source and effects on a pool of sources that grows on demand. Start-up waits
 * for the sound table, the settings and isReady, then fills the clip and track tables, applies the
 * settings and starts the first track. A track change is a fade-out whose closing action starts a
 * fade-in, which sets the new clip while the volume is zero. Effect volume and mute are stored in
 * currentVolume first and then announced through two SoundNotices lists, whose followers read them
 * back from there.
 */
#include "shell/audio/AudioManager.h"

#include "common/AddressablesManager.h"

#include "common/VexilUtil.h"
#include "data/GlobalState.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Error.h"
#include "engine/core/Random.h"
#include "engine/scene/StaticInstance.h"
#include "engine/scene/World.h"
#include "save/Settings.h"
#include "shell/audio/AudioItem.h"

#include <algorithm>
#include <fmt/format.h>
#include <sstream>

namespace shell {

using common::VexilUtil;
using data::GlobalState;

void AudioManager::Play(data::SFXKeyEnumData key) {
    if (instance) instance->OnSFXBoxSound(key);
}

void AudioManager::Awake() {
    if (!engine::ClaimInstance(instance, this)) return; // a later copy stays inert
    engine::World::Get().KeepAcrossLoads(object());
}

void AudioManager::Start() {
    if (instance.Get() == this) StartRoutine(CoStartUp());
}

// For example, "march scenes=Battle,Shop key=FirstOpening" appends march to the lists of both
// scenes and makes it the FirstOpening track. Empty lines and lines starting with # are skipped,
// and words of neither form are ignored. An unknown scene or key, or a key given twice, throws.
void AudioManager::ParseMusicList(const std::string& text, std::map<data::BGMKeyEnumData, std::string>& bgm,
                                  std::map<data::SceneEnumData, std::vector<std::string>>& scenes) {
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string track, word;
        words >> track;
        while (words >> word) {
            if (word.rfind("key=", 0) == 0) {
                auto key = data::ParseEnum<data::BGMKeyEnumData>(word.substr(4));
                if (!key) throw engine::Error("Music.txt: unknown special track " + word);
                if (bgm.count(*key)) throw engine::Error("Music.txt: special track " + word + " named twice");
                bgm[*key] = track;
            } else if (word.rfind("scenes=", 0) == 0) {
                std::istringstream names(word.substr(7));
                std::string name;
                while (std::getline(names, name, ',')) {
                    auto scene = data::ParseEnum<data::SceneEnumData>(name);
                    if (!scene) throw engine::Error("Music.txt: unknown scene " + name);
                    // File order matters: scenes other than Battle play the first track in their
                    // list.
                    scenes[*scene].push_back(track);
                }
            }
        }
    }
}

engine::Routine AudioManager::CoStartUp() {
    co_await engine::Until([this] {
        return data::HasRows(GlobalState::SoundSceneBGMDatas) && GlobalState::settings && isReady;
    });
    std::map<data::SoundDefaultKeyEnumData, float> soundDefaults;
    for (auto& row : data::RowsOf(GlobalState::SoundDefaultValueDatas, "SoundDefaultValue")) {
        if (soundDefaults.count(row.SoundDefaultKey))
            throw engine::Error("SoundDefaultValue: a key is repeated");
        soundDefaults[row.SoundDefaultKey] = row.Value;
    }
    for (auto& m : data::EnumInfo<data::SFXKeyEnumData>::Members()) {
        auto key = static_cast<data::SFXKeyEnumData>(m.value);
        // An effect's clip carries the name of its enum member. Keys already in the table keep
        // their clip, and a key without a clip gets no entry, which makes OnSFXBoxSound ignore it.
        if (!sfxDic.count(key) && engine::AudioDevice::Get().HasClip(m.name)) sfxDic[key] = m.name;
    }
    if (auto music = engine::Assets::ReadText("Sounds/Music.txt"))
        ParseMusicList(*music, bgmDic, sceneBgmDic);
    bgmAudio->SetVolume(0);
    // If the table has no DefaultVolume row, the map lookup creates one and passes 0.
    GlobalState::settings->SetSoundData(soundDefaults[data::SoundDefaultKeyEnumData::DefaultVolume], isFirst);
    co_await engine::NextFrame();
    sfxSoundCompleted.Add(
        [this] { currentVolume.sfxVolume = std::clamp(currentVolume.sfxVolume, 0.0f, 1.0f); });
    ApplySettings();
    if (isFirst)
        BGMFadeInOutSound(data::BGMKeyEnumData::FirstOpening);
    else
        SceneBGMFadeInOutSound(engine::World::Get().ActiveScene().Name());
}

void AudioManager::ApplySettings() {
    auto& settings = *GlobalState::settings;
    VexilUtil::DebugLog(fmt::format("SoundBgmVolume: {0} / SoundEffectVolume: {1}", settings.SoundBgmVolume,
                                    settings.SoundEffectVolume));
    currentVolume.bgVolume = settings.SoundBgmVolume;
    bgmAudio->SetVolume(currentVolume.bgVolume);
    currentVolume.sfxVolume = settings.SoundEffectVolume;
    currentVolume.mute.isBg = settings.SoundBGMMute;
    bgmAudio->SetMute(currentVolume.mute.isBg);
    currentVolume.mute.isSfx = settings.SoundEffectMute;
    // The notices must come after the assignments to currentVolume, because the followers read it
    // instead of receiving a value.
    SFXSoundVolumeChange(currentVolume.sfxVolume);
    OnSFXSoundMute();
}

void AudioManager::OnSFXBoxSound(data::SFXKeyEnumData type) {
    auto clip = sfxDic.find(type);
    // Leaves before a channel is taken, so a key without a clip never grows the pool.
    if (clip == sfxDic.end()) return;
    engine::AudioSource& source = IdleEffectSource();
    // Volume and mute are set afresh for each play, since a reused channel may still carry what
    // OnToggleMuteSFXPool gave it.
    source.SetVolume(std::clamp(currentVolume.sfxVolume, 0.0f, 1.0f));
    source.SetMute(currentVolume.mute.isSfx);
    source.SetClip(clip->second);
    source.Play();
}

// Returns the first live channel that is not playing, or adds one. The pool thus grows only when
// an effect starts while all live channels are busy.
engine::AudioSource& AudioManager::IdleEffectSource() {
    for (auto& source : sfxBoxList)
        if (source && !source->IsPlaying()) return *source;
    // Each channel carries an AudioItem, so it joins the volume and mute followers when shown.
    engine::Object& channel = engine::World::Get().Create("sfx", sfxBox.Get());
    // The source goes on before the AudioItem, whose Awake and OnEnable do nothing on an object
    // without a source.
    auto& source = channel.Add<engine::AudioSource>();
    channel.Add<AudioItem>();
    sfxBoxList.push_back(&source);
    return source;
}

data::SceneEnumData AudioManager::ParseSceneBGMEnum(const std::string& sceneName) {
    for (auto& m : data::EnumInfo<data::SceneEnumData>::Members())
        if (sceneName == m.name) return static_cast<data::SceneEnumData>(m.value);
    VexilUtil::DebugLogWarning(
        VexilUtil::SetColorStr("SceneEnum에 등록되지 않은 씬 : " + sceneName, VexilUtil::LogClass::Warning));
    // An unknown scene name is logged and then treated as Loading, so it gets that scene's music
    // if there is any.
    return data::SceneEnumData::Loading;
}

void AudioManager::OnSceneBGMSound() {
    SetSceneBGMSound(ParseSceneBGMEnum(engine::World::Get().ActiveScene().Name()));
}

void AudioManager::SetSceneBGMSound(data::SceneEnumData sceneType) {
    auto list = sceneBgmDic.find(sceneType);
    // A scene without a list keeps the current clip.
    if (list == sceneBgmDic.end()) return;
    bgmIdx = 0;
    // Battle draws a random index into its list; the other scenes stay at index 0.
    if (sceneType == data::SceneEnumData::Battle)
        bgmIdx = engine::Random::Range(0, static_cast<int>(list->second.size()));
    if (list->second.empty()) return;
    bgmAudio->SetClip(list->second[static_cast<size_t>(bgmIdx)]);
}

void AudioManager::SceneBGMSound(data::BGMKeyEnumData bgmType) {
    if (auto clip = bgmDic.find(bgmType); clip != bgmDic.end()) bgmAudio->SetClip(clip->second);
}

std::string AudioManager::FirstSceneClip(data::SceneEnumData scene) const {
    auto list = sceneBgmDic.find(scene);
    return list == sceneBgmDic.end() || list->second.empty() ? std::string() : list->second.front();
}

void AudioManager::BGMFadeOutSound(std::function<void()> action) {
    // A fade-in still running would go on raising the volume, so each direction stops the other
    // before it starts.
    StopRoutine(fadeIn_);
    fadeOut_ = StartRoutine(CoFadeOut(std::move(action)));
}

void AudioManager::BGMFadeInSound(std::function<void()> action) {
    StopRoutine(fadeOut_);
    fadeIn_ = StartRoutine(CoFadeIn(std::move(action)));
}

void AudioManager::SceneBGMFadeInOutSound(const std::string& sceneName) {
    // The scene name is captured by value because the inner action runs after this call has
    // returned.
    BGMFadeOutSound([this, sceneName] {
        BGMFadeInSound([this, sceneName] { SetSceneBGMSound(ParseSceneBGMEnum(sceneName)); });
    });
}

void AudioManager::BGMFadeInOutSound(data::BGMKeyEnumData type) {
    BGMFadeOutSound([this, type] { BGMFadeInSound([this, type] { SceneBGMSound(type); }); });
}

engine::Routine AudioManager::CoFadeOut(std::function<void()> action) {
    // The music is cut at the first step rather than lowered: the next track rises from silence.
    float step = currentVolume.bgVolume / BGMFadeSpeed;
    if (!bgmAudio->IsPlaying()) bgmAudio->Play();
    // Subtracting the step from itself leaves 0, so the loop runs at most once. With BGMFadeSpeed
    // 30 that is a wait of 0.03 seconds; at music volume 0 the loop is skipped and the action
    // follows at once.
    while (step > 0) {
        step -= step;
        bgmAudio->SetVolume(0);
        co_await engine::RealSeconds(StepSeconds());
    }
    bgmAudio->SetVolume(0);
    // Must stay last: the action may call BGMFadeInSound, which stops this very routine.
    if (action) action();
}

engine::Routine AudioManager::CoFadeIn(std::function<void()> action) {
    bgmAudio->SetLoop(true);
    bgmAudio->SetVolume(0);
    float max = currentVolume.bgVolume;
    float value = max / BGMFadeSpeed;
    if (action) action();
    // Started after the clip is set, whatever the volume: a silent start must still be running
    // when the player raises the music slider.
    if (!bgmAudio->IsPlaying()) bgmAudio->Play();
    // The volume doubles on each step. For a volume of 0.6 and a speed of 30 it starts from 0.02
    // and goes 0.04, 0.08, 0.16, 0.32, 0.64: five steps of 0.03 seconds. The last can overshoot,
    // so the exact volume is set after the loop. At volume 0 the loop is skipped.
    while (value < max) {
        value *= 2;
        bgmAudio->SetVolume(value);
        if (!bgmAudio->IsPlaying()) bgmAudio->Play();
        co_await engine::RealSeconds(StepSeconds());
    }
    bgmAudio->SetVolume(max);
}

// Mutes or unmutes for the moment without writing to the settings. A side the player has muted in
// the settings is left alone, so ToggleMuteBGMSFX(false) cannot bring back music that was switched
// off there. Without a settings record both sides follow isOff.
void AudioManager::ToggleMuteBGMSFX(bool isOff) {
    auto& settings = GlobalState::settings;
    if (!settings || !settings->SoundBGMMute) {
        currentVolume.mute.isBg = isOff;
        bgmAudio->SetMute(isOff);
    }
    if (settings && settings->SoundEffectMute) return;
    currentVolume.mute.isSfx = isOff;
    OnSFXSoundMute();
}

void AudioManager::BGMSoundVolumeChange(float volume) {
    currentVolume.bgVolume = volume;
    bgmAudio->SetVolume(volume);
}

void AudioManager::SFXSoundVolumeChange(float volume) {
    // Clamped and stored before the notices run, so a request for 1.4 reaches every follower as 1.
    currentVolume.sfxVolume = std::clamp(volume, 0.0f, 1.0f);
    sfxSoundCompleted.Run();
}

void AudioManager::OnSFXSoundMute() {
    SFXSoundMute.Run();
}

// A plain handler has no source to outlive, so its entry is never swept.
void SoundNotices::Add(std::function<void()> handler) {
    Entry& entry = entries_.emplace_back();
    entry.plain = std::move(handler);
}

void SoundNotices::Follow(engine::AudioSource& source, std::function<void(engine::AudioSource&)> handler) {
    // Swept once the list has doubled since the last sweep, so a registration costs a constant
    // share of a sweep and the list stays within twice the sources alive.
    if (entries_.size() >= std::max<size_t>(64, keptAtLastSweep_ * 2)) DropGone();
    Entry& entry = entries_.emplace_back();
    entry.source = engine::Ref<engine::AudioSource>(&source);
    entry.follower = std::move(handler);
}

void SoundNotices::DropGone() {
    // Not while the list is being run: its walk goes by index.
    if (running_ > 0) return;
    // The follower test spares plain handlers, whose source is always empty.
    std::erase_if(entries_, [](const Entry& e) { return e.follower && !e.source; });
    keptAtLastSweep_ = entries_.size();
}

void SoundNotices::Run() {
    // A handler may register another (a source shown by a volume change), so walk by index.
    ++running_;
    // The size is read on each pass, so a handler added during the run is called in the same run.
    // An entry whose source is gone matches neither branch and is passed over.
    for (size_t i = 0; i < entries_.size(); ++i) {
        // A copy: a registration made by the handler may move the list.
        if (entries_[i].plain) {
            auto run = entries_[i].plain;
            run();
        } else if (engine::AudioSource* source = entries_[i].source.Get()) {
            auto follow = entries_[i].follower;
            follow(*source);
        }
    }
    --running_;
}

// Registering does not touch the source now; its volume is first written at the next notice. A
// caller that needs the current volume at once sets it itself, as AudioItem::OnEnable does. Each
// call adds an entry, so register a source once.
void AudioManager::PlaitSFXSound(engine::AudioSource& source) {
    sfxSoundCompleted.Follow(source,
                             [this](engine::AudioSource& s) { s.SetVolume(currentVolume.sfxVolume); });
}

void AudioManager::SetSFXSoundMute(engine::AudioSource& source) {
    SFXSoundMute.Follow(source, [this](engine::AudioSource& s) { s.SetMute(currentVolume.mute.isSfx); });
}

void AudioManager::SetSFXSound(const std::string& name, engine::AudioSource& source) {
    if (auto* loader = common::AddressablesManager::instance.Get())
        loader->SoundLoad(name, source);
    else
        source.SetClip(name);
    PlaitSFXSound(source);
}

// Leaves currentVolume.mute as it is, so a channel returns to the stored mute when OnSFXBoxSound
// next uses it or the mute notice runs.
void AudioManager::OnToggleMuteSFXPool(bool isMute) {
    for (auto& source : sfxBoxList)
        if (source) source->SetMute(isMute);
}

// Destroys the channel objects together with their AudioItems. Their entries in the notice lists
// are skipped once the sources are gone and are dropped by a later sweep; the next effect starts a
// new pool.
void AudioManager::OnClearSFXPool() {
    for (auto& source : sfxBoxList)
        if (source) engine::World::Get().Destroy(source->object());
    sfxBoxList.clear();
}

} // namespace shell
