#!/usr/bin/env python3
"""Fails on an include that runs against the source layers.

The layer order and the few upward ties the game has to keep are two tables in
docs/architecture.md (under "Layer order" and "Upward ties"): the one place a reader and this
check both look. A folder may include its own headers and those of lower layers; folders on one
layer may not include one another. An upward include passes only when its file and header stand
in the ties table, and a tie that no file makes any more fails too, so the table stays true.
Below the game's engine and platform, no game folder includes an SDL, curl or OpenSSL header.

    tools/layers.py [--root DIR]     checks DIR/src against DIR/docs/architecture.md
"""

import argparse
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+([<"])([^>"]+)[>"]')
SYSTEM_ONLY_BELOW = ("SDL", "curl/", "openssl/")
LOW_LEVEL = {"engine", "platform", "app", "devapp"}


def table_rows(doc, heading):
    """The body rows of the first Markdown table after the heading, as lists of cells."""
    rows, inside = [], False
    for line in doc.splitlines():
        if line.startswith("#"):
            if inside and rows:
                break
            inside = line.lstrip("#").strip() == heading
            continue
        if inside and line.startswith("|"):
            cells = [c.strip().strip("`").strip() for c in line.strip().strip("|").split("|")]
            if not all(set(c) <= set("-: ") for c in cells):
                rows.append(cells)
        elif inside and rows:
            break
    if not rows:
        raise SystemExit(f"layers: no table under '{heading}' in docs/architecture.md")
    return rows[1:]  # the first row names the columns


def read_doc(root):
    path = os.path.join(root, "docs", "architecture.md")
    with open(path, encoding="utf-8") as f:
        doc = f.read()
    level = {}
    for row in table_rows(doc, "Layer order"):
        for folder in re.split(r"[,\s`]+", row[1]):
            if folder:
                level[folder] = int(row[0])
    ties = {}
    for row in table_rows(doc, "Upward ties"):
        if len(row) < 3 or not row[2]:
            raise SystemExit(f"layers: the tie {row[0]} -> {row[1]} gives no reason")
        ties[(row[0], row[1])] = row[2]
    return level, ties


def check(root):
    level, ties = read_doc(root)
    faults, used = [], set()
    src = os.path.join(root, "src")
    for folder, _, files in os.walk(src):
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(folder, name)
            rel = os.path.relpath(path, root)
            own = rel.split(os.sep)[1]
            if own not in level:
                faults.append(f"{rel}:1: folder '{own}' has no layer in docs/architecture.md")
                continue
            with open(path, encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    kind, header = m.groups()
                    if kind == "<":
                        if own not in LOW_LEVEL and header.startswith(SYSTEM_ONLY_BELOW):
                            faults.append(f"{rel}:{number}: game code includes <{header}>")
                        continue
                    other = header.split("/")[0]
                    if other == own or other not in level or "/" not in header:
                        continue
                    if level[other] < level[own]:
                        continue
                    if (rel, header) in ties:
                        used.add((rel, header))
                        continue
                    way = "sideways" if level[other] == level[own] else "upward"
                    faults.append(f"{rel}:{number}: {way} include of {header} ({own} on layer "
                                  f"{level[own]}, {other} on layer {level[other]})")
    for tie in sorted(set(ties) - used):
        faults.append(f"docs/architecture.md:1: the tie {tie[0]} -> {tie[1]} is no longer made")
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(__file__), ".."))
    root = os.path.realpath(parser.parse_args().root)
    faults = check(root)
    for fault in faults:
        print(fault)
    if faults:
        print(f"layers: {len(faults)} includes run against the layers")
        return 1
    print("layers: every include keeps to its layer")
    return 0


if __name__ == "__main__":
    sys.exit(main())
