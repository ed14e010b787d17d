/*
 * Opens the sound device, loads effects and music by file name, and records which source each
 * mixer channel plays for. Effect and Music create clips through NewClip, which finds the file and
 * then opens the device if that has not been tried yet. Effects can drop their samples between
 * scenes and read them again on request, while music stays loaded until Close. Sources are held as
 * plain pointers, so a source has to be passed to Release before it is destroyed.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Memory.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <filesystem>

namespace engine {

AudioDevice& AudioDevice::Get() {
    static AudioDevice device;
    return device;
}

bool AudioDevice::Open() {
    // The attempt is remembered even when it failed, so a machine without sound does not try and
    // warn again for each clip.
    if (open_ || tried_) return open_;
    tried_ = true;
    auto tryOpen = [] {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) return true;
        // Shuts the subsystem down again so that the second try initialises it afresh and takes up
        // the driver hint.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    };
    open_ = tryOpen();
    if (!open_) {
        // No sound card: the game goes on in silence, with clips that still take their time.
        LogWarning("no sound device ({}); playing in silence", SDL_GetError());
        // Overrides the environment, which may name the driver that just failed.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        silent_ = open_ = tryOpen();
        if (!open_) LogWarning("not even silent sound output: {}", SDL_GetError());
    } else {
        const char* driver = SDL_GetCurrentAudioDriver();
        // The first try can also land on the dummy driver, for instance when the environment names
        // it.
        silent_ = driver && std::string_view(driver) == "dummy";
    }
    if (!open_) return false;
    Mix_Init(MIX_INIT_OGG);
    // One slot per mixer channel, indexed by channel number; PlayOnFreeChannel grows both
    // together.
    owners_.assign(static_cast<size_t>(Mix_AllocateChannels(16)), nullptr);
    return true;
}

void AudioDevice::Close() {
    if (!open_) return;
    // Playback stops before the samples are freed, and they are freed while the mixer is still
    // open. Clearing the maps then destroys the clips, so pointers returned by Effect and Music
    // end here.
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    for (auto& [n, c] : effects_)
        if (c->chunk) Mix_FreeChunk(c->chunk);
    for (auto& [n, c] : music_)
        if (c->music) Mix_FreeMusic(c->music);
    effects_.clear();
    music_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    owners_.clear();
    musicOwner_ = nullptr;
    open_ = tried_ = false;
}

const std::string* AudioDevice::FindFile(std::string_view name) {
    // The index is built once, on the first lookup, so the asset root must be set before that.
    if (!indexed_) {
        indexed_ = true;
        // `emplace` keeps the first entry for a name and .wav files are listed first, so hit.wav
        // wins over hit.ogg. Subfolders are not part of the name.
        for (const char* ext : {".wav", ".ogg"})
            for (auto& file : Assets::List("Sounds", ext))
                files_.emplace(std::filesystem::path(file).stem().string(), file);
    }
    auto it = files_.find(name);
    return it == files_.end() ? nullptr : &it->second;
}

bool AudioDevice::HasClip(std::string_view name) {
    return FindFile(name) != nullptr;
}

std::unique_ptr<AudioClip> AudioDevice::NewClip(std::string_view name) {
    const std::string* file = FindFile(name);
    if (!file) {
        LogError("no sound named \"{}\" in Sounds/", name);
        return nullptr;
    }
    if (!Open()) return nullptr;
    auto clip = std::make_unique<AudioClip>();
    clip->name = std::string(name);
    clip->path = *file;
    return clip;
}

AudioClip* AudioDevice::Effect(std::string_view name) {
    AudioClip* clip = nullptr;
    if (auto it = effects_.find(name); it != effects_.end()) {
        clip = it->second.get();
    } else {
        auto fresh = NewClip(name);
        if (!fresh) return nullptr;
        clip = effects_.emplace(std::string(name), std::move(fresh)).first->second.get();
    }
    // Stamped on each request, also for a loaded clip, because BeginScene decides by this number
    // what to keep.
    clip->heardInScene = scene_;
    // A clip whose samples BeginScene freed is still in the map; it is read again into the same
    // object, so pointers to it stay valid.
    if (clip->chunk) return clip;
    clip->chunk = Mix_LoadWAV(Assets::Path(clip->path).string().c_str());
    if (!clip->chunk) {
        LogError("{}: cannot read the sound: {}", clip->path, Mix_GetError());
        effects_.erase(effects_.find(name));
        return nullptr;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    // The mixer converts samples to the output format on loading, so the length follows from that
    // format: 44100 Hz, 2 channels and 16 bits give 176400 bytes a second, and 88200 bytes last
    // 0.5 s.
    float bytesPerSecond = static_cast<float>(frequency * channels * (SDL_AUDIO_BITSIZE(format) / 8));
    clip->length = bytesPerSecond > 0 ? static_cast<float>(clip->chunk->alen) / bytesPerSecond : 0;
    return clip;
}

void AudioDevice::BeginScene() {
    // The scene number moves on even while the device is closed. If it was 3, clips last requested
    // in scene 3 are kept and those from scene 2 may go.
    const unsigned ended = scene_++;
    if (!open_) return;
    // What the channels play now stays, even when it began in an earlier scene.
    std::vector<Mix_Chunk*> playing;
    for (int channel = 0; channel < static_cast<int>(owners_.size()); ++channel)
        if (Mix_Playing(channel)) playing.push_back(Mix_GetChunk(channel));
    bool freed = false;
    for (auto& [name, clip] : effects_) {
        if (!clip->chunk || clip->heardInScene == ended) continue;
        // Freeing a chunk that is still playing would halt its channel.
        if (std::find(playing.begin(), playing.end(), clip->chunk) != playing.end()) continue;
        Mix_FreeChunk(clip->chunk);
        clip->chunk = nullptr;
        freed = true;
    }
    if (freed) ReturnFreedMemory();
}

bool AudioDevice::Holds(std::string_view name) const {
    auto it = effects_.find(name);
    return it != effects_.end() && it->second->chunk;
}

AudioClip* AudioDevice::Music(std::string_view name) {
    if (auto it = music_.find(name); it != music_.end()) return it->second.get();
    auto clip = NewClip(name);
    if (!clip) return nullptr;
    clip->music = Mix_LoadMUS(Assets::Path(clip->path).string().c_str());
    if (!clip->music) {
        LogError("{}: cannot read the music: {}", clip->path, Mix_GetError());
        // A failed load is not stored, so the next request tries the file again.
        return nullptr;
    }
    double duration = Mix_MusicDuration(clip->music);
    clip->length = duration > 0 ? static_cast<float>(duration) : 0;
    return music_.emplace(std::string(name), std::move(clip)).first->second.get();
}

int AudioDevice::PlayOnFreeChannel(AudioSource& source, Mix_Chunk* chunk, bool loop, int fadeMs) {
    if (!open_) return -1;
    int loops = loop ? -1 : 0;
    int channel =
        fadeMs > 0 ? Mix_FadeInChannel(-1, chunk, loops, fadeMs) : Mix_PlayChannel(-1, chunk, loops);
    // Growing from 16 to 32 leaves the sounds on the old channels running, and the second try
    // finds a new one.
    if (channel < 0) {
        // Every channel is busy: the pool grows rather than cutting a sound short.
        int count = Mix_AllocateChannels(static_cast<int>(owners_.size()) * 2);
        owners_.resize(static_cast<size_t>(count), nullptr);
        channel =
            fadeMs > 0 ? Mix_FadeInChannel(-1, chunk, loops, fadeMs) : Mix_PlayChannel(-1, chunk, loops);
    }
    if (channel < 0) {
        LogWarning("sound not played: {}", Mix_GetError());
        return -1;
    }
    // Overwrites whoever used the channel before, so Owns turns false for a source that still
    // remembers the number.
    owners_[static_cast<size_t>(channel)] = &source;
    return channel;
}

bool AudioDevice::Owns(const AudioSource& source, int channel) const {
    return channel >= 0 && channel < static_cast<int>(owners_.size()) &&
           owners_[static_cast<size_t>(channel)] == &source;
}

void AudioDevice::Release(const AudioSource& source) {
    // A source may own several channels, so the whole list is searched. The sounds themselves are
    // not stopped here.
    for (auto& o : owners_)
        if (o == &source) o = nullptr;
    if (musicOwner_ == &source) musicOwner_ = nullptr;
}

void AudioDevice::SetMasterVolume(AudioBus bus, float volume) {
    master_[static_cast<int>(bus)] = std::clamp(volume, 0.0f, 1.0f);
    // Sources that are already playing take up the new volume at once.
    ApplyVolumes();
}

void AudioDevice::ApplyVolumes() {
    for (AudioSource* s : owners_)
        if (s) s->ApplyVolume();
    if (musicOwner_) musicOwner_->ApplyVolume();
}

} // namespace engine
