#!/usr/bin/env python3
"""A campaign run told to stop ends within seconds, and still says how far it got: the line of
the stage under way, marked as stopped, then the summary.

    stopped.py DRIVER ASSETS DATA_DIR
"""
import re
import signal
import subprocess
import sys

drive, assets, data = sys.argv[1:4]
run = subprocess.Popen(
    [drive, "--assets", assets, "--user-dir", data, "--seed", "1", "campaign", "--chapters", "1"],
    stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)

lines = []
for line in run.stdout:
    lines.append(line)
    if line.startswith("stage 1-1:"):
        break
else:
    sys.exit("the run ended before its first stage line:\n" + "".join(lines))

# Mid-run: the first stage is settled and the next one is under way.
run.send_signal(signal.SIGTERM)
try:
    rest, _ = run.communicate(timeout=30)
except subprocess.TimeoutExpired:
    run.kill()
    sys.exit("still running 30 s after SIGTERM")
lines += rest.splitlines(keepends=True)
text = "".join(lines)

problems = []
if run.returncode != 128 + signal.SIGTERM:
    problems.append(f"exit code {run.returncode}, not {128 + signal.SIGTERM}")
if not re.search(r"^stage 1-\d+: (not )?cleared, stopped, \d+ tries", text, re.M):
    problems.append("no line for the stage under way")
if not re.search(r"cleared \d+ of 10 stages in \d+ battles\n\Z", text):
    problems.append("the summary is not the last line")
if problems:
    sys.exit("; ".join(problems) + ":\n" + text)
print(text, end="")
