#pragma once
/// Reads how long a score's MIDI file lasts, rounded to whole bars: the loop length of a track.
/// The score writer leaves a few stray ticks after the last bar; rounding to the bar drops them.

#include <filesystem>

namespace sound {

struct MidiLength {
    double seconds = 0; // whole bars only
    int bars = 0;
    double barSeconds = 0;
};

/// Throws std::runtime_error naming the file when it is not a MIDI file of one tempo.
MidiLength ReadMidiLength(const std::filesystem::path& path);

} // namespace sound
