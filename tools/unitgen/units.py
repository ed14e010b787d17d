#!/usr/bin/env python3
"""Writes the battle's unit templates and their family clips from the unit tables and drawings.

    tools/unitgen/units.py            rewrite Assets/Templates/Units/ and Assets/Animations/Units.xml
    tools/unitgen/units.py --check    fail when a written file differs from what would be written

Each figure is put back together from its drawing: a part sits at its joint (the group's
data-pivot), measured from the figure's pivot, 128 drawing units a world unit. A family
(infantry, tracked, wheeled, flying) shares one rig, so one set of clips moves every member;
clips only turn parts or move helper objects that rest at zero, never a part's own place.
"""
import json
import math
import re
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
ASSETS = ROOT / "Assets"
PPU = 128.0

INFANTRY = ["shadow", "leg_back", "leg_front", "body", "weapon", "arm", "head"]
TRACKED = ["shadow", "hull", "tracks", "barrel", "turret"]
WHEELED = ["shadow", "hull", "wheel_back", "wheel_front", "turret"]
FLYING = ["shadow", "body", "propeller", "bomb"]


def num(v):
    s = f"{v:.3f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def vec(*vs):
    return " ".join(num(v) for v in vs)


class Drawing:
    def __init__(self, stem):
        self.stem = stem
        path = ASSETS / "Images" / "units" / f"{stem}.svg"
        root = ET.parse(path).getroot()
        self.w = float(root.get("width"))
        self.h = float(root.get("height"))
        px, py = (float(x) for x in root.get("data-pivot", "0.5 0").split())
        self.fx, self.fy = px * self.w, (1 - py) * self.h  # figure pivot, drawing units, y down
        self.groups = {}
        self.muzzles = {}
        for g in root.iter():
            if not g.tag.endswith("}g") or not g.get("id"):
                continue
            if g.get("data-pivot"):
                x, y = (float(v) for v in g.get("data-pivot").split())
            else:
                x, y = self.fx, self.fy
            self.groups[g.get("id")] = (x, y)
            if g.get("data-muzzle"):
                self.muzzles[g.get("id")] = tuple(float(v) for v in g.get("data-muzzle").split())
        names = list(self.groups)
        self.family = ("infantry" if "leg_back" in names else "tracked" if "tracks" in names else
                       "wheeled" if "wheel_back" in names else "flying")

    def at(self, group):
        """A joint from the figure's pivot in world units, y up."""
        x, y = self.groups[group]
        return ((x - self.fx) / PPU, (self.fy - y) / PPU)

    def rel(self, group, parent):
        a, b = self.at(group), self.at(parent)
        return (a[0] - b[0], a[1] - b[1])

    def muzzle(self, group):
        """The muzzle from the part's joint and the way it points (degrees)."""
        if group not in self.muzzles:
            return None
        mx, my = self.muzzles[group]
        x, y = self.groups[group]
        dx, dy = (mx - x) / PPU, (y - my) / PPU
        return (dx, dy, math.degrees(math.atan2(dy, dx)))

    def muzzle_world(self, group):
        m = self.muzzle(group)
        a = self.at(group)
        if not m:
            return (a[0], a[1])
        return (a[0] + m[0], a[1] + m[1])

    def top(self):
        """The figure's height above its feet in world units."""
        return self.fy / PPU


def sprite(name, stem, group, pos=(0, 0), extra="", children=""):
    attrs = f'name="{name}" sprite="units/{stem}/{group}"'
    if pos != (0, 0):
        attrs += f' pos="{vec(*pos)}"'
    if children:
        return f"<Sprite {attrs}{extra}>{children}</Sprite>"
    return f"<Sprite {attrs}{extra}/>"


def muzzle_flash(d, group, scale=0.6):
    m = d.muzzle(group)
    if not m:
        return '<Object name="muzzle" active="false"/>'  # the clips key it; a melee part shows nothing
    rot = f' rot="{num(m[2])}"' if abs(m[2]) > 1 else ""
    return (f'<Sprite name="muzzle" sprite="battle/muzzle_flash" pos="{vec(m[0], m[1])}"{rot} '
            f'scale="{num(scale)}" active="false"/>')


# The rigs. Every clip of a family keys the same helper objects, so no pose leaks between clips.

def rig_infantry(d, stem):
    torso = d.at("body")
    gun = (sprite("weapon", stem, "weapon", d.rel("weapon", "body"), children=muzzle_flash(d, "weapon")) +
           sprite("arm", stem, "arm", d.rel("arm", "body")))
    upper = (sprite("body", stem, "body") + f'<Object name="gun">{gun}</Object>' +
             sprite("head", stem, "head", d.rel("head", "body")))
    return (sprite("leg_back", stem, "leg_back", d.at("leg_back")) +
            sprite("leg_front", stem, "leg_front", d.at("leg_front")) +
            f'<Object name="torso" pos="{vec(*torso)}"><Object name="upper">{upper}</Object></Object>')


def rig_tracked(d, stem):
    top = d.at("turret")
    gun = sprite("barrel", stem, "barrel", d.rel("barrel", "turret"), children=muzzle_flash(d, "barrel", 0.9))
    return ('<Object name="chassis">' + sprite("hull", stem, "hull", d.at("hull")) +
            sprite("tracks", stem, "tracks", d.at("tracks")) +
            f'<Object name="top" pos="{vec(*top)}"><Object name="gun">{gun}</Object>' +
            sprite("turret", stem, "turret") + "</Object></Object>")


def rig_wheeled(d, stem):
    top = d.at("turret")
    gun = sprite("turret", stem, "turret", children=muzzle_flash(d, "turret", 0.7))
    return ('<Object name="chassis">' + sprite("hull", stem, "hull", d.at("hull")) +
            sprite("wheel_back", stem, "wheel_back", d.at("wheel_back")) +
            sprite("wheel_front", stem, "wheel_front", d.at("wheel_front")) +
            f'<Object name="top" pos="{vec(*top)}"><Object name="gun">{gun}</Object></Object></Object>')


def rig_flying(d, stem):
    return ('<Object name="frame">' + sprite("body", stem, "body", d.at("body")) +
            sprite("propeller", stem, "propeller", d.at("propeller")) +
            sprite("bomb", stem, "bomb", d.at("bomb")) + "</Object>")


RIGS = {"infantry": rig_infantry, "tracked": rig_tracked, "wheeled": rig_wheeled, "flying": rig_flying}
MUZZLE_PART = {"infantry": "weapon", "tracked": "barrel", "wheeled": "turret", "flying": "bomb"}
SHORT = {"infantry": "inf", "tracked": "trk", "wheeled": "whl", "flying": "fly"}


def collider(d, air):
    width = max(0.45, min(1.6, d.w / PPU * 0.55))
    if air:
        return f'<BoxCollider size="{vec(width, 1.0)}" offset="0 0.5"/>'
    # Tall enough for straight shots fired from any lane at any other lane's units.
    return f'<BoxCollider size="{vec(width, 2.6)}" offset="0 0.35"/>'


def hp_bar(ally, top):
    name, fill, gage = ("HPBarAlly", "fill_ally", "HPGageAlly") if ally else ("HPBarEnemy", "fill_enemy",
                                                                             "HPGageEnemy")
    return (f'<Object name="{name}" pos="0 {num(top + 0.12)} 0" active="false"><HPManager/>'
            f'<Sprite name="track" sprite="battle/hpbar/track"/>'
            f'<Sprite name="{gage}" sprite="battle/hpbar/{fill}" pos="-0.297 0"/></Object>')


def effects(top):
    mid = top * 0.45
    return (f'<Sprite name="effect_fire" sprite="effects/burn" pos="0 0.05" active="false"><Animator controller="effect_pulse"/></Sprite>'
            f'<Sprite name="effect_poison" sprite="effects/poison" pos="0 0.05" active="false"><Animator controller="effect_pulse"/></Sprite>'
            f'<Sprite name="effect_freeze" sprite="effects/freeze" pos="0 0.02" scale="1.2" active="false"><Animator controller="effect_pulse"/></Sprite>'
            f'<Sprite name="effect_lightning" sprite="effects/shock" pos="0 {num(mid)}" active="false"><Animator controller="effect_pulse"/></Sprite>'
            f'<Sprite name="effect_stun" sprite="effects/stun" pos="0 {num(top + 0.02)}" active="false"><Animator controller="effect_spin"/></Sprite>')


# A blow (a shot that drops where it is struck) must land inside a target standing at the far
# end of the unit's sight: about a third of a unit short of it, half the narrowest body.
BLOW_SHORT_OF_REACH = 0.2
BLOW_SWEEP = "0.9 0.5"


IN_PLACE = 11  # the trajectory of a blow
# Ally sprays, lingering clouds, the sonic blast and the medics' drops do not fly: the shot stays
# at the muzzle and its collider reaches over the whole sight.
STANDING_SHOTS = (7, 8, 9, 16)


def airdrop(d, stem):
    """The airborne call's show, last under the rig (where the pose records do not reach): the
    transport's pass, and a copy of the figure that comes down under a chute while the figure
    itself waits for the landing."""
    trooper = re.sub(r'<Sprite name="muzzle"[^>]*/>', "", RIGS[d.family](d, stem))
    return ('<Object name="airdrop" active="false"><Animator controller="airdrop"/><AirborneDrop/>'
            '<AnimEvtManager/>'
            '<Sprite name="plane" sprite="battle/airdrop/plane" pos="-6.5 3.1">'
            '<Sprite name="prop" sprite="battle/airdrop/prop" pos="1.11 0"/></Sprite>'
            '<Sprite name="puff" sprite="battle/airdrop/puff" active="false"/>'
            '<Object name="chute" pos="-2.9 2.9"><Sprite name="canopy" sprite="battle/airdrop/canopy" pos="0 0.6"/>'
            f'<Object name="trooper">{trooper}</Object></Object></Object>')


def unit_template(prf, stem, ally, unit_id, air, component, controller, blow_reach=0):
    d = Drawing(stem)
    fam = d.family
    sign = 1 if ally else -1
    mx, my = d.muzzle_world(MUZZLE_PART[fam])
    if blow_reach > 0:
        mx = max(mx, blow_reach - BLOW_SHORT_OF_REACH)
    top = d.top()
    if air:
        top = min(top, 1.0)
    tag = "allyGround" if ally else ("enemyAir" if air else "enemyGround")
    shadow = sprite("shadow", stem, "shadow", (d.at("shadow")[0] * sign, d.at("shadow")[1]))
    mirror = "" if ally else ' scale="-1 1"'
    drop = airdrop(d, stem) if "airb" in prf else ""
    rig = (f'<Object name="rig"{mirror}>'
           f'<Animator controller="flash_{SHORT[fam]}"/>{RIGS[fam](d, stem)}{drop}</Object>')
    hit_y = 0.1 if air else min(0.55, top * 0.5)
    markers = (f'<Object name="bullet_position" pos="{vec(mx * sign, my)}"/>'
               f'<Object name="hit_point" pos="0 {num(hit_y)}"/>')
    if not ally:
        markers += f'<Object name="front" pos="{num(-d.w / PPU * 0.3)} {num(hit_y)}"/>'
    body = f'<SortingGroup/><Animator controller="{controller}"/>{collider(d, air)}{component}'
    if not ally:
        body += effects(top if not air else 0.6)
    extra = ""
    if prf == "min_enemy_26":
        extra = '<Object name="SFX_eConvoy"><AudioSource loop="true"/></Object>'
    return (f'<!-- Generated by tools/unitgen/units.py from the unit tables and the drawing {stem}.svg. -->\n'
            f'<Template name="{prf}">\n<Object name="{prf}" tag="{tag}" active="false">{body}{shadow}{rig}'
            f'{markers}{hp_bar(ally, top)}{extra}</Object>\n</Template>\n')


def pretty(xml_text):
    """Indents a one-line template so that people can read and edit it."""
    header, _, rest = xml_text.partition("\n")
    el = ET.fromstring(rest)
    ET.indent(el, "  ")
    return header + "\n" + ET.tostring(el, encoding="unicode") + "\n"


def shot_sprite(stem, second):
    shots = ASSETS / "Images" / "units" / "shots"
    name = f"{stem}_bullet2" if second and (shots / f"{stem}_bullet2.svg").exists() else f"{stem}_bullet"
    if not (shots / f"{name}.svg").exists():
        return "battle/bullet"
    return f"units/{name}"


# The anti-air mortar and the quad-barrel gun burst in the air: their explosion carries the splash
# that hurts the aircraft around it.
AIR_BURST_TYPES = (9, 11)


def burst_for(category, air_burst=False):
    # Bullets spark; shells, bombs and rockets explode.
    if air_burst:
        return ('<Sprite name="comm_explosion" tag="splash" sprite="battle/explosion_2" scale="0.55" active="false">'
                '<Animator controller="shot_burst"/><BoxCollider size="2.2 2.2"/>'
                '<SplashObjectManager isFromAlly="true" isToAir="true"/></Sprite>')
    if category == 1:
        return '<Sprite name="comm_explosion" sprite="battle/hit_spark" active="false"><Animator controller="shot_spark"/></Sprite>'
    return '<Sprite name="comm_explosion" sprite="battle/explosion_2" scale="0.55" active="false"><Animator controller="shot_burst"/></Sprite>'


def shot_template(name, tag, component, sprite_name, category, area=False, blow=False, reach=None,
                  air_burst=False):
    if reach:
        near, far = reach
        body = (f'<BoxCollider size="{vec(far - near, 1.2)}" offset="{vec((far + near) / 2, 0)}"/>{component}'
                f'<Sprite name="Projectile" sprite="{sprite_name}"/>{burst_for(category)}')
    elif area:
        body = (f'<BoxCollider size="1.4 1.2" offset="0 0.3"/><SplashObjectManager/>'
                f'<Sprite name="Projectile" sprite="{sprite_name}" scale="1.3"><Animator controller="shot_flame"/></Sprite>')
        tag = "splash"
    else:
        # A blow sweeps: it lands on a foe anywhere around the reach, as far as the sight roll
        # lets the striker stop from it.
        size = BLOW_SWEEP if blow else "0.25 0.25"
        body = (f'<BoxCollider size="{size}"/>{component}'
                f'<Sprite name="Projectile" sprite="{sprite_name}"/>{burst_for(category, air_burst)}')
    return (f'<!-- Generated by tools/unitgen/units.py. -->\n<Template name="{name}">\n'
            f'<Object name="{name}" tag="{tag}" active="false"><SortingGroup sortingOrder="20"/>{body}</Object>\n'
            f'</Template>\n')


def effect_templates():
    out = {}
    rip = lambda name, sprite_name, scale, clip: (
        f'<!-- A tombstone where a unit fell: its clip raises it, holds it and takes it away. -->\n'
        f'<Template name="{name}">\n<Object name="{name}" active="false"><SortingGroup/>'
        f'<Animator controller="{clip}"/><PooledEffect/>'
        f'<Sprite name="puff" sprite="battle/explosion_{"3" if clip == "rip_vehicle" else "1"}" scale="{num(scale)}"/>'
        f'<Sprite name="stone" sprite="{sprite_name}" scale="{num(scale)}"/></Object>\n</Template>\n')
    out["MinionRipInf"] = rip("MinionRipInf", "battle/tombstone", 0.8, "rip_infantry")
    out["ded_inf"] = rip("ded_inf", "battle/tombstone", 0.8, "rip_infantry")
    out["ded_veh"] = rip("ded_veh", "battle/tombstone", 1.0, "rip_vehicle")
    out["ded_air"] = rip("ded_air", "battle/tombstone", 0.8, "rip_air")
    for i, sprite_name in ((1, "battle/hit_spark"), (2, "battle/explosion_4")):
        name = f"bulletHit0{i}"
        out[name] = (f'<!-- A spark where a shot struck; its clip puts it back in the pool. -->\n'
                     f'<Template name="{name}">\n<Object name="{name}" active="false"><SortingGroup sortingOrder="30"/>'
                     f'<Animator controller="hit_spark"/><PooledEffect/><Sprite name="spark" sprite="{sprite_name}" '
                     f'scale="{"0.7" if i == 1 else "0.35"}"/></Object>\n</Template>\n')
    out["Splash"] = ('<!-- A few frames of area damage where a hit landed; it hides itself. -->\n'
                     '<Template name="Splash">\n<Object name="Splash" tag="splash" active="false">'
                     '<BoxCollider size="1.6 1.4" offset="0 0.2"/><SplashObjectManager/></Object>\n</Template>\n')
    out["newEbase2Part"] = ('<!-- Rubble and smoke where the enemy base is struck. -->\n'
                            '<Template name="newEbase2Part">\n<Object name="newEbase2Part" active="false">'
                            '<SortingGroup sortingOrder="30"/><Animator controller="base_particle"/>'
                            '<Sprite name="smoke" sprite="battle/explosion_3" scale="0.6"/></Object>\n</Template>\n')
    return out


BASE = """<!-- The Hegemony's fortress at the right end of the field. Its body shows three drawings as its
     hit points fall; the alarm box flashes whenever a unit is sent out. -->
<Template name="newEbase2Set">
  <Object name="newEbase2Set" tag="enemyGround" pos="17.6 -1.45 0.5">
    <EbaseManager/>
    <BoxCollider size="2.6 5" offset="-0.2 1.8"/>
    <SortingGroup/>
    <Object name="newEbase2">
      <Animator controller="ebase_body"/>
      <EbaseStatus/>
      <Sprite name="tower" sprite="battle/enemy_base_0"/>
    </Object>
    <Object name="ani_nb2Alarm" pos="-1.0 3.1 -0.01">
      <Animator controller="ebase_alarm"/>
      <EbaseStatus/>
      <Sprite name="lamp" sprite="effects/shock" scale="0.8" color="#ff5a4a"/>
    </Object>
    <Object name="Forbidden" pos="-2.2 0"/>
    <Object name="HitPoint" pos="-0.9 1.2"/>
    <Object name="SearchPoint" pos="-5.5 0"/>
    <Object name="HitParticlePos">
      <Object name="p0" pos="-1.1 0.6"/>
      <Object name="p1" pos="-0.8 1.7"/>
      <Object name="p2" pos="-1.2 2.6"/>
      <Object name="p3" pos="-0.3 3.4"/>
    </Object>
    <Object name="HPBarEnemy" pos="-0.6 4.6" scale="1.6" active="false">
      <HPManager/>
      <Sprite name="track" sprite="battle/hpbar/track"/>
      <Sprite name="HPGageEnemy" sprite="battle/hpbar/fill_enemy" pos="-0.297 0"/>
    </Object>
  </Object>
</Template>
"""


# Clips ---------------------------------------------------------------------------------------

class Clip:
    def __init__(self, name, length, loop):
        self.name, self.length, self.loop = name, length, loop
        self.tracks = []
        self.events = []

    def track(self, path, prop, keys, ease="inout"):
        self.tracks.append((path, prop, keys, ease))
        return self

    def event(self, t, call):
        self.events.append((t, call))
        return self

    def xml(self):
        lines = [f'  <Clip name="{self.name}" length="{num(self.length)}" loop="{str(self.loop).lower()}">']
        for path, prop, keys, ease in self.tracks:
            e = "" if prop in ("active", "sprite") else f' ease="{ease}"'
            ks = "".join(f'<Key t="{num(t)}" v="{v}"/>' for t, v in keys)
            lines.append(f'    <Track path="{path}" property="{prop}"{e}>{ks}</Track>')
        for t, call in self.events:
            lines.append(f'    <Event t="{num(t)}" call="{call}"/>')
        lines.append("  </Clip>")
        return "\n".join(lines)


# Per family: the helper paths every clip keys and their rest values.
POSE = {
    "inf": {("rig/leg_back", "rotation"): "0", ("rig/leg_front", "rotation"): "0",
            ("rig/torso", "rotation"): "0", ("rig/torso", "scale"): "1 1", ("rig/torso/upper", "position"): "0 0",
            ("rig/torso/upper/gun", "position"): "0 0", ("rig/torso/upper/gun", "rotation"): "0",
            ("rig/torso/upper/head", "rotation"): "0", ("rig", "position"): "0 0",
            ("rig", "rotation"): "0"},
    "trk": {("rig/chassis", "position"): "0 0", ("rig/chassis", "rotation"): "0", ("rig/chassis", "scale"): "1 1",
            ("rig/chassis/top", "rotation"): "0", ("rig/chassis/top/gun", "position"): "0 0",
            ("rig", "position"): "0 0", ("rig", "rotation"): "0"},
    "whl": {("rig/chassis", "position"): "0 0", ("rig/chassis", "rotation"): "0", ("rig/chassis", "scale"): "1 1",
            ("rig/chassis/wheel_back", "rotation"): "0", ("rig/chassis/wheel_front", "rotation"): "0",
            ("rig/chassis/top/gun", "position"): "0 0", ("rig/chassis/top/gun", "rotation"): "0",
            ("rig", "position"): "0 0", ("rig", "rotation"): "0"},
    "fly": {("rig/frame", "position"): "0 0", ("rig/frame", "rotation"): "0",
            ("rig/frame/propeller", "scale"): "1 1", ("rig/frame/bomb", "active"): "true",
            ("rig", "position"): "0 0", ("rig", "rotation"): "0"},
}
MUZZLE = {"inf": "rig/torso/upper/gun/weapon/muzzle", "trk": "rig/chassis/top/gun/barrel/muzzle",
          "whl": "rig/chassis/top/gun/turret/muzzle", "fly": None}
FLASH_PARTS = {
    "inf": ["leg_back", "leg_front", "torso/upper/body", "torso/upper/gun/weapon", "torso/upper/gun/arm",
            "torso/upper/head"],
    "trk": ["chassis/hull", "chassis/tracks", "chassis/top/gun/barrel", "chassis/top/turret"],
    "whl": ["chassis/hull", "chassis/wheel_back", "chassis/wheel_front", "chassis/top/gun/turret"],
    "fly": ["frame/body", "frame/propeller", "frame/bomb"],
}


def posed(fam, name, length, loop, moves):
    """A clip that keys every helper of the family: `moves` overrides some with key lists."""
    c = Clip(name, length, loop)
    for (path, prop), rest in POSE[fam].items():
        keys = moves.get((path, prop), [(0, rest)])
        c.track(path, prop, keys, "linear" if (path, prop) in LINEAR else "inout")
    if MUZZLE[fam]:
        c.track(MUZZLE[fam], "active", moves.get("muzzle", [(0, "false")]))
    c.event(0, "InitBodyPart")
    return c


LINEAR = {("rig/chassis/wheel_back", "rotation"), ("rig/chassis/wheel_front", "rotation")}


def cycle(values, length):
    n = len(values)
    return [(length * i / n, v) for i, v in enumerate(values)] + [(length, values[0])]


def family_clips(fam):
    clips = []
    fire_t = 0.14
    if fam == "inf":
        clips.append(posed(fam, "inf_idle", 1.4, True, {
            ("rig/torso/upper", "position"): cycle(["0 0", "0 -0.012"], 1.4),
            ("rig/torso/upper/head", "rotation"): cycle(["0", "3"], 1.4),
            ("rig/torso/upper/gun", "rotation"): cycle(["0", "-2"], 1.4)}))
        clips.append(posed(fam, "inf_walk", 0.6, True, {
            ("rig/leg_back", "rotation"): cycle(["-24", "24"], 0.6),
            ("rig/leg_front", "rotation"): cycle(["24", "-24"], 0.6),
            ("rig/torso", "rotation"): [(0, "-4")],
            ("rig/torso/upper", "position"): cycle(["0 0", "0 0.025"] * 2, 0.6),
            ("rig/torso/upper/head", "rotation"): cycle(["0", "-3"] * 2, 0.6),
            ("rig/torso/upper/gun", "rotation"): cycle(["2", "-3"], 0.6)}))
        clips.append(posed(fam, "inf_walk_back", 0.7, True, {
            ("rig/leg_back", "rotation"): cycle(["24", "-24"], 0.7),
            ("rig/leg_front", "rotation"): cycle(["-24", "24"], 0.7),
            ("rig/torso", "rotation"): [(0, "5")],
            ("rig/torso/upper", "position"): cycle(["0 0", "0 0.02"] * 2, 0.7)}))
        # The whole body fires: a wind-up, a lunge with the shot (the body squashes into it), a kick
        # back and the settle. A rifle, a throw and a blow all read in it.
        clips.append(posed(fam, "inf_attack", 0.5, False, {
            ("rig", "position"): [(0, "0 0"), (0.09, "-0.03 0"), (fire_t, "0.1 0"), (0.26, "-0.02 0"), (0.45, "0 0")],
            ("rig/torso", "rotation"): [(0, "0"), (0.09, "9"), (fire_t, "-12"), (0.26, "5"), (0.45, "0")],
            ("rig/torso", "scale"): [(0, "1 1"), (0.09, "0.96 1.05"), (fire_t, "1.08 0.9"), (0.26, "0.98 1.02"),
                                     (0.45, "1 1")],
            ("rig/leg_back", "rotation"): [(0, "0"), (fire_t, "14"), (0.4, "0")],
            ("rig/leg_front", "rotation"): [(0, "0"), (fire_t, "-16"), (0.4, "0")],
            ("rig/torso/upper", "position"): [(0, "0 0"), (0.09, "-0.04 0.01"), (fire_t, "0.03 -0.03"),
                                              (0.26, "-0.05 0"), (0.45, "0 0")],
            ("rig/torso/upper/gun", "position"): [(0, "0 0"), (0.09, "-0.04 0.03"), (fire_t, "0.05 0"),
                                                  (0.24, "-0.1 0.02"), (0.42, "0 0")],
            ("rig/torso/upper/gun", "rotation"): [(0, "0"), (0.09, "-16"), (fire_t, "6"), (0.24, "14"), (0.42, "0")],
            ("rig/torso/upper/head", "rotation"): [(0, "0"), (0.09, "6"), (fire_t, "-8"), (0.26, "6"), (0.45, "0")],
            "muzzle": [(0, "false"), (fire_t, "true"), (fire_t + 0.08, "false")]})
            .event(fire_t, "CallProjectile").event(fire_t, "PlayFireSound"))
        clips.append(posed(fam, "inf_hit", 0.3, False, {
            ("rig/torso", "rotation"): [(0, "0"), (0.06, "8"), (0.3, "0")],
            ("rig/torso/upper", "position"): [(0, "0 0"), (0.06, "-0.04 0"), (0.3, "0 0")]}))
        clips.append(posed(fam, "inf_stun", 0.8, True, {
            ("rig/torso", "rotation"): cycle(["6", "-6"], 0.8),
            ("rig/torso/upper/head", "rotation"): cycle(["-10", "10"], 0.8),
            ("rig/torso/upper/gun", "rotation"): [(0, "-25")]}))
        clips.append(posed(fam, "inf_freeze", 1.0, True, {
            ("rig/leg_back", "rotation"): [(0, "-10")], ("rig/leg_front", "rotation"): [(0, "12")],
            ("rig/torso", "rotation"): [(0, "-3")]}))
        clips.append(posed(fam, "inf_swoop", 0.8, False, {
            ("rig", "position"): [(0, "0 3.5"), (0.55, "0 0"), (0.65, "0 -0.05"), (0.8, "0 0")],
            ("rig/leg_back", "rotation"): [(0, "-30"), (0.55, "-30"), (0.7, "0")],
            ("rig/leg_front", "rotation"): [(0, "30"), (0.55, "30"), (0.7, "0")]}).event(0.8, "OnHeal"))
        clips.append(posed(fam, "inf_heal", 0.7, False, {
            ("rig/torso/upper/gun", "rotation"): [(0, "0"), (0.25, "35"), (0.5, "0")],
            ("rig/torso/upper/gun", "position"): [(0, "0 0"), (0.25, "0.03 0.03"), (0.5, "0 0")]})
            .event(0.25, "PlayBatteryTakeOutSound").event(0.7, "OnBackWalk"))
        # The suicide runner: a lunge, the blast, and he is gone.
        clips.append(posed(fam, "inf_blast", 0.5, False, {
            ("rig/torso", "rotation"): [(0, "0"), (0.2, "-20")],
            ("rig", "position"): [(0, "0 0"), (0.2, "0 0.12"), (0.3, "0 0")]})
            .event(0.3, "CallProjectile").event(0.3, "PlayFireSound").event(0.32, "InActivate"))
    elif fam in ("trk", "whl"):
        chassis = "rig/chassis"
        gun = "rig/chassis/top/gun"
        rot_top = ("rig/chassis/top", "rotation") if fam == "trk" else (gun, "rotation")
        clips.append(posed(fam, f"{fam}_idle", 1.0, True, {
            (chassis, "position"): cycle(["0 0", "0 0.006"], 1.0)}))
        walk = {(chassis, "position"): cycle(["0 0", "0 0.014", "0 0", "0 0.008"], 0.4),
                (chassis, "rotation"): cycle(["0", "0.6", "0", "-0.6"], 0.4)}
        back = dict(walk)
        if fam == "whl":
            walk[("rig/chassis/wheel_back", "rotation")] = [(0, "0"), (0.2, "-180"), (0.4, "-360")]
            walk[("rig/chassis/wheel_front", "rotation")] = [(0, "0"), (0.2, "-180"), (0.4, "-360")]
            back[("rig/chassis/wheel_back", "rotation")] = [(0, "0"), (0.2, "180"), (0.4, "360")]
            back[("rig/chassis/wheel_front", "rotation")] = [(0, "0"), (0.2, "180"), (0.4, "360")]
        clips.append(posed(fam, f"{fam}_walk", 0.4, True, walk))
        clips.append(posed(fam, f"{fam}_walk_back", 0.4, True, back))
        # The vehicle rocks with its shot: it crouches, the gun slams back, the nose lifts and the
        # hull squashes on its springs before it settles.
        clips.append(posed(fam, f"{fam}_attack", 0.55, False, {
            (gun, "position"): [(0, "0 0"), (0.08, "0.03 0"), (fire_t, "-0.22 0"), (0.45, "0 0")],
            rot_top: [(0, "0"), (0.08, "-3"), (fire_t, "7"), (0.45, "0")],
            (chassis, "position"): [(0, "0 0"), (0.08, "0.02 -0.02"), (fire_t, "-0.14 0.03"), (0.3, "0.02 0"),
                                    (0.45, "0 0")],
            (chassis, "rotation"): [(0, "0"), (0.08, "-1.5"), (fire_t, "5"), (0.3, "-1.5"), (0.45, "0")],
            (chassis, "scale"): [(0, "1 1"), (0.08, "1.03 0.95"), (fire_t, "0.95 1.06"), (0.3, "1.03 0.97"),
                                 (0.45, "1 1")],
            "muzzle": [(0, "false"), (fire_t, "true"), (fire_t + 0.09, "false")]})
            .event(fire_t, "CallProjectile").event(fire_t, "PlayFireSound"))
        clips.append(posed(fam, f"{fam}_hit", 0.3, False, {
            (chassis, "rotation"): [(0, "0"), (0.06, "2"), (0.3, "0")]}))
        clips.append(posed(fam, f"{fam}_stun", 0.8, True, {
            (chassis, "rotation"): cycle(["1.5", "-1.5"], 0.8), rot_top: cycle(["-6", "6"], 0.8)}))
        clips.append(posed(fam, f"{fam}_freeze", 1.0, True, {}))
    else:
        frame = "rig/frame"
        prop = [(i * 0.05, "1 1" if i % 2 == 0 else "0.25 1") for i in range(21)]
        clips.append(posed(fam, "fly_walk", 1.0, True, {
            (frame, "position"): cycle(["0 0", "0 0.06"], 1.0), (frame, "rotation"): cycle(["1", "-1"], 1.0),
            ("rig/frame/propeller", "scale"): prop}))
        clips.append(posed(fam, "fly_idle", 1.0, True, {
            (frame, "position"): cycle(["0 0", "0 0.04"], 1.0), ("rig/frame/propeller", "scale"): prop}))
        # A bombing run: the craft pulls up, dives at the drop and climbs away.
        clips.append(posed(fam, "fly_attack", 0.7, False, {
            (frame, "position"): [(0, "0 0"), (0.1, "-0.06 0.1"), (0.2, "0.14 -0.14"), (0.4, "0.04 0.08"), (0.6, "0 0")],
            (frame, "rotation"): [(0, "0"), (0.1, "8"), (0.2, "-14"), (0.4, "4"), (0.6, "0")],
            ("rig/frame/propeller", "scale"): prop[:15],
            ("rig/frame/bomb", "active"): [(0, "true"), (0.2, "false"), (0.65, "true")]})
            .event(0.2, "CallProjectile").event(0.2, "PlayFireSound"))
        clips.append(posed(fam, "fly_stun", 0.8, True, {
            (frame, "rotation"): cycle(["8", "-8"], 0.8), (frame, "position"): cycle(["0 0", "0 -0.1"], 0.8)}))
        clips.append(posed(fam, "fly_freeze", 1.0, True, {}))
    # The hit flash, on the rig's own animator so it never cuts another clip.
    flash = Clip(f"flash_{fam}", 0.2, False)
    rest = Clip(f"calm_{fam}", 1.0, True)
    for part in FLASH_PARTS[fam]:
        flash.track(part, "color", [(0, "#ffffff"), (0.03, "#ff7a6e"), (0.2, "#ffffff")], "linear")
        rest.track(part, "color", [(0, "#ffffff")], "linear")
    clips += [flash, rest]
    return clips


def ally_controller(fam):
    return f"""  <Controller name="ally_{fam}" entry="walk">
    <Parameter name="battleState" type="int"/>
    <Parameter name="isMain" type="bool"/>
    <Parameter name="mainAttack" type="trigger"/>
    <Parameter name="subAttack" type="trigger"/>
    <Parameter name="hit" type="trigger"/>
    <State name="walk" clip="{fam}_walk"/>
    <State name="idle" clip="{fam}_idle"/>
    <State name="attack" clip="{fam}_attack"/>
    <State name="hit" clip="{fam}_hit"/>
    <Transition from="Any" to="attack" when="mainAttack"/>
    <Transition from="Any" to="attack" when="subAttack"/>
    <Transition from="attack" to="idle" exitTime="1"/>
    <Transition from="walk" to="hit" when="hit"/>
    <Transition from="idle" to="hit" when="hit"/>
    <Transition from="hit" to="idle" exitTime="1"/>
    <Transition from="walk" to="idle" when="battleState != 0"/>
    <Transition from="idle" to="walk" when="battleState == 0"/>
  </Controller>"""


def enemy_controller(fam, name=None, attack=None, backward=False):
    name = name or f"enemy_{fam}"
    attack = attack or f"{fam}_attack"
    back = ""
    if backward:
        back = f"""
    <Parameter name="isBackward" type="bool"/>
    <State name="walk_back" clip="{fam}_walk_back"/>
    <Transition from="walk" to="walk_back" when="isBackward"/>
    <Transition from="walk_back" to="walk" when="!isBackward &amp;&amp; battleState == 0"/>
    <Transition from="walk_back" to="idle" when="battleState != 0"/>"""
    return f"""  <Controller name="{name}" entry="walk">
    <Parameter name="battleState" type="int"/>
    <Parameter name="debuffType" type="int"/>
    <Parameter name="groundAttack" type="trigger"/>
    <Parameter name="stun" type="trigger"/>
    <Parameter name="end" type="trigger"/>
    <State name="walk" clip="{fam}_walk"/>
    <State name="idle" clip="{fam}_idle"/>
    <State name="att" clip="{attack}"/>
    <State name="stun" clip="{fam}_stun"/>
    <State name="freeze_walk" clip="{fam}_freeze"/>{back}
    <Transition from="Any" to="stun" when="stun"/>
    <Transition from="stun" to="idle" when="end"/>
    <Transition from="Any" to="att" when="groundAttack &amp;&amp; battleState != 99"/>
    <Transition from="att" to="walk" exitTime="1" when="battleState == 0"/>
    <Transition from="att" to="idle" exitTime="1"/>
    <Transition from="walk" to="freeze_walk" when="debuffType == 3"/>
    <Transition from="idle" to="freeze_walk" when="debuffType == 3"/>
    <Transition from="freeze_walk" to="walk" when="debuffType != 3 &amp;&amp; battleState == 0"/>
    <Transition from="freeze_walk" to="idle" when="debuffType != 3"/>
    <Transition from="walk" to="idle" when="battleState != 0"/>
    <Transition from="idle" to="walk" when="battleState == 0"/>
  </Controller>"""


def flash_controller(fam):
    # Only these clips colour the rig's parts (a unit's pose records keep its direct children),
    # so the calm colours need no pose while nobody is hit.
    return f"""  <Controller name="flash_{fam}" entry="calm" rests="true">
    <Parameter name="Hit" type="trigger"/>
    <State name="calm" clip="calm_{fam}"/>
    <State name="flash" clip="flash_{fam}"/>
    <Transition from="Any" to="flash" when="Hit" self="true"/>
    <Transition from="flash" to="calm" exitTime="1"/>
  </Controller>"""


def one_shot(controller, clip, rests=False):
    """A controller that plays one clip. `rests`: nothing else moves what the clip animates (an
    effect, a tombstone), so the game need not pose it while it stands still."""
    flag = ' rests="true"' if rests else ''
    return (f'  <Controller name="{controller}" entry="play"{flag}>\n    <State name="play" clip="{clip.name}"/>\n'
            f'  </Controller>\n{clip.xml()}')


def puff(name, length, part, scale, alpha):
    """A one-off clip in which a part swells (easing out) while it fades (evenly)."""
    return Clip(name, length, False).track(part, "scale", scale, "out").track(part, "alpha", alpha, "linear")


def effect_animations():
    parts = []
    burst = puff("shot_burst", 0.35, "", [(0, "0.25"), (0.12, "0.6"), (0.35, "0.7")],
                 [(0, "1"), (0.2, "1"), (0.35, "0")])
    parts.append(one_shot("shot_burst", burst, rests=True))
    spark = puff("shot_spark", 0.16, "", [(0, "0.4"), (0.16, "0.9")], [(0, "1"), (0.16, "0")])
    parts.append(one_shot("shot_spark", spark, rests=True))
    flame = Clip("shot_flame", 0.1, True).track("", "scale", [(0, "1.2"), (0.05, "1.4 1.2"), (0.1, "1.2")])
    parts.append(one_shot("shot_flame", flame))
    hit = puff("hit_spark_pop", 0.25, "spark", [(0, "0.3"), (0.1, "0.8"), (0.25, "0.9")],
               [(0, "1"), (0.12, "1"), (0.25, "0")]).event(0.25, "InActivate")
    parts.append(one_shot("hit_spark", hit, rests=True))
    for kind, scale, lift in (("infantry", 0.8, 0), ("vehicle", 1.0, 0), ("air", 0.8, 1)):
        c = puff(f"rip_{kind}", 4.0, "puff", [(0, "0.2"), (0.15, f"{num(scale * 0.9)}"), (0.45, f"{num(scale)}")],
                 [(0, "1"), (0.25, "1"), (0.55, "0")])
        fall = [(0, f"0 {num(lift + 0.4)}"), (0.3 + 0.3 * lift, "0 0"), (0.38 + 0.3 * lift, "0 0.05"),
                (0.45 + 0.3 * lift, "0 0")]
        c.track("stone", "position", fall, "in")
        c.track("stone", "alpha", [(0, "0"), (0.1, "1"), (3.3, "1"), (4.0, "0")], "linear")
        c.track("stone", "scale", [(0, f"{num(scale * 0.6)}"), (0.35, f"{num(scale * 1.1)} {num(scale * 0.9)}"),
                                   (0.5, f"{num(scale)}")], "out")
        c.event(4.0, "InActivate")
        parts.append(one_shot(f"rip_{kind}", c, rests=True))
    part = puff("base_particle", 1.0, "smoke", [(0, "0.2"), (0.2, "0.6"), (1.0, "0.8")],
                [(0, "1"), (0.4, "0.8"), (1.0, "0")])
    part.track("smoke", "position", [(0, "0 0"), (1.0, "0.1 0.5")], "out")
    parts.append(one_shot("base_particle", part, rests=True))
    pulse = Clip("effect_pulse", 0.5, True).track("", "alpha", cycle(["1", "0.6"], 0.5))
    parts.append(one_shot("effect_pulse", pulse))
    spin = Clip("effect_spin", 0.6, True).track("", "scale", cycle(["1 1", "-1 1"], 0.6))
    parts.append(one_shot("effect_spin", spin))
    # The base: its drawing by hit points, a shake on damage, and the fall.
    body = ["""  <Controller name="ebase_body" entry="whole">
    <Parameter name="Hp" type="float" default="1"/>
    <Parameter name="IsDmg" type="bool"/>
    <State name="whole" clip="ebase_whole"/>
    <State name="whole_dmg" clip="ebase_whole_dmg"/>
    <State name="cracked" clip="ebase_cracked"/>
    <State name="cracked_dmg" clip="ebase_cracked_dmg"/>
    <State name="ruin" clip="ebase_ruin"/>
    <State name="ruin_dmg" clip="ebase_ruin_dmg"/>
    <State name="fallen" clip="ebase_fallen"/>
    <Transition from="Any" to="fallen" when="Hp &lt; 0"/>
    <Transition from="whole" to="cracked" when="Hp &lt; 0.65 &amp;&amp; Hp &gt;= 0"/>
    <Transition from="whole_dmg" to="cracked_dmg" when="Hp &lt; 0.65 &amp;&amp; Hp &gt;= 0"/>
    <Transition from="cracked" to="ruin" when="Hp &lt; 0.35 &amp;&amp; Hp &gt;= 0"/>
    <Transition from="cracked_dmg" to="ruin_dmg" when="Hp &lt; 0.35 &amp;&amp; Hp &gt;= 0"/>
    <Transition from="whole" to="whole_dmg" when="IsDmg"/>
    <Transition from="cracked" to="cracked_dmg" when="IsDmg"/>
    <Transition from="ruin" to="ruin_dmg" when="IsDmg"/>
    <Transition from="whole_dmg" to="whole" exitTime="1"/>
    <Transition from="cracked_dmg" to="cracked" exitTime="1"/>
    <Transition from="ruin_dmg" to="ruin" exitTime="1"/>
  </Controller>"""]
    for name, n in (("whole", 0), ("cracked", 1), ("ruin", 2)):
        still = Clip(f"ebase_{name}", 1.0, True).track("tower", "sprite", [(0, f"battle/enemy_base_{n}")])
        still.track("tower", "position", [(0, "0 0")]).track("tower", "color", [(0, "#ffffff")], "linear")
        shake = Clip(f"ebase_{name}_dmg", 0.3, False).track("tower", "sprite", [(0, f"battle/enemy_base_{n}")])
        shake.track("tower", "position", [(0, "0.05 0"), (0.05, "-0.05 0.02"), (0.1, "0.04 0"), (0.15, "-0.03 0"),
                                          (0.3, "0 0")], "linear")
        shake.track("tower", "color", [(0, "#ffb0a0"), (0.3, "#ffffff")], "linear")
        shake.event(0.3, "EndDamage")
        body += [still.xml(), shake.xml()]
    fallen = Clip("ebase_fallen", 1.6, False).track("tower", "sprite", [(0, "battle/enemy_base_2")])
    fallen.track("tower", "position", [(0, "0 0"), (0.1, "0.08 0"), (0.2, "-0.08 0"), (1.6, "0 -1.4")], "in")
    fallen.track("tower", "rotation", [(0, "0"), (1.6, "-7")], "in")
    fallen.track("tower", "color", [(0, "#ffffff"), (1.6, "#6a6070")], "linear")
    body.append(fallen.xml())
    parts += body
    alarm = ["""  <Controller name="ebase_alarm" entry="ani_newBaseAlarm_Off">
    <Parameter name="Alarm" type="trigger"/>
    <Parameter name="Damage" type="trigger"/>
    <Parameter name="Die" type="trigger"/>
    <State name="ani_newBaseAlarm_Off" clip="ani_newBaseAlarm_Off"/>
    <State name="ani_newBaseAlarm_On" clip="ani_newBaseAlarm_On"/>
    <State name="damage" clip="ani_newBaseAlarm_Damage"/>
    <State name="die" clip="ani_newBaseAlarm_Die"/>
    <Transition from="Any" to="die" when="Die"/>
    <Transition from="Any" to="ani_newBaseAlarm_On" when="Alarm" self="true"/>
    <Transition from="ani_newBaseAlarm_Off" to="damage" when="Damage"/>
    <Transition from="ani_newBaseAlarm_On" to="ani_newBaseAlarm_Off" exitTime="1"/>
    <Transition from="damage" to="ani_newBaseAlarm_Off" exitTime="1"/>
  </Controller>"""]
    off = Clip("ani_newBaseAlarm_Off", 1.0, True).track("lamp", "alpha", [(0, "0.25")], "linear")
    off.track("lamp", "scale", [(0, "0.8")])
    on = Clip("ani_newBaseAlarm_On", 1.2, False).track("lamp", "alpha", cycle(["1", "0.2"] * 3, 1.2), "linear")
    on.track("lamp", "scale", cycle(["1.1", "0.8"] * 3, 1.2)).event(0, "StartCallEnemy")
    dmg = Clip("ani_newBaseAlarm_Damage", 0.3, False).track("lamp", "alpha", [(0, "0.8"), (0.3, "0.25")], "linear")
    dmg.track("lamp", "scale", [(0, "0.9"), (0.3, "0.8")])
    die = Clip("ani_newBaseAlarm_Die", 0.5, False).track("lamp", "alpha", [(0, "1"), (0.5, "0")], "linear")
    die.track("lamp", "scale", [(0, "1.3"), (0.5, "0.2")]).event(0.5, "DestoryCallEnemy")
    alarm += [off.xml(), on.xml(), dmg.xml(), die.xml()]
    parts += alarm
    return parts


def officer_controller():
    return """  <Controller name="ally_officer" entry="swoop">
    <Parameter name="battleState" type="int"/>
    <Parameter name="mainAttack" type="trigger"/>
    <State name="swoop" clip="inf_swoop"/>
    <State name="heal" clip="inf_heal"/>
    <State name="walk_back" clip="inf_walk_back"/>
    <Transition from="swoop" to="heal" when="mainAttack"/>
    <Transition from="heal" to="walk_back" exitTime="1" when="battleState == 2"/>
    <Transition from="walk_back" to="swoop" when="battleState == 0"/>
  </Controller>"""


def animations():
    out = ["<!-- Generated by tools/unitgen/units.py: the minions' state machines and the clips each",
           "     family shares, the hit flash, tombstones, sparks, and the enemy base. -->", "<Animations>"]
    for fam in ("inf", "trk", "whl"):
        out.append(ally_controller(fam))
    for fam in ("inf", "trk", "whl", "fly"):
        out.append(enemy_controller(fam))
        out.append(flash_controller(fam))
    out.append(enemy_controller("inf", "enemy_inf_blast", "inf_blast"))
    out.append(enemy_controller("whl", "enemy_transporter", backward=True))
    out.append(officer_controller())
    for fam in ("inf", "trk", "whl", "fly"):
        out += [c.xml() for c in family_clips(fam)]
    out += effect_animations()
    out.append("</Animations>")
    return "\n".join(out) + "\n"


def tables():
    j = lambda n: json.loads((ASSETS / "JsonData" / f"{n}.txt").read_text())
    return j("UnitAllyMinion"), j("UnitEnemyMinion"), j("UnitProjectile"), j("UnitTrajectory")


def build():
    allies, enemies, projectiles, trajectories = tables()

    def blow_reach(trajectory_id, sight_max):
        return sight_max if trajectories[trajectory_id]["Trajectory"] == IN_PLACE else 0

    files = {}
    units = ASSETS / "Templates" / "Units"
    for row in allies:
        prf = row["PrfName"]
        d = Drawing(prf)
        fam = SHORT[d.family]
        if "mdic_2" in prf:
            component = '<TechnicalOfficerManager unitId="{}"/>'.format(row["ID"])
            controller = "ally_officer"
        else:
            component = f'<AllyMinionBattleManager unitId="{row["ID"]}" anim="."/>'
            if "mdic_1" in prf or "mdic_3" in prf:
                component += "<AllyMinionMedicBattleManager/>"
            if "airb" in prf:
                # The parachute company lands in the middle of the view, not at the lane's start.
                component += "<AirbourneBattleManager/>"
            controller = f"ally_{fam}"
        files[units / f"{prf}.xml"] = pretty(unit_template(prf, prf, True, row["ID"], False, component, controller,
                                                           blow_reach(row["MainTrajectoryID"], row["MainProjSightMax"])))
        for suffix, proj_id, traj_id, second in (("_m", row["MainProjectileID"], row["MainTrajectoryID"], False),
                                                 ("_s", row["SubProjectileID"], row["SubTrajectoryID"], True)):
            cat = projectiles[proj_id]["ProjectileCategory"]
            name = prf + "_bullet" + suffix
            near, far = ((row["SubProjSightMin"], row["SubProjSightMax"]) if second
                         else (row["MainProjSightMin"], row["MainProjSightMax"]))
            mx = d.muzzle_world(MUZZLE_PART[d.family])[0]
            standing = trajectories[traj_id]["Trajectory"] in STANDING_SHOTS
            reach = (near - mx - 0.3 if near < 0 else 0, far - mx + 0.3) if standing else None
            files[units / "Shots" / f"{name}.xml"] = pretty(shot_template(
                name, "bullet", "<AllyMinionProjectileManager/>", shot_sprite(prf, second), cat,
                blow=blow_reach(traj_id, 1) > 0, reach=reach,
                air_burst=projectiles[proj_id]["ProjectileType"] in AIR_BURST_TYPES))
    for row in enemies:
        prf = row["PrfName"]
        stem = "min_enemy_26_carrierEnemy" if prf == "min_enemy_26" else prf
        d = Drawing(stem)
        fam = SHORT[d.family]
        air = bool(row["IsAir"])
        component = f'<EnemyMinionBattleManager unitId="{row["ID"]}" isAir="{str(air).lower()}" anim="."/>'
        controller = f"enemy_{fam}"
        if prf == "min_enemy_17":
            controller = "enemy_inf_blast"
        if prf == "min_enemy_26":
            component += '<EnemyMinionTransporterBattleManager sfxSoundGO="SFX_eConvoy"/>'
            controller = "enemy_transporter"
        files[units / f"{prf}.xml"] = pretty(unit_template(prf, stem, False, row["ID"], air, component, controller,
                                                           blow_reach(row["TrajectoryID"], row["SightMax"])))
        if prf == "min_enemy_26":
            continue
        cat = projectiles[row["ProjectileID"]]["ProjectileCategory"]
        area = trajectories[row["TrajectoryID"]]["Trajectory"] == 8
        name = prf + "_bullet"
        files[units / "Shots" / f"{name}.xml"] = pretty(shot_template(
            name, "enemyBullet", "<EnemyProjectileManager/>", shot_sprite(stem, False), cat, area,
            blow=blow_reach(row["TrajectoryID"], 1) > 0))
    for name, text in effect_templates().items():
        files[units / "Effects" / f"{name}.xml"] = pretty(text)
    files[ASSETS / "Templates" / "Battle" / "newEbase2Set.xml"] = BASE
    files[ASSETS / "Animations" / "Units.xml"] = animations()
    return files


def write_or_check(files, tool):
    """Writes the generated files, or with --check only lists those that differ and fails."""
    check = "--check" in sys.argv
    stale = []
    for path, text in files.items():
        if check:
            if not path.exists() or path.read_text() != text:
                stale.append(path)
            continue
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)
    if stale:
        for p in stale:
            print(f"{tool}: {p.relative_to(ROOT)} differs from what the tables and drawings give", file=sys.stderr)
        sys.exit(1)


def main():
    write_or_check(build(), "units.py")


if __name__ == "__main__":
    main()
