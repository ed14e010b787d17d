/*
 * Keeps one object's audio source in step with the player's effect volume and mute. Awake silences
 * the source, OnEnable applies the current values and OnDisable silences it again.
 */
#include "shell/audio/AudioItem.h"

#include "engine/scene/Object.h"
#include "shell/audio/AudioManager.h"

namespace shell {

engine::AudioSource* AudioItem::Source() const {
    return object().Get<engine::AudioSource>();
}

void AudioItem::Awake() {
    auto* source = Source();
    if (!source) return;
    source->SetVolume(0);
    if (AudioManager::instance) source->SetMute(AudioManager::instance->currentVolume.mute.isSfx);
    if (isClick) source->Stop();
}

void AudioItem::OnEnable() {
    auto* source = Source();
    if (!source || !AudioManager::instance) return;
    auto& audio = *AudioManager::instance;
    // Registers the source with the service once, however often the object is shown. The flag is
    // cleared only after registering, so if no service existed, the next showing tries again.
    if (isFrist) {
        audio.PlaitSFXSound(*source);
        audio.SetSFXSoundMute(*source);
        isFrist = false;
    }
    source->SetVolume(audio.currentVolume.sfxVolume);
    source->SetMute(audio.currentVolume.mute.isSfx);
}

void AudioItem::OnDisable() {
    if (auto* source = Source()) source->SetVolume(0);
}

void AudioItem::AudioPlay() {
    if (isObjPool) {
        AudioManager::Play(sfxType);
    } else if (auto* source = Source()) {
        source->Play();
    }
}

} // namespace shell
