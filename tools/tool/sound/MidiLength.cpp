/*
 * Finds a score's length by adding up the delta times of each track and taking the longest one.
 * ReadMidiLength loads the whole file and steps from chunk to chunk, while a Reader bounded to the
 * current chunk decodes events just far enough to get past them. Tempo and time signature picked
 * up on the way then turn ticks into whole bars and seconds.
 */
#include "sound/MidiLength.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

namespace sound {

namespace {

struct Reader {
    const std::string& d;
    std::size_t at;
    std::size_t end;
    bool More() const { return at < end; }
    std::uint8_t Byte() {
        if (at >= end) throw std::runtime_error("truncated");
        return std::uint8_t(d[at++]);
    }
    // Each byte carries seven bits, high ones first, and its top bit says that another follows:
    // 0x83 0x60 is 3 * 128 + 96 = 480.
    std::uint32_t Var() {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            std::uint8_t b = Byte();
            v = (v << 7) | (b & 0x7F);
            if (!(b & 0x80)) break;
        }
        return v;
    }
};

// MIDI numbers are big-endian. The n bytes from at must lie within d.
std::uint32_t Big(const std::string& d, std::size_t at, int n) {
    std::uint32_t v = 0;
    for (int i = 0; i < n; ++i)
        v = (v << 8) | std::uint8_t(d[at + std::size_t(i)]);
    return v;
}

} // namespace

MidiLength ReadMidiLength(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto fail = [&](const std::string& why) { return std::runtime_error(path.string() + ": " + why); };
    if (d.size() < 14 || d.compare(0, 4, "MThd") != 0) throw fail("not a MIDI file");
    std::uint32_t division = Big(d, 12, 2);
    // With the top bit set, division counts ticks per time-code frame instead of per quarter note,
    // so the bar arithmetic below would not apply.
    if (division & 0x8000) throw fail("time-code MIDI is not read");
    double tempo = 500000; // microseconds a quarter note
    int numerator = 4, denominator = 4;
    std::uint64_t lastTick = 0;
    std::size_t at = 8 + Big(d, 4, 4);
    try {
        while (at + 8 <= d.size()) {
            std::size_t size = Big(d, at + 4, 4);
            bool track = d.compare(at, 4, "MTrk") == 0;
            Reader r{d, at + 8, std::min(d.size(), at + 8 + size)};
            std::uint64_t tick = 0;
            std::uint8_t status = 0;
            while (track && r.More()) {
                tick += r.Var();
                std::uint8_t b = r.Byte();
                if (b == 0xFF) {
                    std::uint8_t type = r.Byte();
                    std::uint32_t len = r.Var();
                    std::size_t body = r.at;
                    if (type == 0x51 && len == 3) tempo = Big(d, body, 3);
                    if (type == 0x58 && len >= 2) {
                        numerator = std::uint8_t(d[body]);
                        // The file stores the denominator as a power of two: 3 means 8.
                        denominator = 1 << std::uint8_t(d[body + 1]);
                    }
                    r.at += len;
                    if (type == 0x2F) break;
                    continue;
                }
                if (b == 0xF0 || b == 0xF7) {
                    // Var moves r.at past the length before that length is added, as C++17
                    // evaluates the right side first.
                    r.at += r.Var();
                    continue;
                }
                if (b & 0x80) {
                    status = b;
                } else {
                    --r.at; // running status: b was the first data byte
                }
                int kind = status >> 4;
                r.Byte();
                // Program change (0xC) and channel pressure (0xD) carry one data byte, the other
                // channel messages two.
                if (kind != 0xC && kind != 0xD) r.Byte();
            }
            lastTick = std::max(lastTick, tick);
            // Steps by the declared size, so an early end-of-track still lands on the next chunk.
            at += 8 + size;
        }
    } catch (const std::runtime_error& e) {
        throw fail(e.what());
    }
    MidiLength length;
    double quarterSeconds = tempo / 1e6;
    // With division 480 in 3/4, a bar is 1440 ticks. A last tick of 14405 rounds to 10 bars, which
    // at 500000 microseconds a quarter last 1.5 s each, 15 s in all.
    double barTicks = double(division) * numerator * 4.0 / denominator;
    length.bars = int(std::lround(double(lastTick) / barTicks));
    length.barSeconds = barTicks / division * quarterSeconds;
    length.seconds = length.bars * length.barSeconds;
    if (length.bars <= 0) throw fail("the score is empty");
    return length;
}

} // namespace sound
