#!/usr/bin/env python3
"""Sums up a KV_FRAME_TIMES file: the stretches between marks, or the slowest frames of one.

Usage: tools/perf/frames.py FILE [--from MARK] [--to MARK]
"""
import argparse

parser = argparse.ArgumentParser()
parser.add_argument("file")
parser.add_argument("--from", dest="start")
parser.add_argument("--to", dest="end")
args = parser.parse_args()

frames, on = [], args.start is None
for line in open(args.file):
    line = line.strip()
    if line.startswith("mark "):
        name = line[5:]
        if name == args.start:
            on = True
        elif name == args.end:
            break
        continue
    if on and line:
        frames.append(float(line))
if not frames:
    raise SystemExit("no frames in that stretch")
ordered = sorted(frames)
n = len(frames)
print(f"frames {n}, at 60 a second {n / 60:.2f} s; work {sum(frames) / 1000:.3f} s")
print(f"median {ordered[n // 2]:.2f} ms, 99th {ordered[min(n - 1, n * 99 // 100)]:.2f} ms, "
      f"slowest {', '.join(f'{t:.1f}' for t in ordered[-5:][::-1])} ms")
