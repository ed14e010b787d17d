"""Reading and writing table files: a JSON array with one row object a line."""

import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
DATA = os.path.join(ROOT, "Assets", "JsonData")


def Path(sheet):
    return os.path.join(DATA, sheet + ".txt")


def Render(rows):
    if not rows:
        return "[]\n"
    lines = [json.dumps(row, ensure_ascii=False, separators=(", ", ": ")) for row in rows]
    return "[\n" + ",\n".join(lines) + "\n]\n"


def Read(sheet):
    with open(Path(sheet), encoding="utf-8") as f:
        return json.load(f)


def Write(sheet, rows):
    os.makedirs(DATA, exist_ok=True)
    with open(Path(sheet), "w", encoding="utf-8") as f:
        f.write(Render(rows))
