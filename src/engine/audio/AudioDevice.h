#pragma once
/// AudioDevice: the sound output and what it plays. It opens the mixer on first use; with no
/// sound device it plays on in silence through the silent driver, so sources still start, run
/// their length and stop. Clips are read by name from the baked Sounds/ folder (NAME.wav or
/// NAME.ogg, in any sub-folder). An effect is decoded when first played and kept while the scenes
/// play it: one that a whole scene went by without is let go at the next change of scene, and
/// decoded again if it is played later. Effects play on a pool of channels that grows when all
/// are busy; music streams on the one music channel. Master volumes scale each bus.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music; // NOLINT(bugprone-reserved-identifier): the sound library's own name

namespace engine {

class AudioSource;

enum class AudioBus { Music, Effects };

struct AudioClip {
    std::string name;
    std::string path;
    Mix_Chunk* chunk = nullptr; // effects: decoded once
    Mix_Music* music = nullptr; // music: streamed
    float length = 0;           // seconds, known once decoded
    unsigned heardInScene = 0;  // the last scene that asked for it
};

class AudioDevice {
public:
    static AudioDevice& Get();

    /// Opens the output if it is not open yet; false when not even the silent driver works.
    bool Open();
    void Close();
    bool IsOpen() const { return open_; }
    /// True when the output is the silent stand-in for a missing device.
    bool IsSilent() const { return silent_; }

    /// The clip by name, or nullptr (with an error logged) when Sounds/ has none.
    AudioClip* Effect(std::string_view name);
    AudioClip* Music(std::string_view name);
    bool HasClip(std::string_view name);
    /// A new scene begins: the effects the one before it neither played nor asked for, and that
    /// no channel plays now, are let go.
    void BeginScene();
    /// Whether the named effect is decoded and held now.
    bool Holds(std::string_view name) const;

    void SetMasterVolume(AudioBus bus, float volume);
    float MasterVolume(AudioBus bus) const { return master_[static_cast<int>(bus)]; }

    // Used by the sources.
    int PlayOnFreeChannel(AudioSource& source, Mix_Chunk* chunk, bool loop, int fadeMs);
    bool Owns(const AudioSource& source, int channel) const;
    void Release(const AudioSource& source);
    void SetMusicOwner(AudioSource* source) { musicOwner_ = source; }
    AudioSource* MusicOwner() const { return musicOwner_; }
    int ChannelCount() const { return static_cast<int>(owners_.size()); }

private:
    const std::string* FindFile(std::string_view name);
    /// A clip record for the named file, not loaded yet; nullptr (logged) when there is none.
    std::unique_ptr<AudioClip> NewClip(std::string_view name);
    void ApplyVolumes();
    bool open_ = false, tried_ = false, silent_ = false;
    float master_[2] = {1, 1};
    bool indexed_ = false;
    unsigned scene_ = 0;
    std::map<std::string, std::string, std::less<>> files_;
    std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> effects_, music_;
    std::vector<AudioSource*> owners_;
    AudioSource* musicOwner_ = nullptr;
};

} // namespace engine
