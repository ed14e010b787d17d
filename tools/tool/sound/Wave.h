#pragma once
/// A block of PCM sound in memory: what the baker renders, reads back and measures. Samples are
/// floats in -1..1, interleaved when there is more than one channel.

#include <filesystem>
#include <string>
#include <vector>

namespace sound {

/// How loud a sound is, in dB below full scale.
struct Level {
    double peak = -200;     // the largest sample
    double loudness = -200; // the loudest 50 ms stretch (RMS): what the ear calls its loudness
    double rms = -200;      // over the whole sound
    bool clips = false;     // samples pinned at full scale
};

class Wave {
public:
    int rate = 44100;
    int channels = 1;
    std::vector<float> samples;

    double Seconds() const { return double(Frames()) / rate; }
    std::size_t Frames() const { return samples.size() / std::size_t(channels); }

    /// Reads 16-bit or 32-bit float PCM; throws std::runtime_error naming the file otherwise.
    static Wave Read(const std::filesystem::path& path);
    /// Writes 16-bit PCM beside a temporary name and renames it, so a half-written file never
    /// looks up to date.
    void Write(const std::filesystem::path& path) const;

    Level Measure() const;
    void Scale(double gain);
};

double ToDb(double amplitude);
double FromDb(double db);

} // namespace sound
