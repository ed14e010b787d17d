#!/usr/bin/env python3
"""Gives every foot soldier a body of his own, so that a crowd of them reads figure by figure:
his build (lean, stout, broad, hunched), his coat (tunic, greatcoat, tails, robe, apron, overalls,
a bare chest), what he carries on his back (a rucksack, a radio, air tanks, a basket, a shell rack,
a chute, an ammunition box, a medic's bag) and how he stands (his stride, his trousers, his boots).

    tools/art/infantry.py     redraw the legs and bodies of the foot soldiers in Assets/Images/units/

Heads, arms and weapons stay as they are drawn, and so do all the joints, so the templates, clips,
hit boxes and muzzles do not move. Anything a body held high on its back (a balloon's lines, a
kite, a rocket rack, a fuel tank) is carried over into the new body. Then run
tools/unitgen/units.py (nothing should change there) and bake.
"""
import re
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from figure_kit import BRASS, CREAM, CRIMSON, GUNMETAL, INK, STEEL, TEAL, Figure, _Part, ellipse, poly, rrect  # noqa: E402

OUT = Path(__file__).resolve().parents[2] / "Assets" / "Images" / "units"

LEATHER = ("#8a5a3a", "#684028", "#b37d54")
BOOT = ("#5a3a2a", "#3e281d", "#80583f")
CANVAS = ("#c8b27a", "#9c8652", "#e8d7a4")
OLIVE = ("#7d8a4a", "#5a6634", "#a8b872")
WICKER = ("#d9a55a", "#a8763a", "#f2cc8a")
SKIN = ("#f6c9a0", "#d99c74", "#ffe2c4")
FUR = ("#efe4cc", "#c9b994", "#ffffff")
NAVY = ("#3c4a7a", "#28335a", "#5e6fa8")
WHITE = ("#f4f1ea", "#cfc8b8", "#ffffff")
RED = ("#d8434f", "#a02a36", "#f28a8a")


# What each foot soldier is made of (each needs a build; the rest may be left out):
#   build: (shoulder, waist, hem) half-widths and the hem's height, a forward belly and a hunch
#   coat: tunic, greatcoat, tails, robe, cassock, cloak, smock, apron, overalls, flight jacket,
#         a padded suit, plate, a bare chest
#   pack: what is on his back; gear: what is on his chest and belt
#   stride: how far his feet reach apart; leg: straight, baggy, puffy, shorts, thin, thick, white,
#         greave; lift: how far down a taller frame he stands
#   boot: low, tall, heavy, clog, pointed, puttee, wrapped
#   sleeve: rolled, bare, cuff, cuff_white, rags, glove, gauntlet, badge, stripes, armband, bell
ROSTER = {
    "min_ally_shid_1": dict(build=(18, 23, 22, 118, 8, 0), coat="tunic", pack="satchel", gear=["belt"],
                            stride=7, leg="thick", boot="clog", sleeve="cuff"),
    "min_ally_shid_2": dict(build=(25, 21, 22, 118, 2, 2), coat="plate", pack="none", gear=["pauldron", "belt"],
                            stride=12, leg="thick", boot="heavy", sleeve="gauntlet"),
    "min_ally_shid_3": dict(build=(18, 18, 22, 134, 2, 3), coat="greatcoat", pack="bedroll", gear=["medals"],
                            stride=5, leg="straight", boot="tall", sleeve="stripes"),
    "min_ally_inf_1": dict(build=(17, 16, 18, 118, 1, 0), coat="tunic", pack="ruck", gear=["belt", "strap"],
                           stride=10, leg="straight", boot="puttee"),
    "min_ally_inf_2": dict(build=(17, 17, 20, 116, 2, 0), coat="tunic", pack="none", gear=["harness"],
                           stride=8, leg="baggy", boot="tall", lift=40, sleeve="glove"),
    "min_ally_inf_3": dict(build=(19, 18, 20, 120, 3, 0), coat="tunic", pack="grenades", gear=["bandolier", "belt"],
                           stride=11, leg="shorts", boot="low", sleeve="rolled"),
    "min_ally_mor_1": dict(build=(20, 22, 22, 118, 5, 2), coat="tunic", pack="shells", gear=["belt"],
                           stride=9, leg="thick", boot="low", sleeve="badge"),
    "min_ally_mor_2": dict(build=(18, 17, 19, 122, 2, 0), coat="flight", pack="tube", gear=["collar", "belt"],
                           stride=9, leg="baggy", boot="tall", sleeve="glove"),
    "min_ally_mor_3": dict(build=(19, 19, 20, 118, 3, 1), coat="tunic", pack="ammo", gear=["belt"],
                           stride=14, leg="straight", boot="heavy", sleeve="badge"),
    "min_ally_mdic_1": dict(build=(17, 16, 20, 132, 1, 0), coat="smock", pack="medbag", gear=["armband"],
                            stride=9, leg="straight", boot="low", sleeve="armband"),
    "min_ally_mdic_2": dict(build=(16, 14, 20, 130, 1, 0), coat="tails", pack="radio", gear=["sash"],
                            stride=6, leg="baggy", boot="tall", sleeve="cuff"),
    "min_ally_mdic_3": dict(build=(19, 20, 19, 120, 4, 0), coat="overalls", pack="none", gear=["toolbelt"],
                            stride=11, leg="thick", boot="heavy", sleeve="rolled"),
    "min_ally_htrp_1": dict(build=(22, 23, 23, 122, 4, 0), coat="suit", pack="tanks", gear=["belt"],
                            stride=10, leg="puffy", boot="heavy", sleeve="gauntlet"),
    "min_ally_htrp_2": dict(build=(16, 15, 17, 118, 1, 0), coat="tunic", pack="none", gear=["scarf", "strap"],
                            stride=14, leg="thin", boot="wrapped", sleeve="rags"),
    "min_ally_htrp_3": dict(build=(23, 21, 24, 132, 3, 1), coat="apron", pack="none", gear=["pauldron"],
                            stride=13, leg="thick", boot="heavy", sleeve="rolled"),
    "min_ally_airb": dict(build=(18, 17, 19, 118, 1, 0), coat="tunic", pack="chute", gear=["harness"],
                          stride=10, leg="baggy", boot="tall", sleeve="glove"),
    "min_ally_food": dict(build=(19, 21, 21, 130, 6, 4), coat="apron", pack="none", gear=[],
                          stride=8, leg="straight", boot="clog", sleeve="rolled"),
    "min_enemy_00": dict(build=(18, 16, 24, 136, 1, 0), coat="greatcoat", pack="none", gear=["crossbelt"],
                         stride=12, leg="straight", boot="tall", sleeve="badge"),
    "min_enemy_02": dict(build=(18, 20, 27, 146, 2, 0), coat="robe", pack="none", gear=["rope"],
                         stride=6, leg="straight", boot="pointed", sleeve="bell"),
    "min_enemy_04": dict(build=(18, 19, 23, 134, 3, 0), coat="cassock", pack="none", gear=["collar_w"],
                         stride=8, leg="straight", boot="low", sleeve="bell"),
    "min_enemy_05": dict(build=(17, 14, 16, 118, 1, 0), coat="tails", pack="none", gear=["crossbelt"],
                         stride=8, leg="white", boot="tall", sleeve="cuff_white"),
    "min_enemy_12": dict(build=(15, 15, 20, 124, 0, 7), coat="cloak", pack="sack", gear=[],
                         stride=13, leg="thin", boot="wrapped", sleeve="rags"),
    "min_enemy_15": dict(build=(26, 20, 22, 116, 4, 4), coat="bare", pack="none", gear=["kilt", "strap"],
                         stride=15, leg="thick", boot="wrapped", sleeve="bare"),
    "min_enemy_16": dict(build=(24, 23, 24, 120, 3, 1), coat="plate", pack="none", gear=["pauldron", "belt"],
                         stride=9, leg="greave", boot="heavy", sleeve="gauntlet"),
}

# A body's high load (above the shoulders, behind him) is kept when the body is redrawn.
HIGH = 74


def side_colours(stem, text):
    """His coat (the colour of his sleeves as drawn), the trousers and the trim of his side."""
    arm = re.search(r'<g id="arm"[^\n]*\n    <path d="[^"]*" fill="(#[0-9a-f]{6})"/>\n'
                    r'    <g clip-path="[^"]*">\n      <path d="[^"]*" fill="(#[0-9a-f]{6})"', text)
    side = TEAL if "ally" in stem else CRIMSON
    coat = side
    if arm and arm.group(2) != side[0]:
        shade, base = arm.groups()
        light = "#" + "".join(f"{(int(base[i:i + 2], 16) + 255) // 2:02x}" for i in (1, 3, 5))
        coat = (base, shade, light)
    return coat, (TEAL if side is TEAL else GUNMETAL), BRASS


# --- reading the old body -------------------------------------------------------------------

def path_box(d):
    """A rough box round a path written in absolute M/L/H/V/Q with relative arcs."""
    xs, ys = [], []
    x = y = 0.0
    for cmd, args in re.findall(r"([MLHVQZaA])([^MLHVQZaA]*)", d):
        n = [float(v) for v in re.findall(r"-?\d+(?:\.\d+)?", args)]
        if cmd in "ML":
            for i in range(0, len(n) - 1, 2):
                x, y = n[i], n[i + 1]
                xs.append(x), ys.append(y)
        elif cmd == "H":
            x = n[-1]
            xs.append(x)
        elif cmd == "V":
            y = n[-1]
            ys.append(y)
        elif cmd == "Q":
            for i in range(0, len(n) - 1, 2):
                xs.append(n[i]), ys.append(n[i + 1])
            x, y = n[-2], n[-1]
        elif cmd == "a":
            for i in range(0, len(n) - 6, 7):
                rx, ry = n[i], n[i + 1]
                xs += [x, x + n[i + 5]]
                ys += [y - ry, y + ry]
                x, y = x + n[i + 5], y + n[i + 6]
    return (min(xs), min(ys), max(xs), max(ys)) if xs and ys else None


def carried(text):
    """The elements of the old body that stand high behind it, as lines of the drawing."""
    block = re.search(r'  <g id="body"[^\n]*\n((?:    [^\n]*\n)*?)  </g>\n', text).group(1)
    lines = block.split("\n")[:-1]
    kept = re.search(r'    <g class="carried">\n((?:      [^\n]*\n)*?)    </g>\n', block)
    if kept:
        return [ln[6:] for ln in kept.group(1).split("\n")[:-1]]
    # One surface is its shade, a clipped group with its base and highlights, and its outline.
    pieces, i = [], 0
    while i < len(lines):
        ln = lines[i][4:]
        piece = [ln]
        i += 1
        if i < len(lines) and lines[i].startswith('    <g clip-path'):
            while not lines[i].startswith("    </g>"):
                piece.append(lines[i][4:])
                i += 1
            piece.append(lines[i][4:])
            i += 1
            if i < len(lines) and 'fill="none"' in lines[i]:
                piece.append(lines[i][4:])
                i += 1
        pieces.append(piece)
    out = []
    for piece in pieces:
        m = re.search(r' d="([^"]+)"', piece[0])
        box = path_box(m.group(1)) if m else None
        if m is None and "<circle" in piece[0]:
            cy = float(re.search(r'cy="([-\d.]+)"', piece[0]).group(1))
            box = (0, cy, 0, cy)
        if box and box[1] < HIGH:
            out += piece
    return out


def renumber(lines, text, prefix):
    """Gives the carried elements' clips names of this drawing's own, and their shapes."""
    out, clips = [], []
    for ln in lines:
        for old in re.findall(r'url\(#([a-z]+\d+)\)', ln):
            m = re.search(r'<clipPath id="' + old + r'"><path d="([^"]+)"/></clipPath>', text)
            if m:
                clips.append(m.group(1))
                ln = ln.replace(f"url(#{old})", f"url(#{prefix}{len(clips)})")
        out.append(ln)
    return out, clips


def drop_unused_clips(text):
    used = set(re.findall(r'url\(#([A-Za-z]+\d+)\)', text))
    return "\n".join(ln for ln in text.split("\n")
                     if not (m := re.search(r'<clipPath id="([A-Za-z]+\d+)"', ln)) or m.group(1) in used)


# --- drawing ----------------------------------------------------------------------------------

def leg(fig, name, hip, foot_dx, look, trousers, lift):
    """One leg hanging from its hip joint, the foot reaching foot_dx to the side."""
    part = fig.part(name, (hip, 114 + lift), lift=lift)
    kind, boot = look.get("leg", "straight"), look.get("boot", "low")
    w = {"thick": 17, "thin": 10, "puffy": 19, "greave": 16}.get(kind, 13)
    ax = hip + foot_dx
    top, knee, ankle = 106, 126, 140
    tw, aw = w / 2, w * 0.42
    if kind in ("baggy", "puffy"):
        b = 5 if kind == "baggy" else 4
        d = (f"M{hip - tw} {top}H{hip + tw}Q{hip + tw + b} {knee - 4} {ax + aw + 1} {ankle - 8}"
             f"L{ax + aw} {ankle}H{ax - aw}L{ax - aw - 1} {ankle - 8}Q{hip - tw - b} {knee - 4} {hip - tw} {top}Z")
        part.surface(d, trousers, (-2, -3), [rrect(hip - tw + 2, top + 3, 3, 12, 1.5)])
        if kind == "puffy":
            part.line(f"M{hip - tw} {knee - 6}Q{hip} {knee - 3} {hip + tw + 2} {knee - 6}", trousers[1], 2)
            part.line(f"M{ax - aw - 2} {knee + 4}Q{ax} {knee + 7} {ax + aw + 3} {knee + 4}", trousers[1], 2)
    elif kind == "shorts":
        part.surface(f"M{hip - tw - 1} {top}H{hip + tw + 1}L{(hip + ax) / 2 + tw + 2} {knee}"
                     f"H{(hip + ax) / 2 - tw - 2}Z", trousers, (-2, -3))
        part.surface(f"M{(hip + ax) / 2 - 4} {knee}H{(hip + ax) / 2 + 4}L{ax + 4} {ankle}H{ax - 4}Z", SKIN, (-1, -1))
        part.surface(rrect(ax - 5, ankle - 8, 10, 8, 2), CREAM, (0, -1))
    else:
        colours = WHITE if kind == "white" else trousers
        d = f"M{hip - tw} {top}H{hip + tw}L{ax + aw + 1} {ankle}H{ax - aw - 1}Z"
        part.surface(d, colours, (-2, -3), [rrect(hip - tw + 2, top + 3, 2.5, 14, 1.2)])
        if kind == "greave":
            part.surface(f"M{ax - aw - 3} {knee - 2}H{ax + aw + 4}L{ax + aw + 2} {ankle + 1}H{ax - aw - 2}Z", STEEL,
                         (-1, -2), [rrect(ax - aw, knee, 2, 10, 1)])
            part.dot((hip + ax) / 2 + 1, knee - 3, 4, STEEL[0])
    boot_at(part, ax, ankle, aw, boot)
    return part


def boot_at(part, ax, ankle, aw, boot):
    sole = 150
    if boot == "tall":
        part.surface(f"M{ax - aw - 2} {ankle - 14}H{ax + aw + 2}L{ax + aw + 3} {ankle - 1}Q{ax + aw + 12} {ankle + 1}"
                     f" {ax + aw + 13} {sole - 3}V{sole}H{ax - aw - 3}Z", BOOT, (-2, -3),
                     [rrect(ax - aw, ankle - 12, 2, 8, 1)])
        part.line(f"M{ax - aw - 2} {ankle - 11}H{ax + aw + 2}", BOOT[2], 2)
    elif boot == "heavy":
        part.surface(rrect(ax - aw - 5, ankle - 5, aw * 2 + 19, sole - ankle + 5, 6), BOOT, (-2, -3),
                     [rrect(ax - aw - 2, ankle - 3, 8, 2, 1)])
        part.surface(rrect(ax - aw - 6, sole - 4, aw * 2 + 21, 5, 2), GUNMETAL, (0, -1))
    elif boot == "clog":
        part.surface(f"M{ax - aw - 3} {ankle - 4}Q{ax + aw + 18} {ankle - 6} {ax + aw + 15} {sole}"
                     f"H{ax - aw - 4}Q{ax - aw - 6} {ankle} {ax - aw - 3} {ankle - 4}Z", WICKER, (-2, -2),
                     [ellipse(ax + aw + 6, ankle + 1, 3, 2)])
    elif boot == "pointed":
        part.surface(f"M{ax - aw - 2} {ankle - 2}H{ax + aw}Q{ax + aw + 10} {ankle + 2} {ax + aw + 18} {ankle - 3}"
                     f"Q{ax + aw + 16} {sole} {ax + aw + 4} {sole}H{ax - aw - 3}Z", BRASS, (-2, -2))
    elif boot == "wrapped":
        part.surface(f"M{ax - aw - 1} {ankle - 12}H{ax + aw + 1}L{ax + aw + 2} {ankle}H{ax - aw - 2}Z", CANVAS, (-1, -1))
        for y in (ankle - 9, ankle - 5):
            part.line(f"M{ax - aw - 1} {y + 2}L{ax + aw + 1} {y}", CANVAS[1], 1.5)
        part.surface(f"M{ax - aw - 3} {ankle}H{ax + aw + 6}Q{ax + aw + 11} {ankle + 3} {ax + aw + 11} {sole}"
                     f"H{ax - aw - 3}Z", LEATHER, (-1, -2))
    else:
        if boot == "puttee":
            part.surface(f"M{ax - aw - 1} {ankle - 14}H{ax + aw + 1}L{ax + aw + 1} {ankle}H{ax - aw - 1}Z", OLIVE,
                         (-1, -1))
            for y in (ankle - 11, ankle - 7, ankle - 3):
                part.line(f"M{ax - aw - 1} {y + 2}L{ax + aw + 1} {y - 1}", OLIVE[1], 1.5)
        part.surface(f"M{ax - aw - 2} {ankle - 3}H{ax + aw + 3}Q{ax + aw + 11} {ankle - 1} {ax + aw + 12} {sole - 4}"
                     f"V{sole}H{ax - aw - 2}Z", BOOT, (-2, -3), [rrect(ax - 1, ankle, 6, 2, 1)])


def torso_path(build, hem=None):
    sh, wa, hw, hem_y, belly, hunch = build
    hem_y = hem or hem_y
    return (f"M{80 - sh} {82 - hunch / 2}Q{80 - hunch} {74 - hunch} {80 + sh} {80}"
            f"Q{80 + wa + belly} {98} {80 + hw} {hem_y}Q{80} {hem_y + 5} {80 - hw} {hem_y}"
            f"Q{80 - wa - hunch} {98} {80 - sh} {82 - hunch / 2}Z")


def pack_at(body, kind, trim):
    """What he carries on his back, drawn behind his coat."""
    if kind == "ruck":
        body.surface(rrect(44, 84, 24, 30, 7), CANVAS, (-3, -4), [rrect(48, 88, 3, 18, 1.5)])
        body.surface(rrect(40, 74, 30, 12, 6), OLIVE, (-2, -3))
        body.line("M47 76V84M63 76V84", LEATHER[1], 3)
        body.surface(rrect(46, 96, 12, 10, 3), CANVAS, (-1, -1))
    elif kind == "bedroll":
        body.surface(rrect(48, 86, 18, 26, 5), LEATHER, (-3, -4))
        body.surface(ellipse(58, 80, 20, 7), ("#8c6a9a", "#664a74", "#b894c4"), (-2, -2))
        body.line("M52 74V86M64 74V86", LEATHER[1], 2.5)
    elif kind == "satchel":
        body.line("M70 80L96 112", LEATHER[1], 4)
        body.surface(rrect(88, 106, 18, 14, 4), LEATHER, (-2, -2), [rrect(90, 108, 12, 2, 1)])
        body.dot(97, 113, 2.5, trim[0], 1.5)
    elif kind == "grenades":
        body.surface(rrect(50, 88, 16, 24, 5), OLIVE, (-2, -3))
        for y in (86, 96, 106):
            body.surface(ellipse(48, y, 6, 5), OLIVE, (-1, -1), [ellipse(46, y - 2, 2, 1.5)])
            body.line(f"M48 {y - 5}V{y - 8}", trim[1], 2)
    elif kind == "shells":
        body.surface(rrect(40, 60, 28, 56, 3), LEATHER, (-3, -3))
        for x in (45, 54):
            body.surface(f"M{x} 72Q{x + 4.5} 58 {x + 9} 72V104H{x}Z", BRASS, (-1, -2), [rrect(x + 2, 74, 2, 24, 1)])
        body.line("M40 90H68M40 106H68", LEATHER[1], 3)
    elif kind == "tube":
        body.surface("M36 66L48 58L72 108L60 116Z", GUNMETAL, (-2, -2), [poly((44, 62), (47, 60), (66, 104), (63, 106))])
        body.surface(ellipse(42, 62, 7, 5), STEEL, (-1, -1))
    elif kind == "ammo":
        body.surface(rrect(40, 86, 28, 26, 3), OLIVE, (-3, -3), [rrect(44, 90, 18, 3, 1.5)])
        body.surface(rrect(46, 82, 16, 6, 2), GUNMETAL, (-1, -1))
        for i in range(5):
            body.dot(66 + i * 6, 118 - abs(i - 2) * 2, 3, BRASS[0], 1.5)
    elif kind == "medbag":
        body.surface(rrect(42, 84, 26, 30, 6), WHITE, (-3, -4))
        body.surface("M52 92H58V97H63V103H58V108H52V103H47V97H52Z", RED, (-1, -1))
    elif kind == "radio":
        body.surface(rrect(42, 80, 26, 34, 3), GUNMETAL, (-3, -3), [rrect(46, 84, 18, 3, 1.5)])
        body.dot(50, 100, 3.5, BRASS[0], 1.5).dot(60, 100, 3.5, STEEL[0], 1.5)
        body.line("M48 80Q44 52 52 30", INK, 2.5).dot(52, 30, 3, RED[0], 1.5)
    elif kind == "tanks":
        for x in (38, 52):
            body.surface(rrect(x, 70, 14, 44, 7), STEEL, (-2, -3), [rrect(x + 3, 76, 3, 28, 1.5)])
            body.surface(rrect(x + 4, 64, 6, 8, 2), GUNMETAL, (-1, -1))
        body.line("M48 66Q60 50 74 76", GUNMETAL[1], 4)
    elif kind == "chute":
        body.surface(rrect(40, 78, 28, 38, 10), OLIVE, (-3, -4), [rrect(44, 82, 4, 24, 2)])
        body.line("M44 96H66", OLIVE[1], 2.5)
        body.dot(64, 100, 3.5, RED[0], 1.5)
    elif kind == "sack":
        body.surface("M62 84Q36 74 40 100Q42 116 64 112Z", CANVAS, (-3, -3), [ellipse(48, 94, 3, 6)])
        body.line("M50 80Q52 76 58 78", INK, 2.5)


def coat_at(body, look, coat_c, trim):
    build, coat = look["build"], look.get("coat", "tunic")
    sh, wa, hw, hem, belly, hunch = build
    if coat in ("greatcoat", "cassock", "robe", "smock", "tails", "cloak"):
        # The long skirt first, so the torso and belt sit over it.
        flare = {"robe": 8, "cassock": 4, "greatcoat": 5, "smock": 3, "cloak": 6, "tails": 3}[coat]
        if coat == "tails":
            skirt = f"M{80 - hw} 106H{80 - 2}L{80 - 6} {hem}L{80 - hw - flare} {hem - 4}Z"
        elif coat == "cloak":
            skirt = f"M{80 - sh - 4} 80Q{80 - sh - 14} 104 {80 - hw - flare} {hem}H{80 + 6}L{80 + 2} 108Z"
        else:
            skirt = f"M{80 - hw} 106H{80 + hw}L{80 + hw + flare} {hem}Q{80} {hem + 4} {80 - hw - flare} {hem}Z"
        colours = WHITE if coat == "smock" else (CANVAS if coat == "cloak" else coat_c)
        body.surface(skirt, colours, (-3, -3), [rrect(80 - hw + 2, 110, 3, hem - 116, 1.5)])
        if coat in ("greatcoat", "robe", "cassock"):
            body.line(f"M{80 + 4} 112L{80 + 6} {hem + 1}", colours[1], 2.5)
        top_hem = 114
    else:
        top_hem = hem
    colours = {"bare": SKIN, "smock": WHITE, "suit": CANVAS, "flight": LEATHER}.get(coat, coat_c)
    body.surface(torso_path(build, top_hem), colours, (-4, -5),
                 [f"M{80 - sh + 4} 86Q{80 - sh + 8} 82 {80 - sh + 14} 82L{80 - sh + 10} 106H{80 - sh + 4}Z"])
    if coat == "bare":
        body.line(f"M{80 - 6} 96Q80 100 {80 + 8} 96", SKIN[1], 2)
    if coat == "apron":
        body.surface(f"M{80 - 4} 90H{80 + hw - 2}L{80 + hw + 2} {hem}Q{80 + 4} {hem + 3} {80 - 8} {hem}Z", WHITE
                     if "ally_food" in look["stem"] else LEATHER, (-2, -2))
        body.line(f"M{80 - 4} 92L{80 - sh + 2} 84", INK, 2)
    if coat == "overalls":
        body.surface(f"M{80 - 6} 92H{80 + wa - 2}L{80 + wa} {hem}H{80 - 8}Z", NAVY, (-2, -2))
        body.line(f"M{80 - 4} 92L{80 - 10} 80M{80 + wa - 4} 92L{80 + 4} 80", NAVY[1], 3)
        body.dot(80 - 3, 94, 2, BRASS[0], 1.5).dot(80 + wa - 5, 94, 2, BRASS[0], 1.5)
    if coat == "plate":
        body.surface(f"M{80 - wa + 4} 86H{80 + wa + belly - 2}L{80 + hw - 3} 110H{80 - hw + 6}Z", STEEL, (-2, -3),
                     [rrect(80 - wa + 8, 90, 3, 14, 1.5)])
        body.line(f"M{80 - wa + 6} 98H{80 + wa + belly - 3}", STEEL[1], 2)
    if coat == "suit":
        for y in (90, 102):
            body.line(f"M{80 - wa + 2} {y}Q80 {y + 3} {80 + wa + belly - 1} {y}", CANVAS[1], 2)
        body.surface(rrect(80 + 2, 92, 12, 10, 3), STEEL, (-1, -1))
    if coat == "flight":
        body.line(f"M{80 + 4} 82V{hem - 2}", LEATHER[1], 2.5)


def gear_at(body, look, trim):
    sh, wa, hw, hem, belly, hunch = look["build"]
    for g in look.get("gear", []):
        if g == "belt":
            body.surface(f"M{80 - wa - 1} 104Q80 109 {80 + wa + belly} 104V112Q80 117 {80 - wa - 1} 112Z", LEATHER,
                         (0, -2))
            body.surface(rrect(80 + 2, 104, 9, 9, 2), trim, (-1, -2))
        elif g == "toolbelt":
            body.surface(f"M{80 - wa - 1} 106Q80 110 {80 + wa + belly} 106V113Q80 118 {80 - wa - 1} 113Z", LEATHER,
                         (0, -2))
            for x in (70, 84):
                body.surface(rrect(x, 110, 9, 12, 2), LEATHER, (-1, -1))
            body.line("M77 110V124", STEEL[1], 3)
        elif g == "strap":
            body.line(f"M{80 - sh + 4} 82L{80 + wa} 108", LEATHER[1], 3.5)
        elif g == "harness":
            body.line(f"M{80 - sh + 4} 82L{80 + 6} 112M{80 + sh - 2} 82L{80 - 6} 112", OLIVE[1], 3.5)
            body.surface(rrect(80 - 5, 96, 10, 8, 2), STEEL, (-1, -1))
        elif g == "bandolier":
            body.line(f"M{80 - sh + 3} 82L{80 + wa + 1} 110", LEATHER[1], 5)
            for i in range(4):
                body.dot(80 - sh + 8 + i * 7.5, 88 + i * 6.5, 2.6, BRASS[0], 1.5)
        elif g == "crossbelt":
            body.line(f"M{80 - sh + 3} 82L{80 + wa} 112M{80 + sh - 2} 82L{80 - wa} 112", WHITE[1], 4)
            body.line(f"M{80 - sh + 3} 82L{80 + wa} 112M{80 + sh - 2} 82L{80 - wa} 112", WHITE[0], 2)
            body.dot(80, 97, 3.5, trim[0], 1.5)
        elif g == "medals":
            for i, c in enumerate((BRASS, RED, STEEL)):
                body.dot(80 + 2 + i * 5, 92, 2.4, c[0], 1.5)
        elif g == "armband":
            body.surface(rrect(80 - 9, 96, 16, 10, 2), RED, (-1, -1))
        elif g == "sash":
            body.line(f"M{80 + sh - 2} 82L{80 - wa + 2} 112", BRASS[1], 6)
            body.line(f"M{80 + sh - 2} 82L{80 - wa + 2} 112", BRASS[0], 3)
        elif g == "collar":
            body.surface(f"M{80 - sh - 2} 84Q80 70 {80 + sh + 2} 82Q80 90 {80 - sh - 2} 84Z", FUR, (-1, -2))
        elif g == "collar_w":
            body.surface(f"M{80 - sh + 2} 82Q80 74 {80 + sh} 80L{80 + 8} 96Q80 98 {80 - 6} 94Z", WHITE, (-1, -2))
        elif g == "scarf":
            body.surface(f"M{80 - 10} 80Q{80 - 30} 84 {80 - 38} 96L{80 - 32} 100Q{80 - 22} 90 {80 - 6} 90Z", RED,
                         (-2, -2))
        elif g == "rope":
            body.line(f"M{80 - wa} 108Q80 114 {80 + wa + belly} 108", BRASS[0], 3)
            body.line(f"M{80 + 6} 111L{80 + 8} 128", BRASS[0], 2.5).dot(80 + 8, 129, 2.5, BRASS[0], 1.5)
        elif g == "kilt":
            body.surface(f"M{80 - hw - 2} 106H{80 + hw + 2}L{80 + hw + 6} 128L{80 + 6} 124L{80} 130L{80 - 6} 124"
                         f"L{80 - hw - 6} 128Z", FUR, (-2, -2))
        elif g == "pauldron":
            body.surface(f"M{80 + sh - 16} 80Q{80 + sh - 4} 70 {80 + sh + 8} 82L{80 + sh + 4} 92Q{80 + sh - 6} 86"
                         f" {80 + sh - 16} 88Z", STEEL, (-2, -2), [ellipse(80 + sh - 4, 78, 4, 2)])


def body(fig, look, kept, coat_c, trim, lift):
    part = fig.part("body", (80, 114 + lift), lift=lift)
    if kept:
        part.items.append('<g class="carried">')
        part.items += ["  " + ln for ln in kept]
        part.items.append("</g>")
    pack_at(part, look.get("pack", "none"), trim)
    coat_at(part, look, coat_c, trim)
    gear_at(part, look, trim)
    return part


def arm(fig, text, look, coat_c, lift):
    """His arm as drawn, with a sleeve of his own over it: rolled up, cuffed, gloved, badged, bare
    or belled. The hand stays last, over the sleeve."""
    m = re.search(r'  <g id="arm" data-pivot="([-\d.]+) ([-\d.]+)"[^\n]*\n((?:    [^\n]*\n)*?)  </g>\n', text)
    sx, sy = float(m.group(1)), float(m.group(2)) - lift
    lines = re.sub(r'    <g class="sleeve">\n(?:      [^\n]*\n)*?    </g>\n', "", m.group(3)).split("\n")[:-1]
    hand = max(i for i, ln in enumerate(lines) if ln.startswith("    <path") and 'fill="none"' not in ln)
    c = re.search(r'd="M([-\d.]+) ([-\d.]+)a([\d.]+) ', lines[hand])
    part = fig.part("arm", (sx, sy + lift), lift=lift)
    kind = look.get("sleeve")
    if not c or not kind:
        part.items += [ln[4:] for ln in lines]
        return
    wx, wy = float(c.group(1)) + float(c.group(3)), float(c.group(2))
    r = float((re.search(r"A([\d.]+) ", lines[0]) or re.search(r"(7)", "7")).group(1))
    length = ((wx - sx) ** 2 + (wy - sy) ** 2) ** 0.5
    ux, uy = (wx - sx) / length, (wy - sy) / length

    def band(t0, t1, w0, w1=None):
        w1 = w0 if w1 is None else w1
        a, b = (sx + ux * length * t0, sy + uy * length * t0), (sx + ux * length * t1, sy + uy * length * t1)
        return poly((a[0] - uy * w0, a[1] + ux * w0), (b[0] - uy * w1, b[1] + ux * w1),
                    (b[0] + uy * w1, b[1] - ux * w1), (a[0] + uy * w0, a[1] - ux * w0))

    sleeve = _Part(fig, [])
    if kind == "rolled":
        sleeve.surface(band(0.5, 0.92, r - 1.5), SKIN, (-1, -1))
        sleeve.surface(band(0.4, 0.54, r + 1.5), (coat_c[2], coat_c[0], "#ffffff"), (-1, -1))
    elif kind == "bare":
        sleeve.surface(band(0.12, 0.92, r - 1), SKIN, (-1, -2))
        sleeve.surface(band(0.42, 0.56, r + 0.5), LEATHER, (0, -1))
    elif kind in ("cuff", "cuff_white", "rags"):
        colours = {"cuff": BRASS, "cuff_white": WHITE, "rags": CANVAS}[kind]
        sleeve.surface(band(0.66, 0.86, r + 1.5), colours, (-1, -1))
        if kind == "rags":
            sleeve.line(band(0.72, 0.74, r + 1), CANVAS[1], 1.5)
    elif kind in ("glove", "gauntlet"):
        colours = LEATHER if kind == "glove" else STEEL
        sleeve.surface(band(0.6, 0.9, r + 1, r + 3.5), colours, (-1, -2))
    elif kind == "badge":
        sleeve.surface(band(0.02, 0.22, r + 3, r + 2), BRASS, (-1, -1))
    elif kind == "stripes":
        for t in (0.3, 0.42):
            sleeve.line(band(t, t + 0.04, r - 1), BRASS[0], 2.5)
    elif kind == "armband":
        sleeve.surface(band(0.3, 0.5, r + 1), WHITE, (-1, -1))
        sleeve.dot(sx + ux * length * 0.4, sy + uy * length * 0.4, 2.6, RED[0], 1)
    elif kind == "bell":
        sleeve.surface(band(0.45, 0.86, r + 0.5, r + 6), coat_c, (-2, -2))
    part.items += [ln[4:] for ln in lines[:hand]]
    part.items += ['<g class="sleeve">'] + ["  " + e for e in sleeve.items] + ["</g>"]
    part.items += [ln[4:] for ln in lines[hand:]]


def redraw(stem):
    look = dict(ROSTER[stem], stem=stem)
    path = OUT / f"{stem}.svg"
    text = path.read_text()
    kept, clips = renumber(carried(text), text, "ui")
    coat_c, trousers_c, trim = side_colours(stem, text)
    root = ET.fromstring(text)
    fig = Figure(float(root.get("width")), float(root.get("height")), root.get("data-pivot"), prefix="ui")
    fig.clips += clips
    lift = look.get("lift", 0)
    stride = look.get("stride", 8)
    leg(fig, "leg_back", 74, -stride * 0.8, look, (trousers_c[1], trousers_c[1], trousers_c[0]), lift)
    leg(fig, "leg_front", 86, stride * 0.8, look, trousers_c, lift)
    body(fig, look, kept, coat_c, trim, lift)
    arm(fig, text, look, coat_c, lift)
    out = drop_unused_clips(fig.splice(text))
    path.write_text(out)


def badge(folder, stem):
    """Puts the figure as it is now drawn into its framed picture, keeping the picture's framing."""
    path = OUT.parent / folder / f"{stem}.svg"
    if not path.exists():
        return
    unit = (OUT / f"{stem}.svg").read_text().split("\n")
    clips = [ln for ln in unit if "<clipPath id=" in ln]
    figure = unit[unit.index("  </defs>") + 1:unit.index("</svg>")]
    figure = ["    " + re.sub(r' (id|data-pivot|data-muzzle|class)="[^"]*"', "", ln) for ln in figure]
    old = path.read_text().split("\n")
    frame = old.index('  <g clip-path="url(#frame)">')
    start = next(i for i in range(frame, len(old)) if old[i].startswith('    <g transform="translate('))
    end = old.index("    </g>", start)
    defs = old.index("  </defs>")
    head = [ln for ln in old[:defs] if '<clipPath id="u' not in ln]
    path.write_text("\n".join(head + clips + old[defs:start + 1] + figure + old[end:]))


def main():
    for stem in ROSTER:
        redraw(stem)
        for folder in ("portraits", "deploy"):
            badge(folder, stem)


if __name__ == "__main__":
    main()
