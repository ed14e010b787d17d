"""A small kit for drawing cut-out figures in the house style: every surface gets a base, one
shade and one highlight under an ink outline with round joins, and every part is a named group
with its joint (data-pivot), as tools/unitgen reads them."""

INK = "#1e1b2e"
# (base, shade, highlight) per material.
CRIMSON = ("#b23a48", "#7a2438", "#e8736f")
GUNMETAL = ("#4a4e63", "#33364a", "#6b7090")
TRACK = ("#363a4d", "#25283a", "#575c78")
BRASS = ("#f2b63c", "#c98a1f", "#ffe08a")
TEAL = ("#2f9c95", "#1f6f70", "#7fd6c8")
STEEL = ("#b8c0d0", "#8a93a8", "#e4e8f2")
CREAM = ("#fff6e0", "#d8c9a8", "#ffffff")


def f(v):
    s = f"{v:.1f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def rrect(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    return (f"M{f(x + r)} {f(y)}H{f(x + w - r)}Q{f(x + w)} {f(y)} {f(x + w)} {f(y + r)}V{f(y + h - r)}"
            f"Q{f(x + w)} {f(y + h)} {f(x + w - r)} {f(y + h)}H{f(x + r)}Q{f(x)} {f(y + h)} {f(x)} {f(y + h - r)}"
            f"V{f(y + r)}Q{f(x)} {f(y)} {f(x + r)} {f(y)}Z")


def circle(cx, cy, r):
    return f"M{f(cx - r)} {f(cy)}a{f(r)} {f(r)} 0 1 0 {f(2 * r)} 0a{f(r)} {f(r)} 0 1 0 {f(-2 * r)} 0Z"


def ellipse(cx, cy, rx, ry):
    return f"M{f(cx - rx)} {f(cy)}a{f(rx)} {f(ry)} 0 1 0 {f(2 * rx)} 0a{f(rx)} {f(ry)} 0 1 0 {f(-2 * rx)} 0Z"


def poly(*pts):
    return "M" + "L".join(f"{f(x)} {f(y)}" for x, y in pts) + "Z"


class Figure:
    """One drawing: its parts in drawing order, each a list of elements."""

    def __init__(self, w, h, pivot="0.5 0.1", prefix="uc"):
        self.w, self.h, self.pivot, self.prefix = w, h, pivot, prefix
        self.clips = []
        self.parts = []
        self.lifts = {}

    def part(self, name, pivot, muzzle=None, lift=0):
        """A named part; lift moves its drawing (and only its drawing) down, for a figure drawn
        lower in a taller frame."""
        items = []
        self.parts.append((name, pivot, muzzle, items))
        if lift:
            self.lifts[name] = lift
        return _Part(self, items)

    def svg(self):
        out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" '
               f'viewBox="0 0 {self.w} {self.h}" data-pivot="{self.pivot}">', "  <defs>"]
        out += self.clip_lines()
        out.append("  </defs>")
        for name, _ in ((p[0], p) for p in self.parts):
            out += self.part_lines(name)
        out.append("</svg>")
        return "\n".join(out) + "\n"

    def clip_lines(self):
        return [f'    <clipPath id="{self.prefix}{i + 1}"><path d="{d}"/></clipPath>' for i, d in enumerate(self.clips)]

    def part_lines(self, name):
        _, pivot, muzzle, items = next(p for p in self.parts if p[0] == name)
        m = f' data-muzzle="{f(muzzle[0])} {f(muzzle[1])}"' if muzzle else ""
        if name in self.lifts:
            m += f' transform="translate(0 {f(self.lifts[name])})"'
        return ([f'  <g id="{name}" data-pivot="{f(pivot[0])} {f(pivot[1])}"{m}>'] + ["    " + e for e in items] +
                ["  </g>"])

    def splice(self, text):
        """Puts this figure's parts in place of the same-named parts of another drawing's text,
        keeping the rest of it; clips go in under this figure's own prefix."""
        import re
        lines = [ln for ln in text.split("\n") if f'<clipPath id="{self.prefix}' not in ln]
        text = "\n".join(lines)
        for name, _, _, _ in self.parts:
            block = re.compile(r'  <g id="' + name + r'"[^\n]*\n(?:    [^\n]*\n)*?  </g>\n')
            if not block.search(text):
                raise ValueError(f"no part {name} to put in place")
            new = "\n".join(self.part_lines(name)) + "\n"
            text = block.sub(lambda _: new, text, count=1)
        return text.replace("  </defs>", "\n".join(self.clip_lines() + ["  </defs>"]), 1)


class _Part:
    def __init__(self, fig, items):
        self.fig, self.items = fig, items

    def surface(self, d, colours, shift=(-3, -3), highlights=(), width=3):
        """A surface: shade under, base shifted up-left within it, highlights, ink outline."""
        base, shade, hi = colours
        self.fig.clips.append(d)
        n = len(self.fig.clips)
        self.items.append(f'<path d="{d}" fill="{shade}"/>')
        inner = [f'  <path d="{d}" fill="{base}" transform="translate({f(shift[0])} {f(shift[1])})"/>']
        inner += [f'  <path d="{h}" fill="{hi}"/>' for h in highlights]
        self.items.append(f'<g clip-path="url(#{self.fig.prefix}{n})">')
        self.items += inner
        self.items.append("</g>")
        self.items.append(f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="{f(width)}" '
                          f'stroke-linejoin="round" stroke-linecap="round"/>')
        return self

    def line(self, d, colour=INK, width=3):
        self.items.append(f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{f(width)}" '
                          f'stroke-linejoin="round" stroke-linecap="round"/>')
        return self

    def dot(self, cx, cy, r, colour, width=2):
        self.items.append(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="{colour}" stroke="{INK}" '
                          f'stroke-width="{f(width)}" stroke-linejoin="round" stroke-linecap="round"/>')
        return self

    def shadow(self, cx, cy, rx, ry=6):
        self.items.append(f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="{INK}" opacity="0.22"/>')
        return self

    def wheels(self, xs, cy, r, hub):
        for x in xs:
            self.surface(circle(x, cy, r), GUNMETAL, (-1, -2), width=2.5)
            self.dot(x, cy, r * 0.38, hub)
        return self

    def track(self, x0, x1, y0, y1, xs, r, hub, colours=TRACK):
        """A track belt round a row of road wheels."""
        rad = (y1 - y0) / 2
        self.surface(rrect(x0, y0, x1 - x0, y1 - y0, rad), colours, (0, -3),
                     [rrect(x0 + rad, y0 + 2, x1 - x0 - 2 * rad, 3, 1.5)])
        return self.wheels(xs, (y0 + y1) / 2, r, hub)
