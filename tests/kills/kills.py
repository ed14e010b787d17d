#!/usr/bin/env python3
"""Kills the game at random moments of play, over and over, and after each kill checks that every
slot of its data folder still loads.

Each round starts the driver's monkey on the same data folder (emptied only before the first
round), lets it play for a random time, sends it SIGKILL, then starts the game on that folder once
more and reads every record of every slot (`kestrava-drive saves`). A kill can land anywhere: in
the loading screen, while the save key is made, in a battle, half-way through writing a file.

    kills.py DRIVE ASSETS DIR [--rounds N] [--seed S] [--from new|veteran] [--longest SECONDS]

Prints a line for each failed round and `N kills, F failures` last; a failed round's data folder
is kept as DIR/failed-ROUND. Exits 1 when any round failed.
"""
import argparse
import os
import random
import shutil
import signal
import subprocess
import sys
import time


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("drive")
    parser.add_argument("assets")
    parser.add_argument("dir")
    parser.add_argument("--rounds", type=int, default=500)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--from", dest="start", choices=["new", "veteran"], default="new")
    parser.add_argument("--longest", type=float, default=8.0, help="the longest play before a kill, in seconds")
    args = parser.parse_args()

    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    folder = os.path.join(args.dir, "data")
    shutil.rmtree(args.dir, ignore_errors=True)
    os.makedirs(args.dir)
    chance = random.Random(args.seed)
    base = [args.drive, "--assets", args.assets, "--user-dir", folder]
    kills = failures = 0
    fresh = True
    started = time.monotonic()
    for round_ in range(1, args.rounds + 1):
        log_path = os.path.join(args.dir, "round.log")
        monkey = base + ["--seed", str(args.seed * 100000 + round_), "monkey", "--taps", "1000000",
                         "--from", args.start]
        if not fresh:
            monkey.append("--keep")
        fresh = False
        play = chance.uniform(0.2, args.longest)
        with open(log_path, "w") as log:
            game = subprocess.Popen(monkey, env=env, stdout=log, stderr=subprocess.STDOUT)
            try:
                # The monkey stops by itself only when it finds something wrong.
                code = game.wait(timeout=play)
                problem = f"the monkey stopped by itself with {code} after {play:.2f} s"
            except subprocess.TimeoutExpired:
                game.send_signal(signal.SIGKILL)
                game.wait()
                kills += 1
                problem = None
            finally:
                if game.poll() is None:  # this script itself was stopped
                    game.kill()
            if problem is None:
                check = subprocess.run(base + ["saves"], env=env, stdout=log, stderr=subprocess.STDOUT)
                if check.returncode != 0:
                    problem = f"after a kill at {play:.2f} s the saves do not all load"
        if problem:
            failures += 1
            kept = os.path.join(args.dir, f"failed-{round_}")
            shutil.copytree(folder, os.path.join(kept, "data"), dirs_exist_ok=True)
            shutil.copy(log_path, os.path.join(kept, "round.log"))
            with open(log_path) as log:
                tail = log.read().splitlines()[-15:]
            print(f"round {round_}: {problem}; kept in {kept}")
            for line in tail:
                print("    " + line)
            sys.stdout.flush()
            # What was set aside would fail every later round too: go on from an empty folder.
            shutil.rmtree(folder, ignore_errors=True)
            fresh = True
    print(f"{time.monotonic() - started:.0f} s")
    print(f"{kills} kills, {failures} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
