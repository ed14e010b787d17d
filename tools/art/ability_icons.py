#!/usr/bin/env python3
"""Writes the ability icons of the unit screens (Assets/Images/allyMinion): one per weapon, debuff,
support skill, armour and hand signal row, named by the row's ImgName. Each is a motif on a rounded
badge whose colour tells the family (weapons steel, debuffs crimson, support teal, armour bronze,
hand signals green). It also writes the large skill cards of the skill info dialog
(Assets/Images/commander/cmd_skill_NN_On.svg) from the lit skill buttons. Run from the repository
root."""
import json
import os
import re

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DATA = os.path.join(ROOT, 'Assets', 'JsonData')
OUT = os.path.join(ROOT, 'Assets', 'Images', 'allyMinion')
CMD = os.path.join(ROOT, 'Assets', 'Images', 'commander')
COMMON = os.path.join(ROOT, 'Assets', 'Images', 'common')
INK = '#1e1b2e'
S = f'stroke="{INK}" stroke-width="3" stroke-linejoin="round" stroke-linecap="round"'

FAMILY = {'proj': ('#8c93b3', '#5d6480', '#c8cde0'), 'debuff': ('#e8736f', '#b23a48', '#f7b7b0'),
          'extra': ('#7fd6c8', '#2f9c95', '#c7efe8'), 'arm': ('#d9a066', '#9a6330', '#f0cfa4'),
          'hand': ('#9fd18b', '#5e9c4a', '#d3ecc8')}


def load(name):
    with open(os.path.join(DATA, name + '.txt'), encoding='utf-8') as f:
        return json.load(f)


def badge(family):
    base, shade, light = FAMILY[family]
    return (f'<rect x="6" y="9" width="84" height="84" rx="18" fill="{shade}" stroke="{INK}" stroke-width="3"/>'
            f'<rect x="6" y="5" width="84" height="82" rx="18" fill="{base}" {S}/>'
            f'<path d="M18 16 H62" stroke="{light}" stroke-width="5" stroke-linecap="round" opacity="0.8"/>')


def bullet(fill='#f2b63c', x=48, y=46, r=0):
    return (f'<g transform="rotate({r} {x} {y})"><path d="M{x-26} {y-11} H{x+6} Q{x+28} {y} {x+6} {y+11} H{x-26} Z" '
            f'fill="{fill}" {S}/><path d="M{x-16} {y-11} V{y+11}" {S} fill="none"/></g>')


def bomb(fill='#4a4e63', x=48, y=50, r=20, fin=True):
    fins = (f'<path d="M{x-6} {y-r-2} L{x-12} {y-r-14} H{x+12} L{x+6} {y-r-2} Z" fill="#8c93b3" {S}/>' if fin else '')
    return fins + f'<circle cx="{x}" cy="{y}" r="{r}" fill="{fill}" {S}/><circle cx="{x-7}" cy="{y-7}" r="4" fill="#ffffff" opacity="0.6"/>'


def cross(fill, cx=48, cy=46, arm=8, reach=24):
    a, r = arm, reach
    return (f'<path d="M{cx-a} {cy-r} H{cx+a} V{cy-a} H{cx+r} V{cy+a} H{cx+a} V{cy+r} H{cx-a} V{cy+a} H{cx-r} '
            f'V{cy-a} H{cx-a} Z" fill="{fill}" {S}/>')


def wrench():
    return (f'<path d="M30 70 L56 44" stroke="{INK}" stroke-width="14" stroke-linecap="round"/>'
            f'<path d="M30 70 L56 44" stroke="#c8cde0" stroke-width="8" stroke-linecap="round"/>'
            f'<path d="M52 26 A16 16 0 1 0 72 46 L62 44 L56 36 Z" fill="#c8cde0" {S}/>')


def fist():
    return (f'<rect x="28" y="34" width="40" height="32" rx="10" fill="#f4c9a0" {S}/>'
            f'<path d="M38 34 V48 M48 34 V48 M58 34 V48" {S} fill="none"/><rect x="32" y="64" width="32" height="14" rx="4" fill="#2f9c95" {S}/>')


def flame(fill='#f2b63c', inner='#e8736f'):
    return (f'<path d="M48 20 C62 36 72 46 68 60 C66 72 56 78 48 78 C36 78 28 70 28 58 C28 46 40 40 44 28 Z" fill="{inner}" {S}/>'
            f'<path d="M48 44 C56 52 60 58 56 66 C54 70 50 72 48 72 C42 72 38 68 38 62 C38 56 46 52 48 44 Z" fill="{fill}" {S}/>')


def drop(fill):
    return f'<path d="M48 18 C58 34 70 46 70 60 A22 22 0 0 1 26 60 C26 46 38 34 48 18 Z" fill="{fill}" {S}/>'


def snowflake():
    arms = ''.join(f'<g transform="rotate({a} 48 48)"><path d="M48 20 V76 M40 28 L48 34 L56 28 M40 68 L48 62 L56 68" '
                   f'fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round"/></g>' for a in (0, 60, 120))
    return f'<circle cx="48" cy="48" r="30" fill="#4aa8f0" {S}/>' + arms


def bolt(fill='#f2b63c'):
    return f'<path d="M54 16 L28 54 H46 L40 80 L68 38 H50 Z" fill="{fill}" {S}/>'


def skull():
    return (f'<path d="M48 20 C66 20 74 32 74 46 C74 56 68 60 66 62 V72 H30 V62 C28 60 22 56 22 46 C22 32 30 20 48 20 Z" fill="#f3e2bb" {S}/>'
            f'<circle cx="38" cy="46" r="7" fill="{INK}"/><circle cx="58" cy="46" r="7" fill="{INK}"/>'
            f'<path d="M40 72 V64 M48 72 V64 M56 72 V64" {S} fill="none"/>')


def ring(fill='#c8cde0'):
    return f'<circle cx="48" cy="48" r="22" fill="none" stroke="{INK}" stroke-width="11"/><circle cx="48" cy="48" r="22" fill="none" stroke="{fill}" stroke-width="5"/>'


def stars():
    star = 'M0 -12 L3.5 -4 L12 -3.5 L5.5 2 L7.5 11 L0 6.5 L-7.5 11 L-5.5 2 L-12 -3.5 L-3.5 -4 Z'
    return ''.join(f'<path transform="translate({x} {y})" d="{star}" fill="#f2b63c" {S}/>' for x, y in ((30, 40), (66, 36), (48, 66)))


def push():
    return (f'<path d="M20 40 H52 V28 L76 48 L52 68 V56 H20 Z" fill="#f3e2bb" {S}/>'
            f'<path d="M16 30 V66" stroke="{INK}" stroke-width="4" stroke-linecap="round" stroke-dasharray="6 6"/>')


def splash():
    pts = ' '.join(f'{48 + (30 if i % 2 == 0 else 14) * __import__("math").cos(i * 3.14159 / 6):.1f},'
                   f'{50 + (30 if i % 2 == 0 else 14) * __import__("math").sin(i * 3.14159 / 6):.1f}' for i in range(12))
    return f'<polygon points="{pts}" fill="#f2b63c" {S}/><circle cx="48" cy="50" r="9" fill="#e8736f" {S}/>'


def none_mark():
    return f'<circle cx="48" cy="48" r="22" fill="none" stroke="{INK}" stroke-width="6" opacity="0.55"/><path d="M32 64 L64 32" stroke="{INK}" stroke-width="6" stroke-linecap="round" opacity="0.55"/>'


def shield(fill, bands=0, rivets=False):
    d = 'M48 16 L74 26 V48 C74 64 62 74 48 80 C34 74 22 64 22 48 V26 Z'
    extra = ''.join(f'<path d="M24 {34 + 12 * i} H72" stroke="{INK}" stroke-width="3" opacity="0.6"/>' for i in range(bands))
    if rivets:
        extra += ''.join(f'<circle cx="{x}" cy="{y}" r="3" fill="{INK}"/>' for x, y in ((32, 30), (64, 30), (48, 70)))
    return f'<path d="{d}" fill="{fill}" {S}/>' + extra


def tower():
    return (f'<path d="M24 78 V36 H32 V28 H40 V36 H44 V28 H52 V36 H56 V28 H64 V36 H72 V78 Z" fill="#8c93b3" {S}/>'
            f'<path d="M40 78 V60 Q48 50 56 60 V78" fill="{INK}"/>')


def hand(open_=True, arrow=None):
    palm = f'<rect x="34" y="40" width="30" height="32" rx="10" fill="#f4c9a0" {S}/>'
    fingers = (''.join(f'<rect x="{x}" y="22" width="7" height="24" rx="3.5" fill="#f4c9a0" {S}/>' for x in (35, 43, 51, 59))
               if open_ else f'<rect x="34" y="34" width="30" height="12" rx="6" fill="#f4c9a0" {S}/>')
    sleeve = f'<rect x="32" y="70" width="34" height="12" rx="3" fill="#2f9c95" {S}/>'
    arr = ''
    if arrow == 'right':
        arr = f'<path d="M66 50 H84 M76 42 L84 50 L76 58" fill="none" stroke="{INK}" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>'
    if arrow == 'double':
        arr = (f'<path d="M66 44 L76 50 L66 56 M74 44 L84 50 L74 56" fill="none" stroke="{INK}" stroke-width="5" '
               f'stroke-linecap="round" stroke-linejoin="round"/>')
    return fingers + palm + sleeve + arr


PROJ = {  # by the projectile's English name
    'None': none_mark, 'Rifle round': lambda: bullet(), 'Machine-gun round': lambda: bullet(x=40, y=36) + bullet(x=54, y=58),
    'Shell': lambda: bullet('#b97f16', 50, 48, -30), 'Mortar bomb': lambda: bomb(),
    'Flak bomb': lambda: bomb('#b23a48') + f'<path d="M20 24 L30 30 M76 24 L66 30" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>',
    'Balloon bomb': lambda: f'<ellipse cx="48" cy="36" rx="20" ry="22" fill="#e8736f" {S}/><path d="M48 58 V66" {S}/>' + bomb(x=48, y=72, r=10, fin=False),
    'Quad flak': lambda: ''.join(bullet(x=x, y=y, r=-45) for x, y in ((36, 40), (60, 40), (36, 64), (60, 64))),
    'Guided missile': lambda: (f'<path d="M22 70 L60 32 L72 24 L64 36 L26 74 Z" fill="#c8cde0" {S}/>'
                               f'<path d="M24 60 L18 78 L36 72" fill="#b23a48" {S}/>'),
    'First-aid kit': lambda: f'<rect x="20" y="28" width="56" height="44" rx="8" fill="#ffffff" {S}/>' + cross('#e8736f', 48, 50, 6, 16),
    'Emergency repair': wrench, 'Suit maintenance': lambda: shield('#2f9c95') + wrench(),
    'Combat recovery': lambda: f'<path d="M48 74 C24 58 18 44 26 32 C34 22 44 26 48 34 C52 26 62 22 70 32 C78 44 72 58 48 74 Z" fill="#e8736f" {S}/>' + cross('#ffffff', 48, 46, 4, 11),
    'Chemical spray': lambda: drop('#9fd18b') + f'<circle cx="42" cy="58" r="5" fill="#ffffff" opacity="0.7"/>',
    'Shock wave': lambda: ''.join(f'<path d="M{30 + 12 * i} 24 Q{46 + 12 * i} 48 {30 + 12 * i} 72" fill="none" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>' for i in range(3)),
    'Melee blow': fist,
}
DEBUFF = {'None': none_mark, 'Burn': flame, 'Poison': lambda: drop('#9fd18b') + f'<path d="M38 56 L58 56 M40 64 L56 64" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>',
          'Freeze': snowflake, 'Shock': lambda: bolt('#4aa8f0'), 'Instant death': skull}
EXTRA = {'None': none_mark, 'Stun': stars, 'Knock-back': push, 'Splash': splash}
ARMOUR = {'No armour': lambda: f'<path d="M30 34 Q48 18 66 34 V70 H30 Z" fill="#f3e2bb" {S}/><path d="M40 44 H56" {S}/>',
          'Light armour': lambda: shield('#c8cde0', 1), 'Heavy armour': lambda: shield('#8c93b3', 2, True),
          'Fortress armour': tower}
HAND = {'Advance': lambda: hand(True, 'right'), 'Halt': lambda: hand(True), 'Charge': lambda: hand(False, 'double')}


def write(path, body):
    with open(path, 'w', encoding='utf-8') as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96">\n')
        f.write(body + '\n</svg>\n')


def main():
    types = load('LocalizationType')
    families = [('proj', 'UnitProjectile', 'NameID', PROJ), ('debuff', 'UnitDebuff', 'NameID', DEBUFF),
                ('extra', 'UnitExtraSkill', 'TypeID', EXTRA), ('arm', 'UnitArmorType', 'NameID', ARMOUR),
                ('hand', 'UnitHandSignal', 'TypeID', HAND)]
    for family, table, name_key, motifs in families:
        for row in load(table):
            name = types[row[name_key]]['EN']
            if name not in motifs:
                raise SystemExit(f'{table} row {row["ID"]}: no motif for "{name}"')
            write(os.path.join(OUT, row['ImgName'] + '.svg'), badge(family) + motifs[name]())
    # The info dialog's big skill card: the lit button drawing at twice the size.
    for row in load('UnitCommanderSkill'):
        src = os.path.join(COMMON, row['ImgName'] + '_On.svg')
        with open(src, encoding='utf-8') as f:
            inner = re.sub(r'^<svg[^>]*>|</svg>\s*$', '', f.read().strip(), flags=re.S)
        with open(os.path.join(CMD, row['ImgName'].replace('ig_', 'cmd_') + '_On.svg'), 'w', encoding='utf-8') as f:
            f.write('<svg xmlns="http://www.w3.org/2000/svg" width="192" height="192" viewBox="0 0 96 96">\n')
            f.write(inner.strip() + '\n</svg>\n')


if __name__ == '__main__':
    main()
