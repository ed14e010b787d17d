#!/usr/bin/env python3
"""The layer check on a small made-up tree: what it lets through and what it stops."""

import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(__file__), "..", "..", "tools", "layers.py")

DOC = """# Architecture

### Layer order

| Layer | Folders |
|---|---|
| 1 | `engine` |
| 2 | `save` |
| 3 | `shell`, `economy` |
| 4 | `battle` |

### Upward ties

| File | Includes | Why |
|---|---|---|
{ties}
"""


class LayerCheck(unittest.TestCase):
    def run_check(self, files, ties=""):
        with tempfile.TemporaryDirectory() as root:
            os.makedirs(os.path.join(root, "docs"))
            with open(os.path.join(root, "docs", "architecture.md"), "w") as f:
                f.write(DOC.format(ties=ties))
            for path, text in files.items():
                full = os.path.join(root, "src", path)
                os.makedirs(os.path.dirname(full), exist_ok=True)
                with open(full, "w") as f:
                    f.write(text)
            done = subprocess.run([sys.executable, CHECK, "--root", root],
                                  capture_output=True, text=True)
            return done.returncode, done.stdout

    def test_includes_downward_and_within_pass(self):
        code, out = self.run_check({
            "battle/Fight.cpp": '#include "battle/Fight.h"\n#include "shell/Toast.h"\n'
                                '#include "engine/Object.h"\n#include <vector>\n',
            "shell/Toast.cpp": '#include "save/Wallet.h"\n',
        })
        self.assertEqual(code, 0, out)

    def test_faults_are_named_by_file_and_line(self):
        cases = [
            ("upward", {"save/Wallet.cpp": '// wallet\n#include "battle/Fight.h"\n'},
             "src/save/Wallet.cpp:2: upward include of battle/Fight.h"),
            ("sideways", {"shell/Toast.cpp": '#include "economy/Shop.h"\n'},
             "src/shell/Toast.cpp:1: sideways include of economy/Shop.h"),
            ("a system header", {"shell/Toast.cpp": "#include <SDL.h>\n"},
             "src/shell/Toast.cpp:1: game code includes <SDL.h>"),
            ("a folder without a layer", {"extra/A.cpp": '#include "engine/Object.h"\n'},
             "src/extra/A.cpp:1: folder 'extra' has no layer"),
        ]
        for name, files, expected in cases:
            with self.subTest(name):
                code, out = self.run_check(files)
                self.assertEqual(code, 1, out)
                self.assertIn(expected, out)

    def test_a_listed_tie_passes_and_a_stale_one_fails(self):
        tie = "| `src/save/Wallet.cpp` | `battle/Fight.h` | gold won counts for the fight |"
        code, out = self.run_check({"save/Wallet.cpp": '#include "battle/Fight.h"\n'}, tie)
        self.assertEqual(code, 0, out)
        code, out = self.run_check({"save/Wallet.cpp": "\n"}, tie)
        self.assertEqual(code, 1, out)
        self.assertIn("the tie src/save/Wallet.cpp -> battle/Fight.h is no longer made", out)

    def test_a_tie_needs_its_reason(self):
        code, out = self.run_check({"save/Wallet.cpp": '#include "battle/Fight.h"\n'},
                                   "| `src/save/Wallet.cpp` | `battle/Fight.h` | |")
        self.assertNotEqual(code, 0)


if __name__ == "__main__":
    unittest.main()
