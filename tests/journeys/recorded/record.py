#!/usr/bin/env python3
"""Plays a journey at the wall clock's pace through SDL's disk audio driver and measures what the
game sent to the speakers, stretch by stretch, between the journey's `mark` lines.

    record.py DRIVE ASSETS USER_DIR JOURNEY

The recording is 16-bit stereo at 44.1 kHz. What each stretch must sound like is in EXPECTED.
"""
import math
import os
import struct
import subprocess
import sys
import tempfile
from pathlib import Path

RATE, CHANNELS, WIDTH = 44100, 2, 2
SILENT_DB = -70.0
# A mark is taken from how much of the recording is on disk, which trails what the game has
# sent by a buffer or two: each stretch is measured without its edges.
EDGE_SECONDS = 0.25

# stretch -> (lowest, highest) RMS in dBFS; None leaves that side open.
EXPECTED = {
    "music-full": (-35.0, None),
    "music-muted": (None, SILENT_DB),
    "effects-only": (-50.0, None),
    "effects-muted": (None, SILENT_DB),
    "everything": (-35.0, None),
}


def db(value):
    return 20 * math.log10(value) if value > 0 else -200.0


def measure(samples):
    """RMS and peak in dBFS, and how many samples sit pinned at full scale."""
    if not samples:
        return -200.0, -200.0, 0
    power = sum(s * s for s in samples) / len(samples)
    peak = max(abs(s) for s in samples)
    pinned = sum(1 for s in samples if s >= 32767 or s <= -32768)
    return db(math.sqrt(power) / 32768), db(peak / 32768), pinned


def main():
    drive, assets, user_dir, journey = sys.argv[1:5]
    work = tempfile.TemporaryDirectory()
    recording = Path(work.name, "battle.raw")
    marks = Path(work.name, "marks.txt")
    env = dict(os.environ, SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=str(recording),
               KV_MARKS=str(marks), SDL_VIDEODRIVER="offscreen")
    code = subprocess.call([drive, "--assets", assets, "--user-dir", user_dir, "--fresh", "--real-time",
                            "run", journey], env=env)
    if code != 0:
        sys.exit(f"the journey failed ({code})")
    raw = recording.read_bytes()
    frame = CHANNELS * WIDTH
    samples = struct.unpack(f"<{len(raw) // WIDTH}h", raw[: len(raw) // frame * frame])

    stretches, start = {}, 0
    for line in marks.read_text().splitlines():
        name, offset = line.split()
        end = int(offset) // frame * CHANNELS
        edge = int(EDGE_SECONDS * RATE) * CHANNELS
        stretches[name] = samples[start + edge : max(start + edge, end - edge)]
        start = end
    problems = []
    levels = {}
    for name, part in stretches.items():
        rms, peak, pinned = measure(part)
        levels[name] = rms
        print(f"{name:14} {len(part) / CHANNELS / RATE:5.1f} s  RMS {rms:6.1f} dBFS  peak {peak:6.1f} dBFS"
              f"  pinned {pinned}")
        low, high = EXPECTED.get(name, (None, None))
        if low is not None and rms < low:
            problems.append(f"{name}: RMS {rms:.1f} dBFS, expected at least {low}")
        if high is not None and rms > high:
            problems.append(f"{name}: RMS {rms:.1f} dBFS, expected silence (under {high})")
        if pinned:
            problems.append(f"{name}: {pinned} samples clip")
    # Half the music volume is heard as quieter, yet not gone.
    if "music-half" in levels and "music-full" in levels:
        drop = levels["music-full"] - levels["music-half"]
        print(f"half volume lowers the music by {drop:.1f} dB")
        if not 3.0 <= drop <= 12.0:
            problems.append(f"half the music volume lowers it by {drop:.1f} dB, expected about 6")
    missing = [name for name in EXPECTED if name not in stretches]
    if missing:
        problems.append("the journey left out " + ", ".join(missing))
    for p in problems:
        print("problem:", p)
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
