/*
 * Loads, stores and measures interleaved float samples, with full scale at 1. Read walks the
 * chunks of a WAV file and turns 16-bit or float data into that form, Write stores it as 16-bit,
 * and Measure and Scale let a caller bring a sound to a wanted level. The decibel helpers tie
 * these together, with -200 standing for silence.
 */
#include "sound/Wave.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace sound {

double ToDb(double amplitude) {
    // The floor keeps the logarithm from reaching minus infinity at zero.
    return amplitude <= 1e-10 ? -200 : 20 * std::log10(amplitude);
}
double FromDb(double db) {
    return std::pow(10.0, db / 20);
}

namespace {

// memcpy allows reading at any offset, whatever its alignment. This and the three helpers below
// use the machine's byte order, so they match the little-endian WAV format on a little-endian
// machine.
std::uint32_t U32(const char* p) {
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}
std::uint16_t U16(const char* p) {
    std::uint16_t v;
    std::memcpy(&v, p, 2);
    return v;
}
void Put32(std::string& s, std::uint32_t v) {
    s.append(reinterpret_cast<const char*>(&v), 4);
}
void Put16(std::string& s, std::uint16_t v) {
    s.append(reinterpret_cast<const char*>(&v), 2);
}

} // namespace

Wave Wave::Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto fail = [&](const char* why) { return std::runtime_error(path.string() + ": " + why); };
    if (data.size() < 12 || data.compare(0, 4, "RIFF") != 0 || data.compare(8, 4, "WAVE") != 0)
        throw fail("not a WAV file");
    Wave wave;
    int bits = 0, format = 0;
    std::size_t at = 12;
    while (at + 8 <= data.size()) {
        std::string id = data.substr(at, 4);
        std::size_t size = U32(&data[at + 4]);
        std::size_t body = at + 8;
        if (body + size > data.size()) size = data.size() - body; // a streamed render may leave it open
        if (id == "fmt " && size >= 16) {
            format = U16(&data[body]);
            wave.channels = U16(&data[body + 2]);
            wave.rate = int(U32(&data[body + 4]));
            bits = U16(&data[body + 14]);
            // 0xFFFE marks the extensible header, where the real format code opens the sub-format
            // field at byte 24.
            if (format == 0xFFFE && size >= 26) format = U16(&data[body + 24]);
        } else if (id == "data") {
            // format and bits come from the "fmt " chunk, so it has to precede the data.
            if (format == 1 && bits == 16) {
                wave.samples.resize(size / 2);
                for (std::size_t i = 0; i < wave.samples.size(); ++i)
                    wave.samples[i] = static_cast<float>(std::int16_t(U16(&data[body + 2 * i]))) / 32768.0f;
            } else if (format == 3 && bits == 32) {
                wave.samples.resize(size / 4);
                std::memcpy(wave.samples.data(), &data[body], wave.samples.size() * 4);
            } else {
                throw fail("only 16-bit and float PCM are read");
            }
            return wave;
        }
        // Chunks are padded to an even length, and the size field leaves the pad byte out.
        at = body + size + (size & 1);
    }
    throw fail("no sound data");
}

void Wave::Write(const std::filesystem::path& path) const {
    std::string s;
    std::uint32_t bytes = std::uint32_t(samples.size() * 2);
    s += "RIFF";
    // 36 covers what follows this field besides the samples: 4 for "WAVE", 24 for the format chunk
    // and 8 for the data header.
    Put32(s, 36 + bytes);
    s += "WAVEfmt ";
    Put32(s, 16);
    Put16(s, 1);
    Put16(s, std::uint16_t(channels));
    Put32(s, std::uint32_t(rate));
    Put32(s, std::uint32_t(rate * channels * 2));
    Put16(s, std::uint16_t(channels * 2));
    Put16(s, 16);
    s += "data";
    Put32(s, bytes);
    for (float x : samples) {
        // Clamping first keeps the result within 16 bits: 1.0 becomes 32767, and anything louder
        // does too.
        long v = std::lround(std::clamp(x, -1.0f, 1.0f) * 32767.0f);
        Put16(s, std::uint16_t(std::int16_t(v)));
    }
    std::filesystem::create_directories(path.parent_path());
    auto temp = path;
    temp += ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(s.data(), std::streamsize(s.size()));
        if (!out) throw std::runtime_error(path.string() + ": cannot write");
    }
    // Writing beside the target and renaming afterwards keeps a half-written file from appearing
    // under the final name. The block above closes the stream first, which flushes it.
    std::filesystem::rename(temp, path);
}

Level Wave::Measure() const {
    Level level;
    double peak = 0, total = 0;
    int pinned = 0, run = 0;
    for (float x : samples) {
        double a = std::fabs(x);
        peak = std::max(peak, a);
        total += a * a;
        run = a >= 0.999 ? run + 1 : 0;
        // One sample at full scale may be a plain peak; two or more in a row count as clipping.
        if (run >= 2) ++pinned;
    }
    level.peak = ToDb(peak);
    level.rms = samples.empty() ? -200 : ToDb(std::sqrt(total / double(samples.size())));
    level.clips = pinned > 0;
    // Sliding 50 ms windows, stepped by 10 ms, on the frames' mean square across channels.
    std::size_t frames = Frames(), window = std::size_t(rate / 20), hop = std::size_t(rate / 100);
    // A sound shorter than 50 ms is measured as one window. An empty one gets no window at all, so
    // its loudness comes out as -200.
    window = std::min(window, std::max<std::size_t>(frames, 1));
    double loudest = 0;
    for (std::size_t start = 0; start + window <= frames; start += hop) {
        double sum = 0;
        for (std::size_t f = start; f < start + window; ++f)
            for (int c = 0; c < channels; ++c) {
                double x = samples[f * std::size_t(channels) + std::size_t(c)];
                sum += x * x;
            }
        // Keeping the loudest window means that a long quiet tail lowers rms but not loudness. A
        // steady full-scale sine gives about -3 dB.
        loudest = std::max(loudest, sum / double(window * std::size_t(channels)));
    }
    level.loudness = ToDb(std::sqrt(loudest));
    return level;
}

// Results may pass 1 here; they are not limited until SoftCeiling or Write.
void Wave::Scale(double gain) {
    for (float& x : samples)
        x = float(x * gain);
}

} // namespace sound
