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
    # The same brass coin and play mark as the ad coin everywhere else (Images/common/adcoin.svg),
    # at the item squares' scale.
    return (f'<circle cx="64" cy="70" r="44" fill="#b97f16" stroke="{INK}" stroke-width="{W}"/>'
            f'<circle cx="64" cy="64" r="42" fill="#f2b63c" stroke="{INK}" stroke-width="{W}"/>'
            f'<circle cx="64" cy="64" r="30" fill="none" stroke="#b97f16" stroke-width="4"/>'
            f'<path d="M36 46 Q48 28 70 28" fill="none" stroke="#ffe08a" stroke-width="6" stroke-linecap="round"/>'
            f'<path d="M53 45 L80 64 L53 83 Z" fill="#2f9c95" stroke="{INK}" stroke-width="{W}" stroke-linejoin="round"/>'
            f'<path d="M57 53 L69 61" stroke="#7fd6c8" stroke-width="4" stroke-linecap="round"/>')


def pouch(p):
    return (f'<path d="M38 48 Q14 104 46 106 L82 106 Q114 104 90 48 Z" {st("#c98a4b")}/>'
            + line('M40 48 L88 48', INK, 8) + f'<path d="M46 48 L38 26 L64 38 L90 26 L82 48 Z" {st("#9a6330")}/>'
            + f'<circle cx="64" cy="80" r="14" {st("#f2b63c")}/>')


def chest(p):
    return (f'<rect x="16" y="56" width="96" height="50" rx="6" {st("#c98a4b")}/>'
            f'<path d="M16 58 Q16 28 64 28 Q112 28 112 58 Z" {st("#9a6330")}/>'
            + ''.join(f'<circle cx="{x}" cy="52" r="9" {st("#f2b63c")}/>' for x in (36, 58, 80))
            + f'<rect x="56" y="60" width="16" height="20" rx="3" {st("#4a4e63")}/>')


# Motifs of their own for items that share a word with another ("stew", "espresso", "ore"), so
# that no two items are one picture in two colours.
def salt_pork(p):
    return (f'<path d="M18 60 L98 44 L112 78 L30 96 Z" {st("#f4a29e")}/>'
            f'<path d="M18 60 L98 44 L102 54 L22 70 Z" {st("#fff6e0")}/>' + line('M36 80 L96 68', p['s'], 4)
            + ''.join(f'<rect x="{x}" y="{y}" width="9" height="9" transform="rotate(20 {x} {y})" {st("#ffffff")}/>'
                      for x, y in ((40, 22), (62, 18), (84, 26), (106, 34))))


def bacon(p):
    d = 'M14 56 Q34 36 54 56 T94 56 T118 50'
    return (line(d, INK, 30) + line(d, '#e8736f', 24) + line(d, '#fff6e0', 7)
            + line('M14 76 Q34 56 54 76 T94 76 T118 70', INK, 4))


def roast(p):
    return (f'<ellipse cx="64" cy="92" rx="50" ry="12" {st("#e4e8f2")}/>'
            f'<path d="M26 86 Q24 46 60 40 Q98 38 102 80 Q98 92 64 92 Q30 92 26 86 Z" {st("#a8562f")}/>'
            + line('M40 62 Q56 50 76 52', '#d98a4f', 5) + f'<circle cx="92" cy="40" r="9" {st("#7ed957")}/>'
            + line('M40 78 L86 74', '#6b3018', 4))


def ham(p):
    return (f'<path d="M24 76 Q20 36 60 34 Q92 34 96 62 L108 92 Q96 106 74 98 Q30 110 24 76 Z" {st("#c9673f")}/>'
            f'<rect x="98" y="86" width="20" height="10" rx="5" transform="rotate(35 108 91)" {st("#fff6e0")}/>'
            + line('M44 40 L40 96 M66 36 L62 100', '#4b3328', 4) + line('M34 58 Q44 44 58 42', '#e89a6a', 5))


def camp_stew(p):
    return (f'<path d="M28 40 L100 40 L94 76 Q64 86 34 76 Z" {st(p["b"])}/>' + line('M20 40 L108 40', INK, 8)
            + line('M40 18 Q34 28 42 36 M64 14 Q58 26 66 34', '#fff6e0', 4)
            + line('M26 112 L102 94 M26 94 L102 112', '#8a5a3a', 10)
            + f'<path d="M64 112 Q44 100 56 84 Q60 94 66 88 Q64 78 74 76 Q88 96 64 112 Z" {st("#f08a2c")}/>')


def hotpot(p):
    return (f'<path d="M24 58 L104 58 L98 102 L30 102 Z" {st(p["b"])}/>'
            f'<path d="M20 58 Q64 28 108 58 Z" {st(p["s"])}/><circle cx="64" cy="38" r="7" {st(p["h"])}/>'
            + line('M12 70 Q14 82 26 82 M116 70 Q114 82 102 82', INK, 6) + line('M32 70 L40 96', p['h'], 4))


def goulash(p):
    return (f'<path d="M14 52 Q14 110 64 110 Q114 110 114 52 Z" {st(p["b"])}/>'
            f'<ellipse cx="64" cy="52" rx="50" ry="10" {st("#b23a48")}/>'
            + line('M84 50 L104 12', INK, 9) + line('M84 50 L104 12', '#b8c0d0', 4)
            + f'<circle cx="46" cy="50" r="5" fill="#f08a2c"/><circle cx="62" cy="54" r="4" fill="#7ed957"/>')


def grand_stew(p):
    return (f'<rect x="30" y="40" width="68" height="70" rx="6" {st(p["b"])}/>'
            f'<rect x="26" y="34" width="76" height="12" rx="5" {st(p["s"])}/>'
            + line('M22 52 L30 52 M98 52 L106 52', INK, 8) + line('M48 28 Q40 18 50 6 M66 28 Q58 16 68 4 M84 28 Q76 18 86 8', '#fff6e0', 4)
            + line('M40 56 L40 100', p['h'], 5) + f'<path d="M50 70 L78 70 L74 90 L54 90 Z" {st("#f2b63c")}/>')


def broth(p):
    return (f'<path d="M14 60 Q20 104 64 106 Q108 104 114 60 Z" {st(p["b"])}/>'
            f'<ellipse cx="64" cy="60" rx="50" ry="10" {st("#f2b63c")}/>'
            + line('M84 58 L112 20', INK, 8) + line('M84 58 L112 20', '#e4e8f2', 3)
            + f'<ellipse cx="112" cy="18" rx="8" ry="5" {st("#e4e8f2")}/>' + line('M30 72 Q36 92 56 98', p['h'], 4))


def mug(p):
    return (f'<rect x="28" y="34" width="58" height="70" rx="8" {st(p["b"])}/>'
            + line('M86 50 Q110 50 110 70 Q110 90 86 88', INK, 8) + line('M86 50 Q106 50 106 70 Q106 86 86 86', p['b'], 3)
            + f'<ellipse cx="57" cy="36" rx="26" ry="6" fill="#3e281d" stroke="{INK}" stroke-width="3"/>'
            + line('M48 24 Q42 14 50 6', '#fff6e0', 4) + line('M36 48 L38 92', p['h'], 4))


def tea(p):
    return (f'<path d="M22 54 L90 54 Q88 98 56 100 Q24 98 22 54 Z" {st(p["b"])}/>'
            + line('M90 62 Q108 62 104 78 Q100 88 84 86', INK, 6)
            + f'<ellipse cx="56" cy="54" rx="34" ry="6" fill="#b8d86a" stroke="{INK}" stroke-width="3"/>'
            + f'<path d="M72 20 Q96 14 100 38 Q76 42 72 20 Z" {st("#7ed957")}/>' + line('M74 22 Q86 26 96 36', '#4f9c3a', 3)
            + f'<ellipse cx="56" cy="108" rx="44" ry="7" {st(p["s"])}/>')


def espresso(p):
    return (f'<ellipse cx="64" cy="96" rx="50" ry="11" {st(p["s"])}/>'
            f'<path d="M40 58 L88 58 Q86 92 64 92 Q42 92 40 58 Z" {st(p["b"])}/>'
            + line('M88 64 Q102 66 98 78 Q94 84 84 82', INK, 5)
            + f'<ellipse cx="64" cy="58" rx="24" ry="5" fill="#3e281d" stroke="{INK}" stroke-width="3"/>'
            + line('M56 46 Q50 36 58 26 M70 46 Q64 36 72 26', '#fff6e0', 4))


def cocoa(p):
    return (mug(p) + f'<rect x="38" y="22" width="14" height="14" rx="4" {st("#fff6e0")}/>'
            f'<rect x="56" y="18" width="14" height="14" rx="4" {st("#fff6e0")}/>'
            + line('M72 40 L96 8', INK, 9) + line('M72 40 L96 8', '#a8562f', 4))


def triple_espresso(p):
    cups = ''
    for x, y in ((14, 66), (50, 44), (86, 66)):
        cups += (f'<path d="M{x} {y} L{x + 28} {y} Q{x + 27} {y + 28} {x + 14} {y + 28} Q{x + 1} {y + 28} {x} {y} Z" {st(p["b"])}/>'
                 f'<ellipse cx="{x + 14}" cy="{y}" rx="14" ry="4" fill="#3e281d" stroke="{INK}" stroke-width="3"/>')
    return f'<rect x="8" y="96" width="112" height="12" rx="6" {st(p["s"])}/>' + cups


def steam_core(p):
    return (f'<circle cx="64" cy="64" r="30" {st("#7fd6c8")}/><circle cx="56" cy="56" r="10" fill="#ffffff" opacity="0.7"/>'
            + line('M64 20 L64 108 M20 64 L108 64', INK, 7) + line('M64 20 L64 108 M20 64 L108 64', p['b'], 3)
            + f'<circle cx="64" cy="64" r="44" fill="none" stroke="{INK}" stroke-width="9"/>'
            + f'<circle cx="64" cy="64" r="44" fill="none" stroke="{p["b"]}" stroke-width="4"/>'
            + line('M96 24 Q104 14 98 6 M108 32 Q118 24 114 14', '#fff6e0', 4))


def rare_ore(p):
    return (ore(p) + f'<path d="M54 40 L64 14 L76 40 L68 56 Z" {st("#8a5fbf")}/>'
            f'<path d="M74 44 L92 26 L94 50 Z" {st("#c4a0f0")}/>')


def scrap(p):
    return (f'<path d="M16 96 L40 54 L70 70 L58 104 Z" {st(p["b"])}/>'
            f'<path d="M52 44 L104 28 L112 58 L66 74 Z" {st(p["s"])}/>'
            + f'<circle cx="90" cy="88" r="14" {st("#b8c0d0")}/>' + f'<circle cx="90" cy="88" r="5" fill="{INK}"/>'
            + line('M60 52 L100 40', p['h'], 3) + f'<circle cx="34" cy="80" r="3" fill="{INK}"/>')


def coal(p):
    return (f'<path d="M14 96 L26 64 L52 58 L62 84 L48 104 Z" {st("#3a3748")}/>'
            f'<path d="M54 80 L66 40 L98 34 L112 70 L94 100 L64 100 Z" {st("#2b2938")}/>'
            f'<path d="M40 24 L58 18 L68 36 L50 46 Z" {st("#3a3748")}/>'
            + line('M70 48 L92 44 M30 70 L46 66', '#6b7090', 3))


def tin_ingot(p):
    return (f'<path d="M14 82 L36 54 L114 54 L92 82 Z" {st("#e4e8f2")}/>'
            f'<path d="M14 82 L92 82 L92 104 L14 104 Z" {st("#b8c0d0")}/><path d="M92 82 L114 54 L114 76 L92 104 Z" {st("#8a93a8")}/>'
            f'<path d="M34 40 L52 22 L102 22 L84 40 Z" {st("#e4e8f2")}/>' + line('M44 68 L90 68', '#ffffff', 3))


def copper(p):
    return (f'<ellipse cx="64" cy="86" rx="46" ry="22" {st("#c9673f")}/><ellipse cx="64" cy="80" rx="30" ry="12" {st("#e89a6a")}/>'
            f'<ellipse cx="64" cy="48" rx="34" ry="16" {st("#c9673f")}/><ellipse cx="64" cy="44" rx="20" ry="8" {st("#e89a6a")}/>'
            + line('M98 86 Q116 70 110 46', INK, 5))


def sulphur(p):
    return (f'<path d="M20 104 L34 54 L48 104 Z" {st("#f2e13c")}/><path d="M40 104 L60 20 L80 104 Z" {st("#ffe97a")}/>'
            f'<path d="M72 104 L94 44 L110 104 Z" {st("#e8cf2a")}/>' + line('M60 32 L56 80', '#ffffff', 3)
            + f'<rect x="12" y="100" width="104" height="10" rx="5" {st("#8a93a8")}/>')


def gun_sight(p):
    return (f'<circle cx="64" cy="64" r="40" fill="none" stroke="{INK}" stroke-width="14"/>'
            f'<circle cx="64" cy="64" r="40" fill="none" stroke="{p["b"]}" stroke-width="8"/>'
            + line('M64 14 L64 46 M64 82 L64 114 M14 64 L46 64 M82 64 L114 64', INK, 5)
            + f'<circle cx="64" cy="64" r="6" fill="#b23a48" stroke="{INK}" stroke-width="3"/>')


def monocle(p):
    return (f'<circle cx="56" cy="56" r="34" {st(p["b"])}/><circle cx="56" cy="56" r="24" fill="#9ad8f0" stroke="{INK}" stroke-width="4"/>'
            + line('M44 42 Q50 36 58 36', '#ffffff', 5) + line('M80 80 Q96 104 112 100', INK, 4))


def rangefinder(p):
    return (f'<rect x="14" y="48" width="100" height="30" rx="8" {st(p["b"])}/>'
            + ''.join(f'<circle cx="{x}" cy="63" r="13" fill="#7fd6c8" stroke="{INK}" stroke-width="4"/>' for x in (28, 100))
            + f'<rect x="50" y="34" width="28" height="16" rx="4" {st(p["s"])}/>' + line('M44 86 L36 108 M84 86 L92 108', INK, 6))


def telescope(p):
    return (f'<path d="M14 92 L50 70 L58 84 L22 106 Z" {st(p["s"])}/>'
            f'<path d="M48 72 L90 46 L100 62 L58 88 Z" {st(p["b"])}/>'
            f'<path d="M88 46 L110 32 L118 50 L98 64 Z" {st("#f2b63c")}/>' + line('M56 72 L88 52', p['h'], 3))


def banquet(p):
    return (f'<ellipse cx="64" cy="94" rx="54" ry="14" {st("#e4e8f2")}/>'
            f'<path d="M22 88 Q20 48 64 46 Q108 48 104 88 Z" {st("#c9873f")}/>'
            + line('M28 62 L10 40 M100 62 L118 40', INK, 9) + line('M28 62 L10 40 M100 62 L118 40', '#fff6e0', 4)
            + line('M40 62 Q56 52 74 54', '#e8b07a', 5))


def supper(p):
    return (f'<circle cx="64" cy="68" r="42" {st("#fff6e0")}/><ellipse cx="64" cy="68" rx="24" ry="16" {st("#8a3f25")}/>'
            + line('M10 30 L10 106 M4 30 L4 52 M16 30 L16 52', INK, 4) + line('M118 30 L118 106', INK, 6)
            + f'<circle cx="78" cy="60" r="6" fill="#7ed957"/>')


def breakfast(p):
    return (f'<circle cx="64" cy="68" r="44" {st("#e4e8f2")}/>'
            f'<path d="M30 66 Q24 44 46 42 Q60 30 72 46 Q86 50 78 68 Q70 86 48 82 Q30 84 30 66 Z" {st("#ffffff")}/>'
            f'<circle cx="54" cy="62" r="11" {st("#f2b63c")}/>'
            f'<rect x="74" y="58" width="30" height="30" rx="6" transform="rotate(12 89 73)" {st("#e8b07a")}/>')


def breech(p):
    return (f'<rect x="18" y="40" width="60" height="52" rx="8" {st(p["b"])}/>'
            f'<rect x="78" y="52" width="36" height="28" rx="4" {st(p["s"])}/>'
            + f'<circle cx="48" cy="66" r="14" {st(p["h"])}/>' + line('M48 66 L30 104', INK, 9) + line('M48 66 L30 104', '#b8c0d0', 4))


def titan_barrel(p):
    return (f'<path d="M10 88 L84 44 L96 64 L22 108 Z" {st(p["b"])}/>'
            f'<rect x="84" y="22" width="26" height="46" rx="5" transform="rotate(-30 97 45)" {st(p["s"])}/>'
            + line('M96 40 L110 32 M102 52 L116 44', INK, 4) + line('M20 86 L80 50', p['h'], 4))


def lion_barrel(p):
    return (barrel(p) + f'<circle cx="50" cy="72" r="16" {st("#f2b63c")}/>'
            + line('M44 70 L46 66 M54 70 L56 66 M44 78 Q50 82 56 78', INK, 3))


def notes(p):
    return (f'<rect x="24" y="18" width="80" height="94" rx="6" {st("#fff6e0")}/>'
            + ''.join(f'<circle cx="{x}" cy="18" r="5" {st(p["b"])}/>' for x in (40, 64, 88))
            + line('M38 60 Q56 40 74 58 L86 46', '#b23a48', 4) + line('M80 44 L88 46 L86 54', '#b23a48', 4)
            + f'<path d="M40 84 L50 94 M50 84 L40 94" stroke="{INK}" stroke-width="4"/>' + f'<circle cx="80" cy="88" r="7" fill="none" stroke="{INK}" stroke-width="4"/>')


def knight(p):
    return (f'<path d="M36 100 L40 70 Q28 56 40 38 Q56 16 82 24 L92 40 L84 46 L90 58 Q76 60 70 70 L84 100 Z" {st(p["b"])}/>'
            f'<rect x="26" y="98" width="76" height="14" rx="5" {st(p["s"])}/><circle cx="66" cy="38" r="4" fill="{INK}"/>'
            + line('M48 40 Q56 30 68 28', p['h'], 4))


def journal(p):
    return (f'<rect x="28" y="16" width="72" height="96" rx="6" {st("#8a5a3a")}/>'
            f'<rect x="38" y="26" width="52" height="30" rx="3" {st(p["b"])}/>'
            f'<rect x="88" y="56" width="22" height="16" rx="4" {st("#f2b63c")}/>' + line('M34 20 L34 108', '#6b4630', 5)
            + f'<path d="M58 34 L62 42 L70 42 L64 47 L66 54 L58 50 L50 54 L52 47 L46 42 L54 42 Z" fill="#f2b63c"/>')


def hardtack(p):
    return (f'<rect x="20" y="26" width="88" height="80" rx="10" {st("#e8c48a")}/>'
            + ''.join(f'<circle cx="{x}" cy="{y}" r="4" fill="{INK}" opacity="0.55"/>' for x in (40, 64, 88) for y in (46, 66, 86))
            + line('M26 32 L100 32', '#fff0c8', 4))


def biscuit_tin(p):
    return (f'<ellipse cx="64" cy="88" rx="48" ry="16" {st(p["s"])}/><rect x="16" y="58" width="96" height="30" {st(p["b"])}/>'
            f'<ellipse cx="64" cy="58" rx="48" ry="16" {st(p["b"])}/>'
            + ''.join(f'<circle cx="{x}" cy="{y}" r="11" {st("#e8b07a")}/>' for x, y in ((48, 52), (74, 48), (64, 62)))
            + line('M20 74 L108 74', p['h'], 4))


def pickled_eggs(p):
    return (jar(p) + ''.join(f'<ellipse cx="{x}" cy="{y}" rx="9" ry="12" {st("#fff6e0")}/>' for x, y in ((52, 74), (74, 76), (62, 92))))


def jam(p):
    return (f'<rect x="30" y="46" width="68" height="60" rx="12" {st("#b23a48")}/>'
            f'<path d="M26 46 Q24 30 40 30 L88 30 Q104 30 102 46 Q92 54 82 46 Q72 54 64 46 Q56 54 46 46 Q36 54 26 46 Z" {st(p["b"])}/>'
            + line('M28 40 L100 40', INK, 3) + f'<rect x="44" y="66" width="40" height="24" rx="4" {st("#fff6e0")}/>'
            + line('M38 60 L40 96', '#e8736f', 4))


def yeast(p):
    return (f'<path d="M26 32 L102 32 L96 104 L32 104 Z" {st("#fff6e0")}/>'
            + line('M26 32 L34 24 L42 32 L50 24 L58 32 L66 24 L74 32 L82 24 L90 32 L98 24 L102 32', INK, 3)
            + f'<circle cx="64" cy="70" r="18" {st(p["b"])}/>' + ''.join(f'<circle cx="{x}" cy="{y}" r="4" fill="{INK}"/>' for x, y in ((58, 66), (70, 70), (62, 76))))


def honey_cake(p):
    return (f'<rect x="24" y="54" width="80" height="48" rx="6" {st("#c9873f")}/>'
            f'<path d="M22 54 L106 54 L106 64 Q98 76 92 64 Q84 82 74 64 Q64 78 54 64 Q44 80 36 64 Q28 72 22 64 Z" {st("#f2b63c")}/>'
            + line('M26 80 L102 80', '#8a5a3a', 4) + f'<path d="M88 26 L100 18 L112 26 L112 40 L100 48 L88 40 Z" {st("#f2b63c")}/>')


def plum_pudding(p):
    return (f'<path d="M18 92 Q18 34 64 34 Q110 34 110 92 Z" {st("#6b3018")}/>'
            f'<path d="M30 50 Q48 38 64 46 Q80 38 98 50 Q88 60 76 54 Q64 62 52 54 Q40 60 30 50 Z" {st("#fff6e0")}/>'
            f'<ellipse cx="64" cy="94" rx="50" ry="8" {st("#e4e8f2")}/>'
            + f'<path d="M56 34 Q46 22 60 18 L64 30 L68 18 Q82 22 72 34 Z" {st("#7ed957")}/><circle cx="64" cy="32" r="5" fill="#b23a48"/>'
            + ''.join(f'<circle cx="{x}" cy="{y}" r="3" fill="{INK}"/>' for x, y in ((40, 74), (58, 80), (82, 72), (92, 84))))


def tiered_cake(p):
    return (f'<rect x="16" y="78" width="96" height="30" rx="5" {st(p["b"])}/><rect x="30" y="52" width="68" height="28" rx="5" {st(p["h"])}/>'
            f'<rect x="44" y="30" width="40" height="24" rx="5" {st(p["b"])}/>'
            + line('M64 30 L64 14', '#b23a48', 4) + f'<path d="M64 8 L76 12 L64 16 Z" fill="#b23a48"/>'
            + line('M20 92 L108 92 M34 66 L94 66', '#fff6e0', 4))


def battle_engine(p):
    return (f'<path d="M18 94 L30 46 L64 62 L98 46 L110 94 Z" {st(p["b"])}/>'
            + ''.join(f'<rect x="{x}" y="22" width="12" height="36" rx="3" transform="rotate({r} {x + 6} 40)" {st(p["s"])}/>'
                      for x, r in ((24, -20), (42, -20), (74, 20), (92, 20)))
            + f'<circle cx="64" cy="80" r="12" {st(p["h"])}/>' + line('M34 88 L94 88', INK, 3))


def kestrel_engine(p):
    return (f'<path d="M16 56 Q16 40 40 40 L84 46 L84 86 L40 92 Q16 92 16 76 Z" {st(p["b"])}/>'
            f'<ellipse cx="100" cy="66" rx="10" ry="46" {st("#e4e8f2")}/><circle cx="92" cy="66" r="9" {st("#f2b63c")}/>'
            + line('M30 50 L30 82 M46 48 L46 86 M62 48 L62 86', p['s'], 4))


def caviar(p):
    return (f'<ellipse cx="60" cy="84" rx="48" ry="20" {st("#b8c0d0")}/><ellipse cx="60" cy="76" rx="48" ry="20" {st("#e4e8f2")}/>'
            f'<ellipse cx="60" cy="76" rx="36" ry="13" fill="#2b2938" stroke="{INK}" stroke-width="3"/>'
            + ''.join(f'<circle cx="{x}" cy="{y}" r="3" fill="#6b7090"/>' for x, y in ((44, 74), (56, 70), (68, 78), (78, 72), (52, 82)))
            + line('M84 60 L116 24', INK, 7) + line('M84 60 L116 24', '#f2b63c', 3))


def apricot(p):
    return (''.join(f'<path d="M{x} {y} Q{x - 26} {y - 4} {x - 20} {y + 22} Q{x - 8} {y + 40} {x + 16} {y + 26} Q{x + 28} {y + 6} {x} {y} Z" {st("#f08a2c")}/>'
                    f'<path d="M{x - 10} {y + 10} Q{x - 4} {y + 24} {x + 8} {y + 20}" fill="none" stroke="{INK}" stroke-width="3"/>'
                    for x, y in ((46, 30), (86, 56), (44, 74))))


def strudel(p):
    return (f'<path d="M14 80 Q14 46 52 46 L104 52 Q118 70 104 90 L52 96 Q14 96 14 80 Z" {st("#e8b07a")}/>'
            f'<ellipse cx="104" cy="71" rx="12" ry="19" {st("#fff6e0")}/>'
            + line('M104 56 Q96 70 106 86', '#b23a48', 4) + line('M40 50 L36 92 M62 48 L58 94 M82 50 L80 92', '#c9873f', 4)
            + ''.join(f'<circle cx="{x}" cy="{y}" r="2.5" fill="#ffffff"/>' for x, y in ((30, 58), (50, 56), (72, 60), (90, 56))))


def royal_pie(p):
    return (pie(p) + f'<path d="M42 56 L46 32 L56 44 L64 26 L72 44 L82 32 L86 56 Z" {st("#f2b63c")}/>')


def lens_cloth(p):
    return (f'<path d="M18 40 L92 26 L110 92 L36 106 Z" {st(p["b"])}/><path d="M18 40 L92 26 L64 60 Z" {st(p["h"])}/>'
            + line('M30 80 L96 68 M26 60 L50 56', p['s'], 3)
            + f'<circle cx="96" cy="30" r="14" fill="#9ad8f0" stroke="{INK}" stroke-width="4"/>')


def spool(p):
    return (f'<rect x="28" y="20" width="72" height="14" rx="5" {st("#8a5a3a")}/><rect x="28" y="94" width="72" height="14" rx="5" {st("#8a5a3a")}/>'
            f'<rect x="36" y="34" width="56" height="60" {st("#c9673f")}/>'
            + line('M36 46 L92 42 M36 58 L92 54 M36 70 L92 66 M36 82 L92 78', '#e89a6a', 3) + line('M92 60 Q112 64 116 90', INK, 4))


def thunder_coil(p):
    return (coil(p) + f'<path d="M70 8 L50 48 L66 48 L48 86 L88 38 L70 38 L84 8 Z" {st("#f2b63c")}/>')


def rivets(p):
    return ''.join(f'<rect x="{x - 5}" y="{y}" width="10" height="20" rx="2" {st(p["s"])}/><ellipse cx="{x}" cy="{y}" rx="14" ry="8" {st(p["b"])}/>'
                   for x, y in ((34, 42), (66, 30), (96, 46), (48, 78), (82, 80)))


def gear_pair(p):
    def g(cx, cy, r, n, c):
        pts = points(around(n * 2, lambda i: r if i % 2 == 0 else r - 8, math.pi / n, cx, cy))
        return f'<polygon points="{pts}" {st(c)}/><circle cx="{cx}" cy="{cy}" r="{r // 3}" {st(p["s"])}/>'
    return g(48, 52, 34, 8, p['b']) + g(90, 88, 24, 6, p['h'])


def gearbox(p):
    return (f'<rect x="14" y="40" width="100" height="68" rx="8" {st(p["b"])}/>'
            + gear(dict(p, b=p['h'])).replace('<polygon', '<polygon transform="translate(30 22) scale(0.5)"', 1)
            .replace('<circle', '<circle transform="translate(30 22) scale(0.5)"', 1).split('<path')[0]
            + f'<rect x="70" y="54" width="30" height="40" rx="4" {st(p["s"])}/>' + line('M20 48 L108 48', p['h'], 3))


def energy_bar(p):
    return (f'<path d="M14 50 L26 42 L102 42 L114 50 L114 86 L102 94 L26 94 L14 86 Z" {st(p["b"])}/>'
            + line('M26 42 L26 94 M102 42 L102 94', INK, 4) + f'<path d="M68 50 L54 70 L66 70 L58 88 L78 64 L66 64 L74 50 Z" {st("#f2b63c")}/>')


def match_ammo(p):
    return ''.join(f'<rect x="{x}" y="40" width="18" height="66" rx="3" {st("#c98a1f")}/>'
                   f'<path d="M{x} 42 L{x} 30 Q{x + 9} 6 {x + 18} 30 L{x + 18} 42 Z" {st("#c9673f")}/>'
                   f'<rect x="{x - 2}" y="98" width="22" height="8" rx="2" {st("#b97f16")}/>' for x in (28, 56, 84))


def sabre(p):
    return (f'<path d="M30 96 Q40 40 100 14 Q70 50 44 102 Z" {st("#e4e8f2")}/>'
            + line('M24 90 L52 108', INK, 10) + line('M24 90 L52 108', '#f2b63c', 5)
            + f'<rect x="10" y="100" width="26" height="12" rx="4" transform="rotate(-30 23 106)" {st(p["b"])}/>')


def dividers(p):
    return (line('M64 30 L34 110 M64 30 L94 110', INK, 10) + line('M64 30 L34 110 M64 30 L94 110', '#f2b63c', 5)
            + f'<circle cx="64" cy="28" r="12" {st(p["b"])}/>' + line('M46 78 Q64 88 82 78', INK, 4))


def chalk_map(p):
    return (f'<rect x="14" y="20" width="100" height="80" rx="4" {st("#8a5a3a")}/><rect x="22" y="28" width="84" height="64" {st("#3e4a3e")}/>'
            + line('M30 80 Q44 50 62 62 Q76 72 94 40', '#fff6e0', 3) + f'<path d="M86 38 L98 50 M98 38 L86 50" stroke="#fff6e0" stroke-width="4"/>'
            + f'<rect x="40" y="100" width="18" height="8" rx="3" {st("#ffffff")}/>')


def golden_bugle(p):
    return (bugle(p) + line('M64 74 L56 110', INK, 3) + f'<path d="M56 96 L76 92 L80 112 L60 116 Z" {st("#b23a48")}/>')


def pepper_mill(p):
    return (f'<path d="M44 30 L84 30 L90 60 L80 104 L48 104 L38 60 Z" {st("#8a5a3a")}/>'
            f'<circle cx="64" cy="24" r="10" {st(p["b"])}/>' + line('M64 14 L64 6', INK, 5) + line('M46 48 L44 90', '#c9873f', 4)
            + ''.join(f'<circle cx="{x}" cy="112" r="3" fill="{INK}"/>' for x in (56, 66, 74)))


def lard(p):
    return (f'<path d="M22 56 L64 42 L106 56 L106 96 L64 110 L22 96 Z" {st("#fff6e0")}/>'
            f'<path d="M22 56 L64 70 L106 56" fill="none" stroke="{INK}" stroke-width="4"/>' + line('M64 70 L64 110', INK, 4)
            + f'<path d="M28 60 L60 70 L60 80 L28 70 Z" fill="{p["b"]}" opacity="0.8"/>' + line('M70 52 L92 46', '#ffffff', 4))


RULES = [  # (words in the English name, motif), the more particular first
    (('salt pork',), salt_pork), (('bacon',), bacon), (('roast',), roast), (('ham',), ham),
    (('camp stew',), camp_stew), (('hotpot',), hotpot), (('goulash',), goulash), (('grand stew',), grand_stew),
    (('broth',), broth), (('black coffee',), mug), (('tea',), tea), (('triple espresso',), triple_espresso),
    (('espresso',), espresso), (('cocoa',), cocoa), (('steam core',), steam_core), (('rare ore',), rare_ore),
    (('scrap',), scrap), (('coal',), coal), (('copper wire',), spool), (('copper',), copper), (('sulphur',), sulphur),
    (('gun sight',), gun_sight), (('tracker lens',), monocle), (('rangefinder',), rangefinder),
    (("officer's scope",), telescope), (('banquet',), banquet), (('supper',), supper), (('breakfast',), breakfast),
    (('breech',), breech), (('titan barrel',), titan_barrel), (('lion mark',), lion_barrel), (('notes',), notes),
    (('strategy',), knight), (('journal',), journal), (('hardtack',), hardtack), (('biscuit tin',), biscuit_tin),
    (('pickled eggs',), pickled_eggs), (('jam',), jam), (('yeast',), yeast), (('honey cake',), honey_cake),
    (('plum pudding',), plum_pudding), (('brigade cake',), tiered_cake), (('battle engine',), battle_engine),
    (('kestrel engine',), kestrel_engine), (('caviar',), caviar), (('apricot',), apricot), (('strudel',), strudel),
    (('royal pie',), royal_pie), (('lens cloth',), lens_cloth), (('thunder coil',), thunder_coil),
    (('rivets',), rivets), (('gear set',), gear_pair), (('gearbox',), gearbox), (('energy bar',), energy_bar),
    (('match-grade',), match_ammo), (('masterwork edge',), sabre), (('brass compass',), dividers),
    (('chalk map',), chalk_map), (('golden bugle',), golden_bugle), (('pepper',), pepper_mill), (('lard',), lard),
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
    (('rubber',), tyre), (('glass',), pane), (('tin',), tin_ingot), (('whetstone',), stone), (('cartridge', 'ammo'), ammo),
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
