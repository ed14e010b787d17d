#!/usr/bin/env python3
"""No two figures, and no two item icons, may be the same drawing in other colours.

    tests/art/distinct.py [ROOT]           fail on any pair drawn alike, listing them
    tests/art/distinct.py --parts [ROOT]   also list the parts that several figures share

A drawing's shape key is what is left of it once its colours are taken out: every element's
tag and geometry (path data, circles, boxes, transforms, stroke widths), part by part, with fill,
stroke colour and opacity dropped. Two figures whose part sets and outlines give the same key are
one figure recoloured; so are two icons. Two figures that share two of the parts that make their
outline (head, body and weapon; hull, turret and barrel) drawn alike are one figure with small
changes, and fail as well.
"""
import hashlib
import re
import sys
import xml.etree.ElementTree as ET
from collections import defaultdict
from pathlib import Path

COLOUR = {"fill", "stroke", "color", "opacity", "fill-opacity", "stroke-opacity", "stop-color",
          "stop-opacity", "style"}
NUMBER = re.compile(r"-?\d+(?:\.\d+)?")


def local(tag):
    return tag.rsplit("}", 1)[-1]


def geometry(el):
    """An element's shape with its colours left out, its numbers rounded to half a unit."""
    attrs = []
    for k, v in sorted(el.attrib.items()):
        k = local(k)
        if k in COLOUR or k == "id" or k.startswith("data-name"):
            continue
        # Clip references are numbered per file; the clip's own shape is keyed where it is drawn.
        if k == "clip-path":
            continue
        attrs.append(f"{k}={NUMBER.sub(lambda m: str(round(float(m.group()) * 2) / 2), v)}")
    return local(el.tag) + "(" + ",".join(attrs) + ")"


def shape_key(path):
    """The drawing's parts (named groups) each as the shapes it draws, colours taken out."""
    root = ET.parse(path).getroot()
    parts = {}

    def walk(el, part, out):
        tag = local(el.tag)
        if tag in ("defs", "title", "desc", "metadata"):
            return
        if tag == "g" and el.get("id"):
            inner = []
            for child in el:
                walk(child, el.get("id"), inner)
            parts[el.get("id")] = hashlib.sha1("|".join(inner).encode()).hexdigest()[:12]
            out.append("part:" + el.get("id"))
            return
        if tag != "svg":
            out.append(geometry(el))
        for child in el:
            walk(child, part, out)

    top = []
    walk(root, None, top)
    whole = "|".join(top) + "|" + "|".join(f"{k}:{v}" for k, v in sorted(parts.items()))
    return hashlib.sha1(whole.encode()).hexdigest()[:16], parts


def alike(files):
    """Groups of files whose shape keys are equal."""
    by_key = defaultdict(list)
    for f in files:
        by_key[shape_key(f)[0]].append(f.stem)
    return [sorted(v) for v in by_key.values() if len(v) > 1]


# The parts that make a figure's outline: limbs and wheels may be common stock, these may not.
DEFINING = ("head", "body", "weapon", "hull", "turret", "barrel")


def near_copies(files):
    """Pairs of figures that share two or more of their defining parts, drawn alike."""
    keys = {f.stem: shape_key(f)[1] for f in files}
    stems = sorted(keys)
    out = []
    for i, a in enumerate(stems):
        for b in stems[i + 1:]:
            same = [p for p in DEFINING if p in keys[a] and keys[a][p] == keys[b].get(p)]
            if len(same) >= 2:
                out.append((a, b, same))
    return out


def shared_parts(files):
    """Parts that several figures draw identically (a hull, a head), for finding near-copies."""
    by_part = defaultdict(list)
    for f in files:
        for name, h in shape_key(f)[1].items():
            if name != "shadow":
                by_part[(name, h)].append(f.stem)
    return sorted(((name, sorted(v)) for (name, _), v in by_part.items() if len(v) > 1), key=lambda e: -len(e[1]))


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    root = Path(args[0]) if args else Path(__file__).resolve().parents[2]
    images = root / "Assets" / "Images"
    sets = {
        "figures": sorted((images / "units").glob("min_*.svg")) + sorted((images / "bosses").glob("boss_??.svg")),
        "item icons": sorted((images / "item").glob("item_*.svg")),
    }
    failed = False
    for what, files in sets.items():
        if not files:
            print(f"distinct: no {what} found under {images}")
            failed = True
            continue
        for group in alike(files):
            print(f"distinct: these {what} are one drawing in other colours: {', '.join(group)}")
            failed = True
        if what == "figures":
            for a, b, same in near_copies(files):
                print(f"distinct: {a} and {b} share their {' and '.join(same)}: one figure with small changes")
                failed = True
        if "--parts" in sys.argv:
            for name, stems in shared_parts(files):
                print(f"  {what}: part '{name}' drawn alike in {len(stems)}: {', '.join(stems)}")
    print(f"distinct: {sum(len(f) for f in sets.values())} drawings read, {'fault' if failed else 'no repeats'}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
