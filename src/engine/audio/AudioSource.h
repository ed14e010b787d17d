#pragma once
/// AudioSource: plays one clip, by name, as an effect on a pooled channel or, with `music`, on
/// the music channel (one music source sounds at a time: the latest to play). Volume is capped
/// at 1 and muting keeps the clip running in silence. A source told to play before it has a clip
/// starts as soon as the clip is set. Hiding the object stops it.

#include "engine/scene/Component.h"
#include "engine/scene/Type.h"

#include <string>
#include <string_view>

namespace engine {

class AudioSource : public Component {
public:
    static void Describe(Type<AudioSource>& type) {
        type.Field("clip", &AudioSource::clip_);
        type.Field("loop", &AudioSource::loop_);
        type.Field("volume", &AudioSource::volume_);
        type.Field("mute", &AudioSource::mute_);
        type.Field("music", &AudioSource::music_);
        type.Operation("Play", &AudioSource::PlayNow);
        type.Operation("Stop", &AudioSource::StopNow);
    }

    const std::string& Clip() const { return clip_; }
    /// Sets the clip; a play that was waiting for one starts now. A playing source stops.
    void SetClip(std::string_view clip);
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    float Volume() const { return volume_ > 1 ? 1 : volume_; }
    void SetVolume(float volume);
    bool Mute() const { return mute_; }
    void SetMute(bool mute);
    bool IsMusic() const { return music_; }
    void SetMusic(bool music) { music_ = music; }

    /// Starts the clip from its beginning, rising from silence over `fadeSeconds`.
    void Play(float fadeSeconds = 0);
    /// Stops at once, or fading out over `fadeSeconds`.
    void Stop(float fadeSeconds = 0);
    void Pause();
    void Resume();
    bool IsPlaying() const;
    bool IsPaused() const { return paused_; }
    /// Length of the clip in seconds, 0 when it is not loaded.
    float ClipLength() const;

    void OnDisable() override;
    void OnDestroy() override;
    /// Every effect channel plays at this share of its volume (about -2.5 dB).
    static constexpr float kEffectHeadroom = 0.75f;
    /// Called when the master volumes change.
    void ApplyVolume();

private:
    void PlayNow() { Play(); }
    void StopNow() { Stop(); }
    std::string clip_;
    bool loop_ = false;
    float volume_ = 1;
    bool mute_ = false;
    bool music_ = false;
    bool waitingForClip_ = false;
    bool paused_ = false;
    int channel_ = -1;
};

} // namespace engine
