#!/usr/bin/env python3
"""Draws the tracked figures that must stand apart in a crowd: the Hegemony's tank marks and the
three element tanks, and the chassis of the cars and of two allied tanks. Each has an outline of its own (a tankette, a lance, a fortress, a
two-storey tyrant, a fist; a kettle, a bog jar, an icebox), not a recolour of one chassis.

    tools/art/tanks.py     rewrite their drawings in Assets/Images/units/

Then run tools/unitgen/units.py, which builds the templates from the drawings.
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from figure_kit import (BRASS, CREAM, CRIMSON, GUNMETAL, INK, STEEL, TEAL, Figure, circle, ellipse,  # noqa: E402
                        poly, rrect)

OUT = Path(__file__).resolve().parents[2] / "Assets" / "Images" / "units"
GOO = ("#7ed957", "#4f9c3a", "#c4f29a")
FROST = ("#9ad8f0", "#5aa8cc", "#e0f6ff")
FLAME = ("#f08a2c", "#c0561a", "#ffd27a")
MUD = "#6b5a3a"


def ally_deck(fig, shadow_rx, deck, track, shine=None):
    """The shadow, a teal deck and the tracks under it. The deck is a box x, y, w, h with rounded
    corners r and a shine along its top, or an outline path with the shine given beside it."""
    fig.part("shadow", (140, 188)).shadow(140, 188, shadow_rx)
    if isinstance(deck, str):
        outline = deck
    else:
        x, y, w, h, r = deck
        outline, shine = rrect(x, y, w, h, r), rrect(x + 7, y + 4, w - 18, 4, 2)
    hull = fig.part("hull", (140, 150))
    hull.surface(outline, TEAL, highlights=[shine])
    fig.part("tracks", (140, 166)).track(*track)
    return hull


def kettle_pyro():
    fig = Figure(280, 200)
    hull = ally_deck(fig, 104, (46, 126, 190, 28, 9), (40, 240, 148, 184, [60, 92, 124, 156, 188, 220], 13, BRASS[0]))
    hull.line("M58 140H224", BRASS[1], 4)
    spout = fig.part("barrel", (180, 100), (250, 70))
    spout.surface("M176 94L186 114Q224 104 244 74L234 66Q214 90 176 94Z", BRASS, (-2, -2))
    spout.surface(circle(243, 69, 7), FLAME, (-1, -1))
    body = fig.part("turret", (130, 120))
    body.line("M94 72Q130 14 166 72", INK, 11).line("M94 72Q130 14 166 72", TEAL[0], 5)
    body.surface("M68 128Q64 70 130 62Q196 70 192 128Z", BRASS, (-4, -4), [ellipse(98, 88, 8, 16)])
    body.surface(ellipse(130, 64, 28, 8), TEAL, (-2, -2))
    body.surface(circle(130, 52, 7), TEAL, (-1, -1))
    body.surface("M130 84Q146 102 138 116Q130 124 122 116Q114 102 130 84Z", FLAME, (-1, -1))
    return fig


def bog_breath():
    fig = Figure(280, 200)
    hull = ally_deck(fig, 112, "M30 132H250Q258 150 236 158H48Q24 150 30 132Z",
                     (34, 246, 154, 182, [52, 78, 104, 130, 156, 182, 208, 230], 10, MUD), rrect(40, 134, 196, 4, 2))
    for x, y, r in ((62, 150, 5), (112, 152, 4), (198, 149, 6), (226, 152, 3)):
        hull.dot(x, y, r, MUD, 1.5)
    hose = fig.part("barrel", (158, 106), (250, 84))
    hose.line("M156 106Q196 128 214 98Q226 80 240 86", INK, 15).line("M156 106Q196 128 214 98Q226 80 240 86", TEAL[1], 8)
    hose.surface(rrect(236, 76, 16, 18, 4), GUNMETAL, (-1, -1))
    jar = fig.part("turret", (120, 124))
    jar.surface(rrect(70, 76, 100, 56, 12), GUNMETAL, highlights=[rrect(76, 80, 86, 4, 2)])
    jar.surface("M84 78Q80 44 120 40Q160 44 156 78Z", GOO, (-4, -3), [ellipse(102, 56, 6, 10)])
    jar.line("M84 78Q80 44 120 40Q160 44 156 78", "#fff6e0", 2)
    for x, y, r in ((100, 30, 6), (118, 20, 8), (140, 30, 5)):
        jar.dot(x, y, r, GOO[0], 2.5)
    return fig


def icebox():
    fig = Figure(280, 200)
    hull = ally_deck(fig, 100, (50, 128, 180, 26, 6), (48, 232, 150, 182, [66, 98, 130, 162, 194, 216], 12, FROST[0]))
    hull.line("M36 186H248Q258 186 262 176", STEEL[1], 5)
    gun = fig.part("barrel", (166, 100), (252, 96))
    gun.surface(poly((164, 90), (224, 86), (250, 78), (250, 114), (224, 106), (164, 104)), FROST, (-2, -2))
    gun.line("M226 88V104", INK, 2.5)
    box = fig.part("turret", (118, 116))
    box.surface(rrect(72, 36, 94, 98, 10), CREAM, (-3, -3), [rrect(80, 42, 6, 84, 3)])
    box.line("M72 76H166", INK, 3)
    box.surface(rrect(150, 50, 7, 18, 3), GUNMETAL, (-1, -1), width=2)
    box.surface(rrect(150, 86, 7, 28, 3), GUNMETAL, (-1, -1), width=2)
    box.surface("M68 40Q76 24 90 32Q100 20 114 30Q128 18 140 30Q154 22 170 40L166 46H72Z", FROST, (-1, -2))
    box.line("M118 88V120M104 96L132 112M132 96L104 112", FROST[1], 3)
    return fig


def enemy_chassis(fig, shadow, hull_pivot, hull_pts, tracks_pivot, track):
    """The shadow, a crimson hull of the given outline lit along its deck, and the tracks."""
    fig.part("shadow", shadow[:2]).shadow(*shadow)
    (x0, y0), (x1, y1) = hull_pts[1], hull_pts[2]
    hull = fig.part("hull", hull_pivot)
    hull.surface(poly(*hull_pts), CRIMSON, highlights=[poly((x0 + 8, y0 + 4), (x1 - 4, y1 + 4), (x1, y1 + 9),
                                                             (x0 + 8, y0 + 10))])
    fig.part("tracks", tracks_pivot).track(*track)
    return hull


def mk1():
    """The tankette: a tall little box on four big wheels, a cupola and a stub of a gun."""
    fig = Figure(280, 200)
    hull = enemy_chassis(fig, (142, 188, 84), (140, 150), [(64, 152), (66, 104), (188, 104), (220, 130), (220, 152)],
                         (140, 166), (62, 222, 146, 184, [84, 118, 152, 190], 15, CRIMSON[0]))
    for x in (80, 104, 128, 152, 176):
        hull.dot(x, 120, 3, CRIMSON[1], 1.5)
    gun = fig.part("barrel", (158, 88), (218, 88))
    gun.surface(rrect(156, 82, 52, 12, 4), GUNMETAL, (-1, -2))
    gun.surface(rrect(204, 77, 12, 22, 3), GUNMETAL, (-1, -2))
    top = fig.part("turret", (132, 104))
    top.surface(rrect(124, 54, 9, 18, 2), GUNMETAL, (-1, -1), width=2.5)
    top.surface("M102 106Q102 70 132 68Q162 70 162 106Z", GUNMETAL, (-3, -3), [ellipse(118, 82, 5, 9)])
    return fig


def mk3():
    """The Lancer: a long low wedge, its turret at the back and a spear of a gun with a pennant."""
    fig = Figure(340, 200)
    enemy_chassis(fig, (170, 188, 140), (170, 150), [(36, 154), (44, 130), (226, 124), (312, 148), (306, 154)],
                  (165, 166), (36, 302, 150, 182, [54, 82, 110, 138, 166, 194, 222, 250, 280], 12, CRIMSON[0]))
    lance = fig.part("barrel", (170, 110), (340, 108))
    lance.surface(poly((166, 105), (300, 104), (300, 112), (166, 115)), GUNMETAL, (-1, -2))
    lance.surface(poly((298, 98), (338, 108), (298, 118)), STEEL, (-2, -2))
    top = fig.part("turret", (122, 124))
    top.line("M96 106L88 58", INK, 4)
    top.surface(poly((88, 58), (58, 66), (88, 76)), CRIMSON, (-1, -1), width=2.5)
    top.surface(poly((78, 128), (90, 102), (152, 98), (180, 114), (176, 128)), GUNMETAL,
                highlights=[poly((94, 104), (148, 101), (152, 106), (94, 108))])
    return fig


def mk4():
    """The Warden: no turret at all but a walled casemate, crenellated, with twin guns."""
    fig = Figure(300, 220)
    enemy_chassis(fig, (150, 208, 124), (150, 170), [(34, 170), (40, 134), (250, 134), (268, 170)],
                  (145, 186), (36, 266, 166, 202, [56, 88, 120, 152, 184, 216, 246], 14, CRIMSON[0]))
    guns = fig.part("barrel", (222, 104), (282, 98))
    guns.surface(rrect(218, 88, 62, 10, 3), GUNMETAL, (-1, -2))
    guns.surface(rrect(218, 106, 54, 10, 3), GUNMETAL, (-1, -2))
    wall = fig.part("turret", (150, 134))
    for x in (72, 110, 148, 186):
        wall.surface(rrect(x, 38, 26, 26, 3), GUNMETAL, (-2, -2))
    wall.surface(rrect(66, 56, 158, 82, 6), GUNMETAL, (-3, -3), [rrect(74, 62, 140, 5, 2)])
    wall.surface(rrect(198, 78, 30, 50, 5), CRIMSON, (-2, -2))
    wall.line("M88 84H182M88 108H182", GUNMETAL[1], 3)
    wall.line("M136 70V94", INK, 4)
    return fig


def mk5():
    """The Tyrant: two turrets one upon the other, smokestacks behind and a spiked prow."""
    fig = Figure(340, 230)
    hull = enemy_chassis(fig, (170, 218, 140), (170, 180), [(30, 178), (40, 138), (282, 138), (314, 178)],
                         (165, 196), (32, 306, 174, 210, [52, 86, 120, 154, 188, 222, 256, 288], 14, CRIMSON[0]))
    for y in (142, 158):
        hull.surface(poly((312, y), (332, y + 6), (312, y + 12)), STEEL, (-1, -1), width=2.5)
    gun = fig.part("barrel", (236, 120), (336, 116))
    gun.surface(rrect(232, 110, 96, 16, 5), GUNMETAL, (-1, -2))
    gun.surface(rrect(318, 104, 16, 28, 4), GUNMETAL, (-1, -2))
    top = fig.part("turret", (170, 140))
    for x in (58, 76):
        top.surface(rrect(x, 70, 13, 72, 3), GUNMETAL, (-1, -2))
    top.line("M190 76H236", INK, 9).line("M190 76H236", GUNMETAL[2], 4)
    top.surface(rrect(128, 54, 70, 40, 12), CRIMSON, (-2, -3), [rrect(136, 58, 50, 4, 2)])
    top.surface(rrect(96, 90, 150, 52, 14), GUNMETAL, (-3, -3), [rrect(106, 95, 128, 5, 2)])
    return fig


def mk6():
    """The Emperor's Fist: the biggest hull in the army, a gauntlet for a ram and a crowned dome."""
    fig = Figure(400, 260, "0.5 0.06")
    hull = enemy_chassis(fig, (200, 246, 170, 7), (200, 210), [(24, 212), (34, 158), (328, 158), (356, 212)],
                         (195, 226), (28, 360, 204, 244, [50, 86, 122, 158, 194, 230, 266, 302, 338], 16, BRASS[0]))
    fist = [rrect(338, 150, 54, 58, 14)] + [rrect(384, 156 + 13 * k, 12, 12, 5) for k in range(4)]
    for d in fist[1:]:
        hull.surface(d, BRASS, (-1, -1), width=2.5)
    hull.surface(fist[0], BRASS, (-3, -3), [rrect(346, 156, 8, 40, 4)])
    hull.surface(rrect(330, 188, 22, 16, 6), BRASS, (-1, -1))
    gun = fig.part("barrel", (262, 128), (386, 126))
    gun.surface(rrect(258, 116, 114, 22, 6), GUNMETAL, (-1, -2))
    gun.surface(rrect(364, 108, 20, 38, 5), GUNMETAL, (-1, -2))
    top = fig.part("turret", (190, 162))
    top.surface(poly((146, 100), (154, 60), (172, 84), (190, 50), (208, 84), (226, 60), (234, 100)), BRASS, (-2, -2))
    top.surface("M108 164Q106 98 190 94Q274 98 272 164Z", GUNMETAL, (-4, -4), [ellipse(140, 122, 8, 18)])
    top.dot(190, 130, 12, CRIMSON[0], 3).dot(190, 130, 5, BRASS[0], 2)
    return fig


def car_wheel(part, cx, cy, r, spokes):
    part.surface(circle(cx, cy, r), GUNMETAL, (-1, -3), width=3)
    part.surface(circle(cx, cy, r * 0.58), BRASS, (-1, -1), width=2.5)
    for k in range(spokes):
        import math
        a = math.pi * k / spokes
        dx, dy = math.cos(a) * r * 0.5, math.sin(a) * r * 0.5
        part.line(f"M{cx - dx:.1f} {cy - dy:.1f}L{cx + dx:.1f} {cy + dy:.1f}", INK, 2.5)
    part.dot(cx, cy, r * 0.2, GUNMETAL[0])


def wheels(fig, back, front, spokes=0):
    car_wheel(fig.part("wheel_back", back[:2]), *back, spokes)
    car_wheel(fig.part("wheel_front", front[:2]), *front, spokes)


def static_rattler():
    """A tall generator van on small wheels, its coil on the roof."""
    fig = Figure(280, 200, prefix="uk")
    hull = fig.part("hull", (140, 150))
    hull.surface(rrect(38, 100, 206, 58, 10), TEAL, (-4, -4), [rrect(46, 104, 186, 5, 2)])
    hull.surface(poly((196, 104), (236, 104), (246, 124), (196, 124)), ("#9fe3f5", "#5aa8cc", "#e0f6ff"), (-1, -1))
    for x in (58, 76, 94, 112, 130, 148):
        hull.line(f"M{x} 114V146", TEAL[1], 4)
    hull.surface(rrect(150, 128, 30, 14, 4), BRASS, (-1, -1), width=2.5)
    hull.line("M166 128L172 118L166 118L172 108", BRASS[1], 3)
    wheels(fig, (74, 166, 18), (210, 166, 18))
    return fig


def rattlecart():
    """A low roadster with a long bonnet, mudguards over spoked wheels and the gunner behind."""
    fig = Figure(280, 200, prefix="uk")
    hull = fig.part("hull", (140, 150))
    hull.surface("M20 148Q20 120 44 118L96 118L108 128L196 122Q246 122 260 140L260 150Q140 158 20 148Z", TEAL,
                 (-4, -5), [poly((116, 128), (196, 124), (196, 128), (116, 132))])
    for x in (150, 166, 182, 198, 214):
        hull.line(f"M{x} 128L{x + 4} 144", TEAL[1], 3)
    hull.surface("M40 146Q44 112 76 112Q104 114 110 140Z", TEAL, (-2, -2))
    hull.surface("M176 144Q180 112 212 112Q242 114 248 142Z", TEAL, (-2, -2))
    hull.surface(rrect(250, 128, 14, 10, 4), BRASS, (-1, -1), width=2.5)
    wheels(fig, (74, 160, 24), (212, 160, 24), 4)
    return fig


def hummer():
    """A round bubble car on a big back wheel and a small front one, its horn on the dome."""
    fig = Figure(280, 200, prefix="uk")
    hull = fig.part("hull", (140, 150))
    hull.surface("M30 152Q26 98 104 94Q196 90 246 132L250 152Q140 160 30 152Z", TEAL, (-5, -6),
                 [ellipse(84, 112, 26, 7)])
    hull.surface(circle(170, 118, 13), ("#9fe3f5", "#5aa8cc", "#e0f6ff"), (-1, -1))
    hull.surface(circle(206, 130, 9), ("#9fe3f5", "#5aa8cc", "#e0f6ff"), (-1, -1))
    hull.line("M60 134Q80 124 100 134Q120 144 140 134", BRASS[0], 4)
    wheels(fig, (80, 152, 30), (218, 166, 17), 3)
    return fig


def tabby_hull():
    """A rounded back like a cat's, with its tail curled up behind."""
    fig = Figure(280, 200, prefix="uk")
    hull = fig.part("hull", (140, 150))
    hull.line("M40 138Q14 130 20 104Q24 88 36 92", INK, 11).line("M40 138Q14 130 20 104Q24 88 36 92", TEAL[0], 5)
    hull.surface("M34 154Q30 114 74 112L214 112Q252 116 254 154Z", TEAL, (-4, -5), [rrect(70, 116, 140, 5, 2)])
    for x in (96, 132, 168):
        hull.line(f"M{x} 118L{x + 10} 146", TEAL[1], 5)
    return fig


def cloudbreaker_hull():
    """A flat gun platform on outrigger legs, dug in against the recoil of firing upwards."""
    fig = Figure(280, 200, prefix="uk")
    hull = fig.part("hull", (140, 150))
    for x0, x1 in ((56, 14), (224, 266)):
        hull.line(f"M{x0} 134L{x1} 176", INK, 11).line(f"M{x0} 134L{x1} 176", GUNMETAL[0], 5)
        hull.surface(rrect(x1 - 12, 174, 24, 8, 3), GUNMETAL, (-1, -1), width=2.5)
    hull.surface(rrect(34, 126, 212, 28, 5), TEAL, (-3, -4), [rrect(40, 130, 196, 4, 2)])
    for x in (52, 84, 196, 228):
        hull.dot(x, 142, 4, BRASS[0])
    return fig


def hailstorm_hull():
    """A launcher's flat bed with an armoured cab up front, not the dreadnought's slab."""
    fig = Figure(340, 240, prefix="uk")
    hull = fig.part("hull", (170, 184))
    hull.surface(poly((26, 196), (30, 126), (244, 126), (244, 196)), TEAL, (-3, -4), [rrect(36, 130, 200, 5, 2)])
    hull.surface("M240 196V98Q240 90 250 90H290L318 128V196Z", TEAL, (-4, -4), [rrect(248, 96, 30, 5, 2)])
    hull.surface(poly((262, 100), (288, 100), (306, 126), (262, 126)), ("#9fe3f5", "#5aa8cc", "#e0f6ff"), (-1, -1))
    for x in (50, 90, 130, 170, 210):
        hull.dot(x, 160, 6, BRASS[0], 2.5)
    hull.line("M36 178H236", TEAL[1], 4)
    return fig


def sixgun_hull():
    """A saddle of a hull, high at both ends like a frontier wagon, trimmed in brass."""
    fig = Figure(300, 200, prefix="uk")
    hull = fig.part("hull", (140, 150))
    hull.surface(poly((20, 154), (26, 104), (74, 122), (204, 122), (256, 102), (266, 154)), TEAL, (-3, -4),
                 [poly((80, 126), (200, 126), (204, 130), (80, 130))])
    hull.line("M26 104L74 122H204L256 102", BRASS[0], 4)
    for x in (44, 236):
        hull.dot(x, 128, 7, BRASS[0], 2.5)
    return fig


REHULLED = {"min_ally_hvy_2": hailstorm_hull, "min_ally_gun_1": sixgun_hull, "min_ally_car_1": static_rattler, "min_ally_car_2": rattlecart, "min_ally_car_3": hummer,
            "min_ally_tank_1": tabby_hull, "min_ally_tank_2": cloudbreaker_hull}


DRAWINGS = {"min_ally_elem_1": kettle_pyro, "min_ally_elem_2": bog_breath, "min_ally_elem_3": icebox,
            "min_enemy_18": mk1, "min_enemy_22": mk3, "min_enemy_23": mk4, "min_enemy_24": mk5,
            "min_enemy_25": mk6}


def portrait(stem):
    """Puts the figure as it is now drawn into its framed portrait, in place of the old one."""
    import re
    path = OUT.parent / "portraits" / f"{stem}.svg"
    unit = (OUT / f"{stem}.svg").read_text().split("\n")
    w, h = (float(v) for v in re.search(r'width="([\d.]+)" height="([\d.]+)"', unit[0]).groups())
    clips = [ln for ln in unit if "<clipPath id=" in ln]
    body = unit[unit.index("  </defs>") + 1:unit.index("</svg>")]
    body = [re.sub(r' (id|data-pivot|data-muzzle)="[^"]*"', "", ln) for ln in body]
    old = path.read_text().split("\n")
    start = old.index('  <g clip-path="url(#frame)">')
    end = old.index("  </g>", start)
    k = min(153.6 / w, 153.6 / h)
    head = [ln for ln in old[:old.index("  </defs>")] if '<clipPath id="u' not in ln]
    frame = old[start:start + 2]  # the frame's clip and the ground under the figure
    figure = [f'    <g transform="translate({(192 - w * k) / 2:.1f} {(192 - h * k) / 2:.1f}) scale({k:.4f})">']
    figure += ["    " + ln for ln in body] + ["    </g>"]
    keep = old[old.index("  </defs>"):start]
    path.write_text("\n".join(head + clips + keep + frame + figure + old[end:]))


def main():
    for stem, draw in DRAWINGS.items():
        (OUT / f"{stem}.svg").write_text(draw().svg())
    # These keep their own tops (the coil, the gunner, the horn, the cat, the twin guns) on a
    # chassis of their own.
    for stem, draw in REHULLED.items():
        path = OUT / f"{stem}.svg"
        path.write_text(draw().splice(path.read_text()))
    for stem in list(DRAWINGS) + list(REHULLED):
        portrait(stem)


if __name__ == "__main__":
    main()
