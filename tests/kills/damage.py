#!/usr/bin/env python3
"""Damages one save file at a time, or its folder, or the disk, then starts the game on it.

A data folder with a veteran in the first slot and a recruit in the second is made once. Each
case of the table takes a copy of it, does one thing to one kind of file (empties it, cuts it
short, flips a bit, puts a folder in its place, makes it unreadable, fills the disk, makes its
folder read-only), starts the game, goes to the save slots and opens the slot the file belongs to,
and then starts once more with everything put right and reads every record (`kestrava-drive
saves`). Each case passes when:

- the game started and reached the headquarters, or said in one line why it cannot start;
- the next start read every record that was readable before the case;
- no file that was good was replaced (a file only counts as replaced when its bytes changed
  and a start on the undamaged folder leaves them alone).

    damage.py DRIVE ASSETS DIR [--jobs N] [--only KIND]

Prints the table and `N passed, N failed, N skipped` last; a failed case keeps its folder and
log under DIR. A full disk and, for root, a read-only folder need mounts of their own: where
this system gives none, those cases are skipped.
"""
import argparse
import concurrent.futures
import os
import re
import shutil
import subprocess
import sys

KINDS = ["preferences.json", "Settings", "UserStatus", "SavedSlotInfoList",
         "Inventory", "Stage", "Commander", "AllyMinion", "RewardDaily"]
CASES = ["empty", "truncated", "bit-flipped", "a folder", "unreadable", "full disk", "read-only folder"]
SLOT_RECORDS = KINDS[4:]

MAKE_BASE = "given veteran\ngiven recruit\nwait 1\n"
# A file set back to its defaults may bring the story and the consent back over the loading
# screen: the slot screen is reached by the scene move the start button makes.
START = """allow errors
until shown startBtn/on
scene SaveSlot
wait 1
tap Slot{row}/Box/btnGameLoad
until scene Lobby
wait 3
"""


def run(cmd, log, **kw):
    with open(log, "a") as out:
        out.write("$ " + " ".join(cmd) + "\n")
        out.flush()
        return subprocess.run(cmd, stdout=out, stderr=subprocess.STDOUT, **kw).returncode


def relative_path(base, kind):
    """The file of a kind in the base folder: slot records in the first slot that has one."""
    if kind == "preferences.json":
        return kind
    if kind not in SLOT_RECORDS:
        return os.path.join("Kestrava", kind + ".kv")
    for slot in range(5):
        rel = os.path.join("Kestrava", "slots", str(slot), kind + ".kv")
        if os.path.exists(os.path.join(base, rel)):
            return rel
    raise SystemExit(f"the base folder has no {kind} record")


def slot_of(rel):
    parts = rel.split(os.sep)
    return int(parts[2]) if len(parts) > 3 and parts[1] == "slots" else 0


def snapshot(folder):
    files = {}
    for top, _, names in os.walk(folder):
        for name in names:
            path = os.path.join(top, name)
            rel = os.path.relpath(path, folder)
            if name.endswith((".kv", ".json")) and not os.path.islink(path):
                with open(path, "rb") as f:
                    files[rel] = f.read()
    return files


def set_aside(folder):
    """What the game moved out of the way: damaged files and the slot folders a new game cleared."""
    found = []
    for top, dirs, names in os.walk(folder):
        for name in dirs + names:
            rel = os.path.relpath(os.path.join(top, name), folder)
            if ".unreadable" in name or os.path.dirname(rel) == os.path.join("Kestrava", "set-aside"):
                found.append(rel)
    return found


def readable(saves_output):
    """The records a `saves` run read: ("slot N", "stage") and ("", "settings") pairs."""
    read = set()
    for line in saves_output.splitlines():
        m = re.match(r"slot (\d): (.*)", line)
        if m:
            for part in m.group(2).split(", "):
                what, state = part.rsplit(" ", 1)
                if state == "read":
                    read.add((int(m.group(1)), what))
        m = re.match(r"\d+ slot\(s\) listed; settings (\w+), player status (\w+)", line)
        if m:
            if m.group(1) == "read":
                read.add((-1, "settings"))
            if m.group(2) == "read":
                read.add((-1, "player status"))
    return read


RECORD_NAMES = {"Settings": "settings", "UserStatus": "player status", "Inventory": "inventory",
                "Stage": "stage", "Commander": "commander", "AllyMinion": "allies", "RewardDaily": "daily"}


class Table:
    def __init__(self, drive, assets, folder):
        self.drive, self.assets, self.folder = drive, assets, folder
        self.root = os.geteuid() == 0
        self.base = os.path.join(folder, "base")

    def drive_cmd(self, data, *rest):
        return [self.drive, "--assets", self.assets, "--user-dir", data, *rest]

    def prepare(self):
        shutil.rmtree(self.folder, ignore_errors=True)
        os.makedirs(self.folder)
        log = os.path.join(self.folder, "base.log")
        script = os.path.join(self.folder, "base.journey")
        with open(script, "w") as f:
            f.write(MAKE_BASE)
        if run(self.drive_cmd(self.base, "--fresh", "run", script), log) != 0:
            raise SystemExit("the base folder could not be made; see " + log)
        self.base_saves = self.saves(self.base, log)
        self.base_files = snapshot(self.base)
        self.mounts = self.root and subprocess.run(
            ["unshare", "-m", "true"], capture_output=True).returncode == 0
        # What a start on the undamaged folder rewrites: those files may change in any case.
        control = os.path.join(self.folder, "control")
        shutil.copytree(self.base, control, symlinks=True)
        self.changed_by_play = {}
        for row in (1, 2):
            shutil.rmtree(control)
            shutil.copytree(self.base, control, symlinks=True)
            self.start(control, row, os.path.join(self.folder, "control.log"))
            after = snapshot(control)
            self.changed_by_play[row] = {f for f, b in self.base_files.items() if after.get(f) != b}

    def saves(self, data, log):
        out = subprocess.run(self.drive_cmd(data, "saves"), capture_output=True, text=True)
        with open(log, "a") as f:
            f.write(out.stdout + out.stderr)
        return readable(out.stdout)

    def start(self, data, row, log, wrap=None):
        script = os.path.join(os.path.dirname(log), os.path.basename(log) + ".journey")
        with open(script, "w") as f:
            f.write(START.format(row=row))
        cmd = self.drive_cmd(data, "run", script)
        return run(wrap(cmd) if wrap else cmd, log)

    def first_start_on_a_full_disk(self):
        """A first start with no room at all: the key cannot be kept, so nothing may be saved."""
        name = "first-start-full-disk"
        if not self.mounts:
            return name, "skipped", "no mounts of our own on this system"
        work = os.path.join(self.folder, name)
        disk, log = os.path.join(work, "disk"), os.path.join(work, "case.log")
        os.makedirs(disk)
        with open(log + ".journey", "w") as f:
            f.write("allow errors\nuntil shown startBtn/on\nscene SaveSlot\nwait 1\n")
        inner = (f"mount -t tmpfs -o size=64k tmpfs '{disk}' && "
                 f"(head -c 1m /dev/zero > '{disk}/filler' 2>/dev/null; true) && "
                 f"\"$@\" --user-dir '{disk}' run '{log}.journey'; code=$?; "
                 f"ls -A '{disk}' > '{work}/left'; exit $code")
        code = run(["unshare", "-m", "sh", "-c", inner, "sh", self.drive, "--assets", self.assets], log)
        with open(log) as f:
            text = f.read()
        with open(os.path.join(work, "left")) as f:
            left = f.read().split()
        records = [f for f in left if f.endswith(".kv")] + (["Kestrava"] if "Kestrava" in left else [])
        notices = sorted(set(re.findall(r"save notice shown: Timed:(\d+)", text)))
        detail = f"{'started' if code == 0 else 'did not start'}; notices {','.join(notices) or 'none'}; " \
                 f"written: {', '.join(records) or 'no record'}"
        if code != 0 or "74" not in notices or records:
            return name, "FAILED", detail + f"; see {log}"
        shutil.rmtree(work)
        return name, "passed", detail

    def case(self, kind, case):
        name = f"{kind}-{case}".replace(" ", "-")
        work = os.path.join(self.folder, name)
        data = os.path.join(work, "data")
        log = os.path.join(work, "case.log")
        shutil.rmtree(work, ignore_errors=True)
        os.makedirs(work)
        shutil.copytree(self.base, data, symlinks=True)
        rel = relative_path(self.base, kind)
        target = os.path.join(data, rel)
        row = slot_of(rel) + 1
        wrap = None
        restore = None
        if case in ("full disk", "read-only folder") and not self.mounts and (case == "full disk" or self.root):
            return name, "skipped", "no mounts of our own on this system"
        with open(target, "rb") as f:
            good = f.read()
        if case == "empty":
            open(target, "wb").close()
        elif case == "truncated":
            with open(target, "wb") as f:
                f.write(good[: len(good) // 2])
        elif case == "bit-flipped":
            flipped = bytearray(good)
            flipped[len(flipped) // 2] ^= 0x10
            with open(target, "wb") as f:
                f.write(flipped)
        elif case == "a folder":
            os.remove(target)
            os.makedirs(os.path.join(target, "inside"))
        elif case == "unreadable":
            if self.root:
                # Root reads past any mode bits: a link to itself cannot be opened by anyone.
                os.remove(target)
                os.symlink(os.path.basename(target), target)
            else:
                os.chmod(target, 0)
                restore = lambda: os.chmod(target, 0o600)
        elif case == "read-only folder":
            folder = os.path.dirname(target)
            if self.root:
                inner = (f"mount --bind '{folder}' '{folder}' && mount -o remount,bind,ro '{folder}' && "
                         'exec "$@"')
                wrap = lambda cmd: ["unshare", "-m", "sh", "-c", inner, "sh", *cmd]
            else:
                os.chmod(folder, 0o555)
                restore = lambda: os.chmod(folder, 0o755)
        elif case == "full disk":
            # The start on a small disk that is full, the kind's file to be written anew; the
            # folder is copied back out for the next start, with room again.
            os.remove(target)
            disk = os.path.join(work, "disk")
            os.makedirs(disk)
            inner = (f"mount -t tmpfs -o size=2m tmpfs '{disk}' && cp -a '{data}/.' '{disk}/' && "
                     f"(head -c 4m /dev/zero > '{disk}/filler' 2>/dev/null; true) && "
                     f"\"$@\" --user-dir '{disk}' run '{log}.journey'; code=$?; "
                     f"rm -f '{disk}/filler'; rm -rf '{data}'; cp -a '{disk}/.' '{data}/'; exit $code")
            wrap = lambda cmd: ["unshare", "-m", "sh", "-c", inner, "sh", self.drive, "--assets", self.assets]
        code = self.start(data, row, log, wrap)
        if restore:
            restore()
        with open(log) as f:
            text = f.read()
        notices = sorted(set(re.findall(r"save notice shown: Timed:(\d+)", text)))
        said = [l for l in text.splitlines() if l.startswith("kestrava: ")]
        if code == 0:
            how = "started"
        elif said and len(said) == 1:
            how = "refused: " + said[0][len("kestrava: "):].split(":")[0]
        else:
            return name, "FAILED", f"the game did not start (exit {code}); see {log}"
        # The next start, with the case undone: the folder as the case left it.
        if case == "unreadable" and self.root and os.path.islink(target):
            os.remove(target)  # a link nothing could open is no record; the game set it aside or skipped it
        read = self.saves(data, log)
        damaged = {(-1 if kind not in SLOT_RECORDS else slot_of(rel), RECORD_NAMES.get(kind, ""))}
        if case == "read-only folder":
            damaged = set()
        lost = sorted(r for r in self.base_saves - read if r not in damaged)
        after = snapshot(data)
        replaced = sorted(f for f, b in self.base_files.items()
                          if f != rel and f in after and after[f] != b and f not in self.changed_by_play[row])
        gone = sorted(f for f in self.base_files if f != rel and f not in after and not f.endswith(".log"))
        asides = sorted(set_aside(data))
        detail = f"{how}; notices {','.join(notices) or 'none'}; set aside {', '.join(asides) or 'nothing'}"
        if lost or replaced or gone:
            return name, "FAILED", (f"{detail}; not read next time: {lost}; replaced: {replaced}; "
                                    f"gone: {gone}; see {log}")
        shutil.rmtree(work)
        return name, "passed", detail


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("drive")
    parser.add_argument("assets")
    parser.add_argument("dir")
    parser.add_argument("--jobs", type=int, default=3)
    parser.add_argument("--only", help="one kind of file")
    args = parser.parse_args()
    os.environ.update(SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    table = Table(os.path.abspath(args.drive), os.path.abspath(args.assets), os.path.abspath(args.dir))
    table.prepare()
    kinds = [args.only] if args.only else KINDS
    cases = [(k, c) for k in kinds for c in CASES]
    counts = {"passed": 0, "FAILED": 0, "skipped": 0}
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        rows = list(pool.map(lambda kc: table.case(*kc), cases))
        if not args.only:
            rows.append(table.first_start_on_a_full_disk())
        for name, verdict, detail in rows:
            counts[verdict] += 1
            print(f"{name:40} {verdict:8} {detail}")
            sys.stdout.flush()
    print(f"{counts['passed']} passed, {counts['FAILED']} failed, {counts['skipped']} skipped")
    return 1 if counts["FAILED"] else 0


if __name__ == "__main__":
    sys.exit(main())
