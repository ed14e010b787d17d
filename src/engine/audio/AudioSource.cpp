/*
 * Carries out a source's play, stop, pause and volume requests on the mixer, by way of the shared
 * AudioDevice. Play stops whatever the source had running, opens the device, fetches the clip by
 * name and then claims either the music or an effect channel. From then on the music owner or
 * channel_ ties the source to its sound, and that tie is checked before the mixer is touched,
 * since the channel may have passed to another source.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioDevice.h"
#include "engine/scene/Object.h"

#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>

namespace engine {

namespace {
int Millis(float seconds) {
    // Rounds to the nearest millisecond and turns negatives into 0: 1.25 s gives 1250, while
    // 0.0004 s gives 0, which callers treat as no fade.
    return std::max(0, static_cast<int>(std::lround(seconds * 1000)));
}
} // namespace

void AudioSource::SetClip(std::string_view clip) {
    if (clip_ == clip && !waitingForClip_) return;
    // Read before Stop, which clears the flag.
    bool wasWaiting = waitingForClip_;
    Stop();
    clip_ = std::string(clip);
    if (wasWaiting) Play();
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    ApplyVolume();
}

void AudioSource::ApplyVolume() {
    AudioDevice& device = AudioDevice::Get();
    // Effect example: volume 0.8 and master 0.5 give 0.4, headroom brings it to 0.3, and 0.3 of
    // the mixer's 128 steps rounds to 38. Music at the same settings gets 51.
    float level = mute_ ? 0 : Volume() * device.MasterVolume(music_ ? AudioBus::Music : AudioBus::Effects);
    // The mixer adds channels and clips the sum; effects keep some headroom below the music so that
    // a crowd of explosions over a loud bar of music stays under full scale.
    if (!music_) level *= kEffectHeadroom;
    int mix = static_cast<int>(std::lround(level * MIX_MAX_VOLUME));
    if (music_) {
        if (device.MusicOwner() == this) Mix_VolumeMusic(mix);
    } else if (device.Owns(*this, channel_)) {
        Mix_Volume(channel_, mix);
    }
}

void AudioSource::Play(float fadeSeconds) {
    if (clip_.empty()) {
        waitingForClip_ = true;
        return;
    }
    waitingForClip_ = false;
    Stop();
    AudioDevice& device = AudioDevice::Get();
    if (!device.Open()) return;
    if (music_) {
        AudioClip* clip = device.Music(clip_);
        if (!clip) return;
        // Ownership comes before ApplyVolume, which sets the music volume only for the owner, so
        // the clip starts at the right level.
        device.SetMusicOwner(this);
        ApplyVolume();
        // The mixer counts plays of music here: 1 is once through, -1 repeats without end.
        int loops = loop_ ? -1 : 1;
        int fade = Millis(fadeSeconds);
        if (fade > 0)
            Mix_FadeInMusic(clip->music, loops, fade);
        else
            Mix_PlayMusic(clip->music, loops);
        return;
    }
    AudioClip* clip = device.Effect(clip_);
    if (!clip) return;
    channel_ = device.PlayOnFreeChannel(*this, clip->chunk, loop_, Millis(fadeSeconds));
    ApplyVolume();
}

void AudioSource::Stop(float fadeSeconds) {
    waitingForClip_ = false;
    paused_ = false;
    AudioDevice& device = AudioDevice::Get();
    if (!device.IsOpen()) return;
    int fade = Millis(fadeSeconds);
    // The owner test also catches a source whose music flag was switched off after its music
    // started.
    if (music_ || device.MusicOwner() == this) {
        if (device.MusicOwner() == this) {
            if (fade > 0)
                Mix_FadeOutMusic(fade);
            else
                Mix_HaltMusic();
            // During a fade the source stays owner and keeps its channel number, so volume changes
            // and a later Stop still reach the fading sound.
            if (fade == 0) device.SetMusicOwner(nullptr);
        }
    }
    if (device.Owns(*this, channel_)) {
        if (fade > 0)
            Mix_FadeOutChannel(channel_, fade);
        else
            Mix_HaltChannel(channel_);
    }
    if (fade == 0) channel_ = -1;
}

void AudioSource::Pause() {
    if (!IsPlaying()) return;
    paused_ = true;
    if (music_)
        Mix_PauseMusic();
    else
        Mix_Pause(channel_);
}

void AudioSource::Resume() {
    // The flag is cleared even if the channel was lost meanwhile; the ownership tests below then
    // leave the other source's sound alone.
    if (!paused_) return;
    paused_ = false;
    AudioDevice& device = AudioDevice::Get();
    if (music_ && device.MusicOwner() == this)
        Mix_ResumeMusic();
    else if (device.Owns(*this, channel_))
        Mix_Resume(channel_);
}

bool AudioSource::IsPlaying() const {
    AudioDevice& device = AudioDevice::Get();
    if (paused_ || !device.IsOpen()) return false;
    if (music_) return device.MusicOwner() == this && Mix_PlayingMusic() && !Mix_PausedMusic();
    return device.Owns(*this, channel_) && Mix_Playing(channel_) && !Mix_Paused(channel_);
}

float AudioSource::ClipLength() const {
    // HasClip is asked first so that a missing clip yields 0 without the error that Effect and
    // Music log.
    if (clip_.empty() || !AudioDevice::Get().HasClip(clip_)) return 0;
    AudioClip* clip = music_ ? AudioDevice::Get().Music(clip_) : AudioDevice::Get().Effect(clip_);
    return clip ? clip->length : 0;
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    // Stop goes first because it halts only a channel the device still counts as this source's.
    Stop();
    AudioDevice::Get().Release(*this);
}

} // namespace engine
