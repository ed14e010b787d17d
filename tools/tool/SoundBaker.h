#pragma once
/// The sound bake: renders every effect recipe to Sounds/SFX/<Key>.wav and every score to
/// Sounds/BGM/<track>.ogg, skipping outputs newer than their sources, and fails (naming the key
/// or file) on a key without a sound and on a sound that is silent, clips or strays from the
/// common loudness. Outside programs run without a shell, several at a time.

#include <filesystem>
#include <string>
#include <vector>

/// The loudness every sound is measured against, in dB below full scale (the loudest 50 ms).
inline constexpr double CommonLoudnessDb = -18.0;
/// How far a sound may stray from it before the bake refuses it.
inline constexpr double LoudnessToleranceDb = 9.0;

struct SoundBakeOptions {
    std::filesystem::path source;  // the Sounds folder of the assets
    std::filesystem::path out;     // the Sounds folder of the baked assets
    std::filesystem::path work;    // scratch: MIDI, raw renders, logs
    std::vector<std::string> keys; // every effect key that must have a sound
    int jobs = 4;
    bool music = true;
};

class SoundBaker {
public:
    explicit SoundBaker(SoundBakeOptions options) : options(std::move(options)) {}

    /// Returns the problems found, one line each; empty when every sound is baked and sound.
    std::vector<std::string> Bake();

    int rendered = 0;                           // outputs made this time (the rest were up to date)
    std::vector<std::filesystem::path> outputs; // every output of this bake, made or up to date

private:
    SoundBakeOptions options;
};

/// The bake command's entry: prints the problems and returns non-zero when there are any. The
/// outputs of the bake are added to `outputs` when it is given.
int BakeSounds(const std::filesystem::path& source, const std::filesystem::path& out,
               std::vector<std::filesystem::path>* outputs = nullptr);
