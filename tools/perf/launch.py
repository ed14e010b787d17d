#!/usr/bin/env python3
"""Times the real game from process start to its start button, under a private Xvfb display.

Usage: tools/perf/launch.py [--runs N] [--display :N] [BUILD]   (BUILD defaults to build/release)
Each run starts with an empty data folder, so the first-start path is what gets timed, then a
second run on the same folder times a returning player's start.
"""
import argparse, datetime, os, shutil, subprocess, sys, tempfile, time

parser = argparse.ArgumentParser()
parser.add_argument("build", nargs="?", default="build/release")
parser.add_argument("--runs", type=int, default=5)
parser.add_argument("--display", default=":57")
parser.add_argument("--limit", type=float, default=30.0)
args = parser.parse_args()

xvfb = subprocess.Popen(["Xvfb", args.display, "-screen", "0", "1280x800x24", "-nolisten", "tcp"],
                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
time.sleep(1.0)
env = dict(os.environ, DISPLAY=args.display, SDL_AUDIODRIVER="dummy")
game = os.path.join(args.build, "bin", "kestrava")


def once(user_dir):
    # Info lines go only to the game's log file, stamped to the millisecond in local time.
    log = os.path.join(user_dir, "kestrava.log")
    skip = os.path.getsize(log) if os.path.exists(log) else 0  # lines of an earlier run
    begun_wall = datetime.datetime.now()
    begun = time.monotonic()
    proc = subprocess.Popen([game, "--user-dir", user_dir], env=env, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    shown = None
    while shown is None and time.monotonic() - begun < args.limit and proc.poll() is None:
        time.sleep(0.01)
        try:
            with open(log, "rb") as f:
                f.seek(skip)
                lines = f.read().decode("utf-8", "replace").splitlines()
        except FileNotFoundError:
            continue
        for line in lines:
            if "start button shown" in line:
                stamp = datetime.datetime.strptime(line[:23], "%Y-%m-%d %H:%M:%S.%f")
                shown = (stamp - begun_wall).total_seconds()
                break
    proc.terminate()
    try:
        proc.wait(5)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait()
    return shown


try:
    results = {"first start": [], "returning": []}
    for _ in range(args.runs):
        folder = tempfile.mkdtemp(prefix="kv-launch-")
        results["first start"].append(once(folder))
        results["returning"].append(once(folder))
        shutil.rmtree(folder, ignore_errors=True)
    for kind, times in results.items():
        good = sorted(t for t in times if t is not None)
        if not good:
            print(f"{kind}: the start button never showed")
            continue
        print(f"{kind}: median {good[len(good) // 2]:.3f} s, min {good[0]:.3f} s, max {good[-1]:.3f} s "
              f"over {len(good)} runs" + (f" ({len(times) - len(good)} never showed)" if len(good) < len(times) else ""))
finally:
    xvfb.terminate()
    xvfb.wait()
