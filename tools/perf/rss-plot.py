#!/usr/bin/env python3
"""The resident size of a campaign run over time, with its chapters marked.

  rss-plot.py --png FILE RUN [RUN ...]
  rss-plot.py --svg FILE RUN [RUN ...]

A RUN is NAME=SAMPLES:LOG. SAMPLES has one line per sample, "unix_time rss_kB lines_of_log",
taken while `kestrava-drive --seed N campaign --chapters 20` writes LOG; the log's lines
"stage C-1: ..." and "stage hard C-1: ..." mark where each chapter began. Each run is drawn from
its own start, in its own colour, the chapters of the last one along the top.
"""

import re
import subprocess
import sys
import tempfile

COLOURS = ["#b0b0b0", "#2b6cb0", "#c05621"]


def Read(run):
    name, paths = run.split("=", 1)
    samples_path, log_path = paths.split(":", 1)
    samples = []
    with open(samples_path, encoding="utf-8") as f:
        for line in f:
            parts = line.split()
            if len(parts) == 3 and parts[1].isdigit():
                samples.append((int(parts[0]), int(parts[1]) / 1024.0, int(parts[2])))
    t0 = samples[0][0]
    samples = [(t - t0, mb, lines) for t, mb, lines in samples]
    chapters = []  # (seconds, label)
    first = re.compile(r"^stage (hard )?(\d+)-1: ")
    with open(log_path, encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            m = first.match(line)
            if not m:
                continue
            at = next((t for t, _, lines in samples if lines >= number), samples[-1][0])
            chapters.append((at, ("H" if m.group(1) else "") + m.group(2)))
    return name, samples, chapters


def Svg(runs):
    w, h, left, top, plot_w, plot_h = 900, 420, 60, 40, 800, 300
    end = max(s[-1][0] for _, s, _ in runs)
    most = max(max(mb for _, mb, _ in s) for _, s, _ in runs)
    ceiling = (int(most / 100) + 1) * 100

    def x(t):
        return left + plot_w * t / end

    def y(mb):
        return top + plot_h - plot_h * mb / ceiling

    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" font-family="sans-serif" font-size="12">' % (w, h),
           '<rect width="100%" height="100%" fill="#fbf7ee"/>']
    for mb in range(0, ceiling + 1, 100):
        out.append('<line x1="%d" y1="%.1f" x2="%d" y2="%.1f" stroke="#ddd"/>' % (left, y(mb), left + plot_w, y(mb)))
        out.append('<text x="%d" y="%.1f" text-anchor="end" fill="#555">%d MB</text>' % (left - 6, y(mb) + 4, mb))
    for at, label in runs[-1][2]:
        out.append('<line x1="%.1f" y1="%d" x2="%.1f" y2="%d" stroke="#e6dcc8"/>' % (x(at), top, x(at), top + plot_h))
        out.append('<text x="%.1f" y="%d" text-anchor="middle" fill="#555" font-size="10">%s</text>' % (x(at), top - 6, label))
    out.append('<line x1="%d" y1="%d" x2="%d" y2="%d" stroke="#333"/>' % (left, top + plot_h, left + plot_w, top + plot_h))
    out.append('<line x1="%d" y1="%d" x2="%d" y2="%d" stroke="#333"/>' % (left, top, left, top + plot_h))
    for s in range(0, end + 1, 100):
        out.append('<text x="%.1f" y="%d" text-anchor="middle" fill="#555">%d s</text>' % (x(s), top + plot_h + 16, s))
    for k, (name, samples, _) in enumerate(runs):
        colour = COLOURS[k % len(COLOURS)]
        pts = " ".join("%.1f,%.1f" % (x(t), y(mb)) for t, mb, _ in samples)
        out.append('<polyline points="%s" fill="none" stroke="%s" stroke-width="1.5"/>' % (pts, colour))
        out.append('<rect x="%d" y="%d" width="14" height="10" fill="%s"/>' % (left + 10, top + plot_h + 30 + 16 * k, colour))
        out.append('<text x="%d" y="%d" fill="#333">%s</text>' % (left + 30, top + plot_h + 39 + 16 * k, name))
    out.append('<text x="%d" y="%d" text-anchor="end" fill="#333">chapters of the last run along the top (H: Hard); resident size sampled every 5 s</text>'
               % (left + plot_w, top + plot_h + 39))
    out.append("</svg>")
    return "\n".join(out) + "\n"


def main(argv):
    if len(argv) < 4 or argv[1] not in ("--png", "--svg"):
        print(__doc__, file=sys.stderr)
        return 2
    svg = Svg([Read(arg) for arg in argv[3:]])
    if argv[1] == "--svg":
        with open(argv[2], "w", encoding="utf-8") as f:
            f.write(svg)
        return 0
    with tempfile.NamedTemporaryFile("w", suffix=".svg", encoding="utf-8") as f:
        f.write(svg)
        f.flush()
        subprocess.run(["rsvg-convert", f.name, "-o", argv[2]], check=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
