#!/usr/bin/env python3
"""Writes the item atlas drawings (Assets/Images/item/item_NNN.svg), one per row of the item
table. Each icon is a motif picked from the item's English name, coloured per item, on a backing
whose shape tells the kind (plate: food, nut: tools, banner: skill manuals, heart: gifts, burst:
supplies) and whose colour tells the level. Run from the repository root."""
import colorsys
import json
import math
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DATA = os.path.join(ROOT, 'Assets', 'JsonData')
OUT = os.path.join(ROOT, 'Assets', 'Images', 'item')
INK = '#1e1b2e'
W = 5  # 3 px at the 80 px the slots show


def load(name):
    with open(os.path.join(DATA, name + '.txt'), encoding='utf-8') as f:
        return json.load(f)


def hexc(h, s, v):
    r, g, b = colorsys.hsv_to_rgb(h % 1.0, max(0, min(1, s)), max(0, min(1, v)))
    return '#%02x%02x%02x' % (int(r * 255), int(g * 255), int(b * 255))


def pal(h, s=0.62, v=0.9):
    return {'b': hexc(h, s, v), 's': hexc(h, min(1, s + 0.12), v * 0.68), 'h': hexc(h, s * 0.45, min(1, v + 0.12))}


def st(fill):
    return f'fill="{fill}" stroke="{INK}" stroke-width="{W}" stroke-linejoin="round" stroke-linecap="round"'


def line(d, colour, w=4):
    return f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{w}" stroke-linecap="round" stroke-linejoin="round"/>'


def around(n, radius, turn, cx=64, cy=64):
    """n points around (cx, cy), the i-th at angle i * turn and distance radius(i)."""
    return [(cx + radius(i) * math.cos(i * turn), cy + radius(i) * math.sin(i * turn)) for i in range(n)]


def points(pairs):
    return ' '.join(f'{x:.1f},{y:.1f}' for x, y in pairs)


# The backings' outline: a soft ink line, so the motif's own outline reads first.
SOFT = f'stroke="{INK}" stroke-width="3" stroke-opacity="0.45"'


def raised(shape, base, shade):
    """A backing shape over its own shadow, dropped 4 px."""
    return (f'<{shape} fill="{shade}" transform="translate(0 4)"/>'
            f'<{shape} fill="{base}" fill-opacity="0.55" {SOFT} stroke-linejoin="round"/>')


LEVEL = {1: ('#c98a4b', '#9a6330'), 2: ('#b8c0d0', '#8a93a8'), 3: ('#f2b63c', '#b97f16'),
         4: ('#2f9c95', '#1f6f70'), 5: ('#b23a48', '#7a2438'), 6: ('#8a5fbf', '#5e3d8a'), 0: ('#e8736f', '#b23a48')}


def backing(kind, level):
    base, shade = LEVEL.get(level, LEVEL[0])
    if kind in (0, 1, 5):  # a plate
        return (f'<circle cx="64" cy="70" r="52" fill="{shade}"/>'
                f'<circle cx="64" cy="66" r="52" fill="{base}" fill-opacity="0.55" {SOFT}/>')
    if kind in (2, 3, 6):  # a hex nut
        return raised('polygon points="64,12 110,38 110,92 64,118 18,92 18,38"', base, shade)
    if kind == 4:  # a banner
        return raised('path d="M22 14 L106 14 L106 104 L64 122 L22 104 Z"', base, shade)
    if kind == 7:  # a heart
        d = 'M64 118 C20 88 8 60 22 38 C36 18 58 24 64 40 C70 24 92 18 106 38 C120 60 108 88 64 118 Z'
        return f'<path d="{d}" fill="#f7c6d0" {SOFT}/>'
    pts = points(around(16, lambda i: 54 if i % 2 == 0 else 38, 3.14159 / 8, cy=66))
    return f'<polygon points="{pts}" fill="#ffe2a0" {SOFT} stroke-linejoin="round"/>'


# Motifs: each draws in the 128 square, around the middle, with base, shade and highlight.
def loaf(p):
    return (f'<path d="M20 84 Q18 44 64 40 Q110 44 108 84 Z" {st(p["b"])}/>'
            f'<path d="M24 84 L104 84 L104 94 Q64 100 24 94 Z" {st(p["s"])}/>'
            + line('M42 52 L50 66 M62 48 L68 64 M82 52 L86 66', p['s'], 5) + line('M34 58 Q44 48 58 46', p['h'], 4))


def tin(p):
    return (f'<rect x="32" y="34" width="64" height="66" rx="8" {st(p["b"])}/>'
            f'<ellipse cx="64" cy="36" rx="32" ry="10" {st(p["h"])}/>'
            f'<rect x="32" y="56" width="64" height="24" {st("#fff6e0")}/>'
            f'<rect x="76" y="40" width="14" height="56" fill="{p["s"]}" opacity="0.7"/>'
            + line('M44 68 L84 68', p['s'], 5))


def onion(p):
    return (f'<path d="M64 28 Q30 60 40 88 Q52 104 64 104 Q76 104 88 88 Q98 60 64 28 Z" {st(p["b"])}/>'
            + line('M64 34 Q52 64 58 100 M64 34 Q78 64 72 100', p['s'], 4) + line('M64 28 L60 16 M64 28 L70 14', '#7ed957', 5)
            + line('M46 62 Q48 54 54 48', p['h'], 4))


def meat(p):
    return (f'<path d="M26 70 Q26 34 66 32 Q104 34 102 66 Q100 96 64 98 Q30 98 26 70 Z" {st(p["b"])}/>'
            f'<path d="M40 70 Q44 52 64 50 Q84 52 86 68 Q84 84 64 84 Q44 84 40 70 Z" {st(p["h"])}/>'
            f'<circle cx="64" cy="67" r="8" {st("#fff6e0")}/>' + line('M30 80 Q46 96 70 96', p['s'], 5))


def fruit(p):
    return (f'<circle cx="64" cy="72" r="34" {st(p["b"])}/>' + line('M64 40 Q62 26 72 18', '#4b3328', 5)
            + f'<path d="M68 30 Q86 20 92 34 Q78 40 68 30 Z" {st("#7ed957")}/>' + line('M44 62 Q48 50 58 46', p['h'], 5)
            + line('M78 98 Q92 90 96 74', p['s'], 5))


def pot(p):
    return (f'<path d="M22 54 L106 54 L100 98 Q64 110 28 98 Z" {st(p["b"])}/>'
            f'<ellipse cx="64" cy="54" rx="44" ry="12" {st(p["s"])}/>'
            f'<ellipse cx="64" cy="52" rx="36" ry="7" fill="#f08a2c"/>'
            + line('M14 60 L24 60 M104 60 L114 60', INK, 7) + line('M52 36 Q46 28 54 20 M70 36 Q64 26 72 18', '#fff6e0', 4)
            + line('M32 70 Q34 88 44 96', p['h'], 4))


def jar(p):
    return (f'<rect x="34" y="40" width="60" height="64" rx="14" {st(p["b"])}/>'
            f'<rect x="40" y="26" width="48" height="16" rx="4" {st(p["s"])}/>'
            f'<rect x="44" y="60" width="40" height="26" rx="4" {st("#fff6e0")}/>'
            + line('M42 52 Q42 46 48 44', p['h'], 4) + f'<circle cx="64" cy="73" r="6" fill="{p["s"]}"/>')


def pie(p):
    return (f'<path d="M18 78 Q64 30 110 78 Z" {st(p["b"])}/>'
            f'<path d="M16 78 L112 78 L104 96 L24 96 Z" {st(p["s"])}/>'
            + line('M40 66 L48 58 M60 56 L68 52 M82 62 L88 68', p['h'], 5))


def cheese(p):
    return (f'<path d="M18 86 L94 40 L110 70 L110 96 L18 96 Z" {st(p["b"])}/>'
            f'<path d="M18 86 L110 70 L110 96 L18 96 Z" {st(p["s"])}/>'
            f'<circle cx="60" cy="74" r="6" fill="{p["h"]}"/><circle cx="86" cy="62" r="5" fill="{p["h"]}"/>'
            f'<circle cx="44" cy="90" r="4" fill="{INK}" opacity="0.3"/>')


def cake(p):
    return (f'<rect x="26" y="58" width="76" height="40" rx="8" {st(p["b"])}/>'
            f'<path d="M26 66 Q38 76 50 66 Q62 76 74 66 Q86 76 102 66 L102 58 L26 58 Z" {st("#fff6e0")}/>'
            f'<rect x="60" y="34" width="8" height="24" {st("#e8736f")}/>'
            + line('M64 34 Q58 24 64 18 Q70 24 64 34', '#f2b63c', 4) + line('M32 84 L96 84', p['s'], 4))


def cloche(p):
    return (f'<path d="M22 86 Q22 36 64 36 Q106 36 106 86 Z" {st(p["b"])}/>'
            f'<rect x="14" y="84" width="100" height="12" rx="6" {st(p["s"])}/>'
            f'<circle cx="64" cy="30" r="8" {st(p["h"])}/>' + line('M38 70 Q40 52 56 46', p['h'], 6))


def basket(p):
    return (f'<path d="M22 60 L106 60 L96 102 L32 102 Z" {st(p["b"])}/>'
            + line('M34 72 L94 72 M38 86 L90 86', p['s'], 5) + line('M36 60 Q64 14 92 60', INK, 7)
            + line('M36 60 Q64 14 92 60', p['h'], 3)
            + f'<circle cx="50" cy="56" r="10" {st("#e8736f")}/><circle cx="76" cy="54" r="10" {st("#7ed957")}/>')


def cup(p):
    return (f'<path d="M28 46 L92 46 L86 96 Q60 106 34 96 Z" {st(p["b"])}/>'
            + line('M92 56 Q112 58 106 76 Q100 88 88 84', INK, 7) + line('M92 56 Q110 58 104 76 Q98 86 88 82', p['b'], 3)
            + f'<ellipse cx="60" cy="48" rx="32" ry="7" fill="#6b4630" stroke="{INK}" stroke-width="3"/>'
            + line('M48 36 Q42 26 50 16 M68 36 Q62 26 70 16', '#fff6e0', 4) + line('M36 60 L40 88', p['h'], 4))


def bar(p):
    return (f'<rect x="24" y="40" width="80" height="52" rx="6" {st(p["b"])}/>'
            + line('M50 42 L50 90 M78 42 L78 90 M26 66 L102 66', p['s'], 5)
            + f'<path d="M24 70 L104 52 L104 92 L24 92 Z" {st("#fff6e0")}/>' + line('M30 48 L44 48', p['h'], 4))


def sandwich(p):
    return (f'<path d="M20 56 Q64 24 108 56 Z" {st("#e8b07a")}/>'
            f'<rect x="20" y="56" width="88" height="10" {st("#7ed957")}/>'
            f'<rect x="22" y="66" width="84" height="12" {st(p["b"])}/>'
            f'<path d="M20 78 L108 78 L104 94 L24 94 Z" {st("#e8b07a")}/>' + line('M40 44 Q52 36 66 34', '#fff6e0', 4))


def drop(p):
    return (f'<path d="M64 18 Q100 64 96 82 Q92 104 64 106 Q36 104 32 82 Q28 64 64 18 Z" {st(p["b"])}/>'
            + line('M46 74 Q46 88 58 94', p['h'], 6) + line('M84 70 Q88 90 72 98', p['s'], 5))


def sack(p):
    return (f'<path d="M34 46 Q22 100 44 104 L84 104 Q106 100 94 46 Z" {st(p["b"])}/>'
            f'<path d="M40 46 L50 28 L78 28 L88 46 Z" {st(p["s"])}/>' + line('M44 46 L84 46', INK, 6)
            + line('M48 66 L80 66 M48 80 L76 80', p['s'], 4) + line('M40 60 Q38 80 44 94', p['h'], 4))


def shaker(p):
    return (f'<path d="M40 44 L88 44 L94 104 L34 104 Z" {st(p["b"])}/>'
            f'<path d="M40 44 Q64 18 88 44 Z" {st(p["s"])}/>'
            f'<circle cx="56" cy="34" r="2.5" fill="{INK}"/><circle cx="64" cy="30" r="2.5" fill="{INK}"/><circle cx="72" cy="34" r="2.5" fill="{INK}"/>'
            + line('M46 56 L44 92', p['h'], 5))


def cubes(p):
    return (f'<path d="M24 66 L56 56 L56 96 L24 104 Z" {st(p["b"])}/><path d="M56 56 L82 66 L82 104 L56 96 Z" {st(p["s"])}/>'
            f'<path d="M24 66 L50 58 L82 66 L56 74 Z" {st(p["h"])}/>'
            f'<path d="M62 36 L90 28 L108 36 L80 44 Z" {st(p["h"])}/><path d="M80 44 L108 36 L108 66 L80 74 Z" {st(p["s"])}/>'
            f'<path d="M62 36 L80 44 L80 74 L62 66 Z" {st(p["b"])}/>')


def bottle(p):
    return (f'<path d="M52 20 L76 20 L76 42 Q96 52 94 74 L94 104 L34 104 L34 74 Q32 52 52 42 Z" {st(p["b"])}/>'
            f'<rect x="50" y="14" width="28" height="12" rx="3" {st("#4b3328")}/>'
            f'<rect x="40" y="66" width="48" height="24" rx="4" {st("#fff6e0")}/>' + line('M42 54 Q40 62 40 66', p['h'], 4))


def screw(p):
    return (f'<rect x="28" y="22" width="72" height="20" rx="6" {st(p["b"])}/>'
            f'<path d="M52 42 L76 42 L72 104 L56 104 Z" {st(p["s"])}/>'
            + line('M52 56 L76 50 M52 70 L76 64 M54 84 L74 78 M56 98 L72 92', p['h'], 4) + line('M64 26 L64 38', INK, 5))


def rag(p):
    return (f'<path d="M24 40 Q44 26 64 40 Q84 54 104 40 L100 96 Q80 108 64 96 Q44 84 28 96 Z" {st(p["b"])}/>'
            + line('M40 56 Q56 64 76 58 M38 76 Q58 84 88 76', p['s'], 5) + f'<circle cx="82" cy="64" r="7" fill="{INK}" opacity="0.4"/>')


def spring(p):
    d = 'M40 28 ' + ' '.join(f'L{88 if i % 2 == 0 else 40} {28 + 9 * (i + 1)}' for i in range(9))
    return line(d, INK, 11) + line(d, p['b'], 6) + line('M44 32 L80 38', p['h'], 3)


def coil(p):
    return (f'<ellipse cx="64" cy="66" rx="40" ry="34" {st(p["b"])}/>' + f'<ellipse cx="64" cy="66" rx="14" ry="12" {st(p["s"])}/>'
            + line('M30 56 Q64 40 98 56 M28 72 Q64 56 100 72 M34 86 Q64 72 94 86', p['s'], 4) + line('M100 66 L116 90', INK, 5))


def oilcan(p):
    return (f'<path d="M26 60 L70 60 L78 104 L18 104 Z" {st(p["b"])}/>'
            f'<path d="M66 66 L108 36" fill="none" stroke="{INK}" stroke-width="11" stroke-linecap="round"/>'
            + line('M66 66 L108 36', p['s'], 5) + f'<path d="M34 60 Q48 40 62 60 Z" {st(p["s"])}/>'
            + line('M26 74 L70 74', p['h'], 4) + f'<path d="M110 42 Q116 52 110 56 Q104 52 110 42 Z" fill="#4b3328"/>')


def scope(p):
    return (f'<rect x="20" y="50" width="88" height="26" rx="10" {st(p["b"])}/>'
            f'<rect x="12" y="44" width="22" height="38" rx="6" {st(p["s"])}/><rect x="94" y="46" width="22" height="34" rx="6" {st(p["s"])}/>'
            f'<circle cx="105" cy="63" r="8" fill="#7fd6c8" stroke="{INK}" stroke-width="3"/>'
            + line('M40 76 L40 96 M80 76 L80 96', INK, 7) + line('M36 56 L86 56', p['h'], 4))


def plug(p):
    return (f'<rect x="52" y="14" width="24" height="20" rx="4" {st("#fff6e0")}/>'
            f'<path d="M44 34 L84 34 L80 70 L48 70 Z" {st("#fff6e0")}/>'
            f'<rect x="40" y="70" width="48" height="16" rx="3" {st(p["b"])}/>'
            f'<rect x="54" y="86" width="20" height="18" {st(p["s"])}/>' + line('M64 104 L64 114 L74 114', INK, 5)
            + line('M52 44 L54 64', p['h'], 4))


def plate(p):
    return (f'<path d="M20 34 L108 26 L108 94 L20 102 Z" {st(p["b"])}/>'
            f'<path d="M20 80 L108 72 L108 94 L20 102 Z" fill="{p["s"]}"/>'
            + ''.join(f'<circle cx="{x}" cy="{y}" r="6" {st(p["h"])}/>' for x, y in ((32, 42), (96, 36), (32, 90), (96, 84)))
            + line('M36 56 L70 52', p['h'], 4))


def gear(p):
    pts = points(around(16, lambda i: 46 if i % 4 in (0, 1) else 34, math.pi / 8))
    return (f'<polygon points="{pts}" {st(p["b"])}/>' + f'<circle cx="64" cy="64" r="14" {st(p["s"])}/>'
            + line('M44 40 Q52 32 64 30', p['h'], 5))


def piston(p):
    return (f'<rect x="38" y="18" width="52" height="46" rx="8" {st(p["b"])}/>'
            + line('M40 32 L88 32 M40 44 L88 44', p['s'], 4) + f'<rect x="56" y="62" width="16" height="40" {st(p["s"])}/>'
            f'<circle cx="64" cy="104" r="10" {st(p["h"])}/>')


def valve(p):
    return (f'<rect x="16" y="70" width="96" height="22" rx="4" {st(p["s"])}/>'
            f'<rect x="52" y="46" width="24" height="28" {st(p["b"])}/>'
            f'<circle cx="64" cy="36" r="24" fill="none" stroke="{INK}" stroke-width="11"/><circle cx="64" cy="36" r="24" fill="none" stroke="{p["b"]}" stroke-width="5"/>'
            + line('M40 36 L88 36 M64 12 L64 60', INK, 5) + line('M22 76 L50 76', p['h'], 4))


def engine(p):
    return (f'<rect x="22" y="40" width="70" height="56" rx="8" {st(p["b"])}/>'
            f'<rect x="92" y="52" width="20" height="32" rx="4" {st(p["s"])}/>'
            + ''.join(f'<rect x="{x}" y="24" width="14" height="18" rx="3" {st(p["s"])}/>' for x in (30, 50, 70))
            + f'<circle cx="56" cy="68" r="14" {st(p["h"])}/>' + line('M56 58 L56 78 M46 68 L66 68', INK, 4))


def barrel(p):
    return (f'<path d="M14 76 L96 40 L104 56 L22 92 Z" {st(p["b"])}/>'
            f'<path d="M94 34 L112 28 L118 54 L100 60 Z" {st(p["s"])}/>'
            + line('M36 74 L44 88 M58 64 L66 78', p['s'], 5) + line('M24 74 L90 46', p['h'], 3))


def ring(p):
    return (f'<circle cx="64" cy="64" r="44" {st(p["b"])}/><circle cx="64" cy="64" r="24" {st("#fff6e0")}/>'
            + ''.join(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="4" fill="{INK}"/>' for x, y in around(6, lambda i: 34, 6.283 / 6))
            + line('M34 44 Q44 30 60 26', p['h'], 5))


def ore(p):
    return (f'<path d="M22 84 L34 44 L62 28 L96 40 L108 76 L84 102 L42 102 Z" {st(p["b"])}/>'
            f'<path d="M62 28 L70 60 L108 76 L96 40 Z" fill="{p["s"]}"/><path d="M34 44 L70 60 L42 102 L22 84 Z" fill="{p["h"]}" opacity="0.6"/>'
            f'<path d="M22 84 L34 44 L62 28 L96 40 L108 76 L84 102 L42 102 Z" fill="none" stroke="{INK}" stroke-width="{W}" stroke-linejoin="round"/>')


def tyre(p):
    return (f'<circle cx="64" cy="64" r="46" {st("#4a4e63")}/><circle cx="64" cy="64" r="24" {st(p["b"])}/>'
            + line('M30 40 L38 46 M24 66 L34 66 M30 90 L38 84 M98 40 L90 46 M104 66 L94 66 M98 90 L90 84', INK, 4))


def pane(p):
    return (f'<rect x="26" y="24" width="76" height="82" rx="6" {st(p["b"])}/>' + line('M40 40 L56 56 M40 60 L70 30', '#fff6e0', 5)
            + line('M64 24 L64 106 M26 64 L102 64', INK, 4))


def stone(p):
    return (f'<path d="M16 82 L40 44 L112 44 L88 82 Z" {st(p["b"])}/><path d="M16 82 L88 82 L88 96 L16 96 Z" {st(p["s"])}/>'
            + line('M48 54 L96 54', p['h'], 4))


def ammo(p):
    return (f'<rect x="18" y="56" width="92" height="46" rx="6" {st(p["b"])}/>'
            + ''.join(f'<path d="M{x} 56 L{x} 30 Q{x + 7} 16 {x + 14} 30 L{x + 14} 56 Z" {st("#f2b63c")}/>' for x in (30, 50, 70, 90 - 4))
            + line('M26 78 L102 78', p['s'], 5))


def strap(p):
    return (line('M20 40 Q64 100 108 40', INK, 22) + line('M20 40 Q64 100 108 40', p['b'], 14)
            + f'<rect x="50" y="58" width="28" height="22" rx="3" {st("#f2b63c")}/>' + line('M26 44 Q40 60 48 64', p['h'], 3))


def rod(p):
    return (line('M22 106 L100 28', INK, 13) + line('M22 106 L100 28', p['b'], 7)
            + f'<circle cx="104" cy="24" r="10" {st(p["h"])}/>' + line('M30 98 L44 84', p['s'], 7))


def blade(p):
    return (f'<path d="M26 100 L92 26 L106 22 L102 36 L36 108 Z" {st("#e4e8f2")}/>'
            + line('M34 100 L96 30', '#ffffff', 3) + f'<rect x="14" y="92" width="30" height="12" rx="4" transform="rotate(-45 29 98)" {st(p["b"])}/>')


def tape(p):
    return (f'<circle cx="64" cy="64" r="42" {st(p["b"])}/><circle cx="64" cy="64" r="18" {st("#fff6e0")}/>'
            + line('M92 96 L116 112', INK, 14) + line('M92 96 L114 110', p['b'], 8) + line('M40 44 Q48 34 62 32', p['h'], 5))


def fin(p):
    return (''.join(f'<rect x="{x}" y="26" width="12" height="76" rx="3" {st(p["b"] if i % 2 == 0 else p["h"])}/>' for i, x in enumerate(range(22, 106, 18)))
            + f'<rect x="16" y="92" width="96" height="14" rx="4" {st(p["s"])}/>')


def trigger(p):
    return (f'<path d="M20 44 L108 44 L108 64 L62 64 L54 100 L32 100 L40 64 L20 64 Z" {st(p["b"])}/>'
            + line('M58 64 Q60 84 74 80', INK, 6) + line('M24 50 L100 50', p['h'], 4)
            + f'<path d="M84 20 L76 40 L88 40 L80 58" fill="none" stroke="#f2b63c" stroke-width="5" stroke-linejoin="round"/>')


def book(p):
    return (f'<path d="M20 30 L64 40 L108 30 L108 100 L64 110 L20 100 Z" {st(p["b"])}/>'
            f'<path d="M28 36 L60 44 L60 100 L28 94 Z" {st("#fff6e0")}/><path d="M68 44 L100 36 L100 94 L68 100 Z" {st("#fff6e0")}/>'
            + line('M34 56 L54 60 M34 70 L54 74 M74 60 L94 56 M74 74 L94 70', p['s'], 3))


def compass(p):
    return (f'<circle cx="64" cy="66" r="42" {st(p["b"])}/><circle cx="64" cy="66" r="32" {st("#fff6e0")}/>'
            f'<path d="M64 38 L72 66 L64 94 L56 66 Z" fill="#b23a48" stroke="{INK}" stroke-width="3"/><path d="M64 66 L72 66 L64 94 L56 66 Z" fill="#4a4e63"/>'
            f'<rect x="56" y="16" width="16" height="10" rx="3" {st(p["s"])}/>')


def flag(p):
    return (line('M30 110 L30 18', INK, 9) + line('M30 110 L30 18', '#8a5a3a', 4)
            + f'<path d="M32 22 Q64 10 98 24 L98 64 Q66 52 32 66 Z" {st(p["b"])}/>' + line('M40 32 Q62 24 88 32', p['h'], 4))


def scroll(p):
    return (f'<rect x="26" y="30" width="76" height="70" {st("#f3e2bb")}/>'
            f'<rect x="18" y="22" width="92" height="14" rx="7" {st(p["b"])}/><rect x="18" y="94" width="92" height="14" rx="7" {st(p["b"])}/>'
            + line('M38 50 Q54 44 64 58 Q74 72 90 62', '#b23a48', 4) + f'<path d="M84 74 L92 82 M92 74 L84 82" stroke="{INK}" stroke-width="4"/>')


def whistle(p):
    return (f'<path d="M20 56 L76 56 Q108 56 108 80 Q108 104 82 104 Q62 104 58 82 L20 82 Z" {st(p["b"])}/>'
            f'<circle cx="84" cy="80" r="10" {st(p["s"])}/>' + line('M26 62 L66 62', p['h'], 4) + line('M22 56 Q12 40 28 30', INK, 4))


def pistol(p):
    return (f'<path d="M14 44 L96 44 L96 66 L62 66 L54 104 L30 104 L38 66 L14 66 Z" {st(p["b"])}/>'
            f'<rect x="92" y="38" width="22" height="34" rx="6" {st("#e8736f")}/>' + line('M20 50 L88 50', p['h'], 4))


def bugle(p):
    return (f'<path d="M16 58 L70 50 L104 28 L112 28 L112 100 L104 100 L70 78 L16 70 Z" {st(p["b"])}/>'
            + line('M30 70 Q34 94 60 92 Q80 90 74 78', INK, 6) + line('M24 60 L68 54', p['h'], 4))


def medal(p):
    return (f'<path d="M44 14 L64 50 L84 14 Z" {st("#b23a48")}/><path d="M52 14 L64 38 L76 14" fill="#2f9c95"/>'
            f'<circle cx="64" cy="76" r="32" {st(p["b"])}/><circle cx="64" cy="76" r="20" {st(p["h"])}/>'
            f'<path d="M64 62 L68 72 L78 72 L70 79 L73 90 L64 83 L55 90 L58 79 L50 72 L60 72 Z" fill="{p["s"]}"/>')


def pudding(p):
    return (f'<path d="M30 96 L40 46 Q64 36 88 46 L98 96 Z" {st("#f2c76e")}/>'
            f'<path d="M40 46 Q64 36 88 46 L86 58 Q64 70 42 58 Z" {st("#7a3f25")}/>'
            f'<ellipse cx="64" cy="98" rx="42" ry="8" {st("#fff6e0")}/><circle cx="64" cy="34" r="8" {st("#b23a48")}/>')


def catfood(p):
    return (tin(p) + f'<path d="M48 62 L54 52 L60 62 M68 62 L74 52 L80 62" fill="none" stroke="{INK}" stroke-width="3"/>'
            f'<ellipse cx="64" cy="70" rx="14" ry="9" fill="#f08a2c" stroke="{INK}" stroke-width="3"/>')


def gem(p):
    return (f'<path d="M30 46 L46 24 L82 24 L98 46 L64 106 Z" {st("#e8736f")}/>'
            f'<path d="M30 46 L98 46 L64 106 Z" fill="#b23a48"/><path d="M46 24 L64 46 L82 24" fill="#f4a29e"/>'
            f'<path d="M30 46 L46 24 L82 24 L98 46 L64 106 Z" fill="none" stroke="{INK}" stroke-width="{W}" stroke-linejoin="round"/>')


def adcoin(p):
    return (f'<circle cx="64" cy="68" r="40" fill="#b97f16" stroke="{INK}" stroke-width="{W}"/>'
            f'<circle cx="64" cy="62" r="40" {st("#f2b63c")}/><path d="M50 80 L60 44 L68 44 L78 80 M54 68 L74 68" fill="none" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>')


def pouch(p):
    return (f'<path d="M38 48 Q14 104 46 106 L82 106 Q114 104 90 48 Z" {st("#c98a4b")}/>'
            + line('M40 48 L88 48', INK, 8) + f'<path d="M46 48 L38 26 L64 38 L90 26 L82 48 Z" {st("#9a6330")}/>'
            + f'<circle cx="64" cy="80" r="14" {st("#f2b63c")}/>')


def chest(p):
    return (f'<rect x="16" y="56" width="96" height="50" rx="6" {st("#c98a4b")}/>'
            f'<path d="M16 58 Q16 28 64 28 Q112 28 112 58 Z" {st("#9a6330")}/>'
            + ''.join(f'<circle cx="{x}" cy="52" r="9" {st("#f2b63c")}/>' for x in (36, 58, 80))
            + f'<rect x="56" y="60" width="16" height="20" rx="3" {st("#4a4e63")}/>')


RULES = [  # (words in the English name, motif)
    (('hardtack', 'loaf', 'biscuit'), loaf), (('tinned', 'tin of', 'caviar'), tin), (('onion',), onion),
    (('pork', 'bacon', 'ham', 'roast'), meat), (('apricot', 'strudel'), fruit),
    (('stew', 'hotpot', 'goulash', 'broth'), pot), (('eggs', 'jam', 'yeast'), jar), (('pie',), pie),
    (('cheese',), cheese), (('cake', 'pudding'), cake), (('feast', 'banquet', 'supper', 'breakfast'), cloche),
    (('basket',), basket), (('coffee', 'espresso', 'tea', 'cocoa'), cup), (('chocolate', 'energy bar'), bar),
    (('sandwich',), sandwich), (('water',), drop), (('flour',), sack), (('salt', 'pepper'), shaker),
    (('sugar', 'lard'), cubes), (('vinegar',), bottle), (('screw',), screw), (('rag', 'cloth'), rag),
    (('spring',), spring), (('wire', 'coil'), coil), (('gun oil',), oilcan),
    (('scope', 'sight', 'lens', 'rangefinder'), scope), (('spark',), plug), (('plate', 'rivets'), plate),
    (('gear',), gear), (('piston',), piston), (('valve',), valve), (('heart', 'engine', 'core'), engine),
    (('barrel', 'breech'), barrel), (('turret ring',), ring), (('ore', 'iron', 'coal', 'copper', 'sulphur'), ore),
    (('rubber',), tyre), (('glass',), pane), (('tin',), ore), (('whetstone',), stone), (('cartridge', 'ammo'), ammo),
    (('strap',), strap), (('rod',), rod), (('edge',), blade), (('tape',), tape), (('fin',), fin), (('trigger',), trigger),
    (('manual', 'notes', 'strategy', 'journal'), book), (('compass',), compass), (('flag',), flag), (('map',), scroll),
    (('whistle',), whistle), (('flare',), pistol), (('bugle',), bugle), (('medal',), medal),
]


def motif_for(item, name):
    if item['Type'] == 7:
        return pudding if 'pudding' in name else catfood
    if item['Type'] == 8:
        return {'ruby': gem, 'ad coin': adcoin, 'pouch of gold': pouch}.get(name, chest)
    for words, m in RULES:
        if any(w in name for w in words):
            return m
    return book


def main():
    items = load('ItemItemInfo')
    names = load('LocalizationItem')
    levels = {}
    for table in ('ItemMinFd', 'ItemMinTo', 'ItemComFd', 'ItemComTo', 'ItemComSk'):
        for row in load(table):
            levels.setdefault(row['Key'], row['Level'])
    os.makedirs(OUT, exist_ok=True)
    for item in items:
        name = names[item['NameID']]['EN'].lower()
        level = levels.get(item['Key'], 0)
        # Hue walks through the items of a kind so that neighbours in a grid differ.
        hue = (item['ID'] * 0.137 + item['Type'] * 0.09) % 1.0
        p = pal(hue, 0.55 + 0.05 * (level % 3), 0.88)
        body = backing(item['Type'], level) + motif_for(item, name)(p)
        svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">\n'
               f'<!-- {names[item["NameID"]]["EN"]} -->\n{body}\n</svg>\n')
        with open(os.path.join(OUT, item['FileName'] + '.svg'), 'w', encoding='utf-8') as f:
            f.write(svg)


if __name__ == '__main__':
    main()
