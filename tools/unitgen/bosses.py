#!/usr/bin/env python3
"""Writes the bosses' templates, shots, cut scenes and clips from the boss tables and drawings.

    tools/unitgen/bosses.py            rewrite Assets/Templates/Bosses/ and Assets/Animations/Bosses.xml
    tools/unitgen/bosses.py --check    fail when a written file differs from what would be written

A boss is put back together from its drawing's named groups (each at its joint, 128 drawing units
a world unit) under a mirrored rig, since the drawings face right and the boss comes from the
right. Wheels, propellers and blades turn; each attack clip moves the muzzle marker to the weapon
that fires, kicks that weapon back and raises CallBullet as often as the shot's flight wants.
"""
import json
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from units import Clip, num, vec, pretty, write_or_check  # noqa: E402

ROOT = Path(__file__).resolve().parents[2]
ASSETS = ROOT / "Assets"
PPU = 128.0
GROUND_Y = -1.45

# The weapon each attack fires from, by boss and trigger.
WEAPONS = {
    1: {"Attack1": "gun"}, 2: {"Attack1": "cannon"}, 3: {"Attack1": "rack"},
    4: {"Attack1": "gun_top", "Attack2": "bomb_bay"},
    5: {"Attack1": "mg", "Attack2": "cannon", "Attack3": "bumper"},
    6: {"Attack1": "launcher", "Attack2": "blades"},
    7: {"Attack1": "rocket_pod", "Attack2": "cannon"}, 8: {"Attack1": "rocket_rack", "Attack2": "cannon"},
    9: {"Attack1": "gas", "Attack2": "rocket", "Attack3": "main_gun", "Attack4": "mg"},
    10: {"Attack1": "grinder", "Attack2": "laser", "Attack3": "cannon"},
}
SPIN = ("wheel", "prop", "screw", "blades")

# Each boss stands a step larger than the one before, and every one larger than any unit on its
# field: drawn widths from 440 to 880 drawing units, evenly, by chapter. The widest still leaves
# the commander room on the left and fits the view the entrance's camera shows, at any window
# shape. The number is the size a boss is shown at over its drawing's own (the widths its
# drawings cover: 398, 592, 514, 564, 636, 484, 632, 626, 733 and 719).
SCALE = {1: 1.105, 2: 0.826, 3: 1.047, 4: 1.041, 5: 1.0, 6: 1.413, 7: 1.16, 8: 1.249, 9: 1.134, 10: 1.224}


class Drawing:
    def __init__(self, path, scale=1.0):
        root = ET.parse(path).getroot()
        self.scale = scale
        self.w, self.h = float(root.get("width")), float(root.get("height"))
        px, py = (float(v) for v in root.get("data-pivot", "0.5 0").split())
        self.fx, self.fy = px * self.w, (1 - py) * self.h
        self.groups, self.muzzles, self.order = {}, {}, []
        for g in root.iter():
            if not g.tag.endswith("}g") or not g.get("id"):
                continue
            x, y = (float(v) for v in g.get("data-pivot").split()) if g.get("data-pivot") else (self.fx, self.fy)
            self.groups[g.get("id")] = (x, y)
            self.order.append(g.get("id"))
            if g.get("data-muzzle"):
                self.muzzles[g.get("id")] = tuple(float(v) for v in g.get("data-muzzle").split())

    def at(self, group):
        x, y = self.groups[group]
        return ((x - self.fx) / PPU, (self.fy - y) / PPU)

    def muzzle(self, group):
        """The muzzle in the boss's own space, at the boss's size: mirrored, so x grows to the left."""
        mx, my = self.muzzles.get(group, self.groups[group])
        return (-(mx - self.fx) / PPU * self.scale, (self.fy - my) / PPU * self.scale)


def tables():
    j = lambda n: json.loads((ASSETS / "JsonData" / f"{n}.txt").read_text())
    return j("UnitBoss"), j("UnitBossPhase"), j("UnitBossSkill")


def boss_skills(boss, phases, skills):
    ids = []
    for ph in boss["SkillPhaseIDs"]:
        for e in phases[ph]["BossSkillIDs"]:
            i = int(e.split("/")[0])
            if i not in ids:
                ids.append(i)
    return [skills[i] for i in ids]


def shot_plan(skill):
    """How many shots an attack fires and whether they start over its marker's children."""
    kind = skill["Trajectory"]
    if kind == 1:
        return 5, 0
    if kind in (2, 15):
        return 3, 0
    if kind == 14:
        return 4, 1
    if kind == 13:
        return 1, 0
    if kind == 11:
        return 1, 1
    return 1, 0


def marker_children(skill, muzzle_x):
    kind = skill["Trajectory"]
    if kind == 13:
        xs = [muzzle_x - 2.5 * (k + 1) for k in range(4)]
    elif kind in (2, 15):
        xs = [muzzle_x - d for d in (5.0, 7.0, 9.0)]
    elif kind == 14:
        xs = [muzzle_x - d for d in (1.5, 2.6, 3.7, 4.8)]
    elif kind == 11:
        xs = [muzzle_x - (1.2 if skill["ProjectilePrefName"] != "boss09_dot" else 3.5)]
    else:
        xs = [muzzle_x - 3]
    return xs


def boss_template(n, boss, skills, d):
    name = f"boss_{n:02d}"
    parts = "".join(
        f'<Sprite name="{g}" sprite="bosses/{name}/{g}" pos="{vec(*d.at(g))}"/>' for g in d.order)
    weapons = WEAPONS[n]
    first = d.muzzle(next(iter(weapons.values())))
    top = d.h * 0.78 / PPU * d.scale
    width = d.w / PPU * d.scale
    markers = ""
    for param in sorted({s["AnimParam"] for s in skills}):
        skill = next(s for s in skills if s["AnimParam"] == param)
        mx, my = d.muzzle(weapons[param])
        kids = "".join(f'<Object name="p{i}" pos="{num(x)} 0"/>' for i, x in enumerate(marker_children(skill, mx)))
        markers += f'<Object name="{param}Pos" pos="0 {num(GROUND_Y - GROUND_Y)}">{kids}</Object>'
    return (f'<!-- Generated by tools/unitgen/bosses.py from the boss tables and the drawing {name}.svg. -->\n'
            f'<Template name="{name}">\n<Object name="{name}" tag="enemyGround" active="false">'
            f'<SortingGroup/><Animator controller="{name}"/>'
            f'<BoxCollider size="{vec(width * 0.7, top)}" offset="0 {num(top / 2)}"/>'
            f'<BattleBossManager appearSpeed="1.2"/>'
            f'<Object name="rig" scale="{vec(-d.scale, d.scale)}">{parts}'
            f'<Sprite name="damaged" sprite="bosses/{name}_damaged" active="false"/>'
            f'<Sprite name="debris" sprite="bosses/{name}_debris" active="false"/></Object>'
            f'<Object name="bullet_position" pos="{vec(*first)}"/>'
            f'<Sprite name="flash" sprite="battle/muzzle_flash" pos="{vec(*first)}" scale="-1 1" active="false"/>'
            f'<Object name="hit_point" pos="0 {num(top * 0.45)}"/>'
            f'<Object name="ForbiddenPosition" pos="{num(-width * 0.5 - 0.6)} 0"/>'
            f'{markers}'
            f'<Object name="HPBarEnemy" pos="0 {num(top + 0.3)}" scale="2.2 1.6" active="false"><HPManager/>'
            f'<Sprite name="track" sprite="battle/hpbar/track"/>'
            f'<Sprite name="HPGageEnemy" sprite="battle/hpbar/fill_enemy" pos="-0.297 0"/></Object>'
            f'</Object>\n</Template>\n')


BODY = {1: "bullet", 2: "cannon", 3: "bomb", 4: "bullet", 11: "sword", 13: "sword", 14: "bomb", 15: "torpedo",
        16: "bullet"}


def shot_template(skill):
    name = skill["ProjectilePrefName"]
    body = BODY.get(skill["Trajectory"], "bullet")
    big = skill["Trajectory"] in (11, 16)
    size = "2.4 1.6" if big else "0.4 0.4"
    offset = ' offset="0 0.6"' if big else ""
    spark = ('<Sprite name="comm_spark_n" sprite="battle/hit_spark" active="false"><Animator controller="shot_spark"/></Sprite>'
             if skill["ProjectileCategory"] == 1 else
             '<Sprite name="comm_explosion" sprite="battle/explosion_2" scale="0.7" active="false"><Animator controller="shot_burst"/></Sprite>')
    anim = ""
    if skill["Trajectory"] in (11, 13):
        anim = '<Animator controller="boss_shot_spin"/>'
    return (f'<!-- Generated by tools/unitgen/bosses.py. -->\n<Template name="{name}">\n'
            f'<Object name="{name}" tag="enemyBullet" active="false"><SortingGroup sortingOrder="20"/>'
            f'<BoxCollider size="{size}"{offset}/><BulletBossProjectile/>'
            f'<Sprite name="{body}" sprite="bosses/{name}" scale="-1 1">{anim}</Sprite>{spark}</Object>\n</Template>\n')


def cut_template(n):
    name = f"cut_boss_{n:02d}_punish"
    panels = "".join(
        f'<Sprite name="panel{k}" sprite="cutscenes/boss_{n:02d}_{k}" pos="{num((k - 2) * 3.25)} 0.15" '
        f'scale="0.8" color="#ffffff00"/>' for k in (1, 2, 3))
    return (f'<!-- Generated by tools/unitgen/bosses.py: the boss\'s comic punishment in three panels. -->\n'
            f'<Template name="{name}">\n<Object name="{name}" pos="1000 0 0" active="false">'
            f'<BattleBossCutManager/><Animator controller="cut_boss_{n:02d}"/>'
            f'<Object name="cam" pos="0 0 -10"><Camera depth="1" clear="true" background="#1e1b2e"/></Object>'
            f'<SortingGroup/>{panels}</Object>\n</Template>\n')


def spin_tracks(clip, d, period, turns=1):
    for g in d.order:
        if any(s in g for s in SPIN):
            clip.track(f"rig/{g}", "rotation", [(0, "0"), (period, num(-360 * turns))], "linear")


def boss_clips(n, skills, d):
    name = f"boss_{n:02d}"
    clips = []
    walk = Clip(f"{name}_walk", 0.8, True)
    walk.track("rig", "position", [(0, "0 0"), (0.2, "0 0.04"), (0.4, "0 0"), (0.6, "0 0.04"), (0.8, "0 0")])
    spin_tracks(walk, d, 0.8, 2)
    idle = Clip(f"{name}_idle", 1.6, True)
    idle.track("rig", "position", [(0, "0 0"), (0.8, "0 0.05"), (1.6, "0 0")])
    spin_tracks(idle, d, 1.6, 1)
    clips += [walk, idle]
    weapons = WEAPONS[n]
    for s in skills:
        count, arg = shot_plan(s)
        length = 0.5 + 0.22 * count
        c = Clip(s["AnimClip"], length, False)
        g = weapons[s["AnimParam"]]
        mx, my = d.muzzle(g)
        c.track("bullet_position", "position", [(0, vec(mx, my))], "step")
        c.track("flash", "position", [(0, vec(mx, my))], "step")
        keys, flash = [(0, "0")], [(0, "false")]
        c.track("rig", "position", [(0, "0 0"), (0.25, "0.06 0"), (length - 0.1, "0.06 0"), (length, "0 0")])
        for i in range(count):
            t = 0.35 + 0.22 * i
            keys += [(t, "0"), (t + 0.05, "8"), (t + 0.18, "0")]
            flash += [(t, "true"), (t + 0.08, "false")]
            c.event(t, f"CallBullet\" arg=\"{arg}")
            if i == 0 or s["Trajectory"] == 1:
                c.event(t, "PlayFireSound")
        c.track(f"rig/{g}", "rotation", keys, "out")
        c.track("flash", "active", flash)
        if n == 5 and s["AnimParam"] == "Attack2":
            c.event(0.1, "PlayBoss05ExtraSound")
        clips.append(c)
    die = Clip(f"{name}_die", 2.0, False)
    die.track("rig", "position", [(0, "0 0"), (0.1, "0.1 0"), (0.2, "-0.1 0"), (0.3, "0.08 0"), (2.0, "0 -0.35")], "in")
    die.track("rig", "rotation", [(0, "0"), (2.0, "-6")], "in")
    die.track("rig/damaged", "active", [(0, "true")])
    die.track("rig/debris", "active", [(0, "false"), (0.6, "true")])
    die.track("flash", "active", [(0, "false")])
    clips.append(die)
    return clips


def boss_controller(n, skills):
    name = f"boss_{n:02d}"
    lines = [f'  <Controller name="{name}" entry="walk">']
    for p in ("Idle", "Walk", "Die", "Attack1", "Attack2", "Attack3", "Attack4"):
        lines.append(f'    <Parameter name="{p}" type="trigger"/>')
    lines += [f'    <State name="walk" clip="{name}_walk"/>', f'    <State name="idle" clip="{name}_idle"/>',
              f'    <State name="die" clip="{name}_die"/>']
    for s in skills:
        lines.append(f'    <State name="{s["AnimParam"]}" clip="{s["AnimClip"]}"/>')
    lines.append('    <Transition from="Any" to="die" when="Die"/>')
    for s in skills:
        lines.append(f'    <Transition from="idle" to="{s["AnimParam"]}" when="{s["AnimParam"]}"/>')
        lines.append(f'    <Transition from="walk" to="{s["AnimParam"]}" when="{s["AnimParam"]}"/>')
        # An attack plays out; a leftover Idle never cuts it.
        lines.append(f'    <Transition from="{s["AnimParam"]}" to="idle" exitTime="1"/>')
    lines += ['    <Transition from="walk" to="idle" when="Idle"/>', '    <Transition from="idle" to="walk" when="Walk"/>',
              "  </Controller>"]
    return "\n".join(lines)


CUT_SOUNDS = {1: (120, 20), 2: (121, 20), 3: (122, 20), 4: (124, 20), 5: (128, 20), 6: (130, 20), 7: (131, 20),
              8: (135, 20), 9: (138, 20), 10: (141, 20)}


def cut_clip(n):
    c = Clip(f"cut_boss_{n:02d}", 6.0, False)
    hit, cheer = CUT_SOUNDS[n]
    for k in (1, 2, 3):
        t = 0.3 + (k - 1) * 1.6
        c.track(f"panel{k}", "alpha", [(0, "0"), (t, "0"), (t + 0.3, "1")], "linear")
        c.track(f"panel{k}", "scale", [(0, "0.6"), (t, "0.6"), (t + 0.25, "0.86"), (t + 0.4, "0.8")], "out")
        c.track(f"panel{k}", "rotation", [(0, "0"), (t + 0.4, num(2 - k * 1.5)), (6.0, num(1 - k))], "inout")
        c.event(t, f"PlaySound\" arg=\"{hit if k == 2 else cheer if k == 3 else 24}")
    c.event(6.0, "EndCutScene")
    ctl = (f'  <Controller name="cut_boss_{n:02d}" entry="play">\n    <State name="play" clip="cut_boss_{n:02d}"/>\n'
           f'  </Controller>')
    return ctl + "\n" + c.xml()


def shared_clips():
    out = []
    spin = Clip("boss_shot_spin", 0.4, True).track("", "rotation", [(0, "0"), (0.4, "360")], "linear")
    out.append('  <Controller name="boss_shot_spin" entry="play">\n    <State name="play" clip="boss_shot_spin"/>\n  </Controller>')
    out.append(spin.xml())
    banner = Clip("boss_banner_show", 1.0, False)
    banner.track("", "scale", [(0, "0.2 1.4"), (0.15, "1.15 0.9"), (0.3, "1"), (0.8, "1"), (1.0, "1.2 0.1")], "out")
    banner.track("", "alpha", [(0, "0"), (0.1, "1"), (0.85, "1"), (1.0, "0")], "linear")
    banner.track("", "active", [(0, "true"), (1.0, "false")])
    out.append('  <Controller name="boss_banner" entry="play">\n    <State name="play" clip="boss_banner_show"/>\n  </Controller>')
    out.append(banner.xml())
    burst = Clip("boss_meteor_burst", 0.5, False)
    burst.track("", "scale", [(0, "0.3"), (0.2, "1.2"), (0.5, "1.4")], "out")
    burst.track("", "alpha", [(0, "1"), (0.3, "1"), (0.5, "0")], "linear")
    out.append('  <Controller name="boss_meteor_burst" entry="play" rests="true">\n    <State name="play" clip="boss_meteor_burst"/>\n  </Controller>')
    out.append(burst.xml())
    return out


METEORS = [(-16, 7.5), (-9, 9.0), (-2, 7.0), (4, 8.5), (10, 7.2), (16, 9.5)]


def cinematic_template():
    meteors = "".join(
        f'<Object name="meteor{i}" pos="{num(x)} {num(y)} -5"><BattleCinematicMeteo projectileVector="0.5 -1"/>'
        f'<Sprite name="bomb" sprite="bosses/boss_meteor" scale="0.8"/>'
        f'<Sprite name="comm_explosion" sprite="battle/explosion_2" active="false"><Animator controller="boss_meteor_burst"/></Sprite>'
        f'</Object>' for i, (x, y) in enumerate(METEORS))
    return ('<!-- Generated by tools/unitgen/bosses.py: the boss director, meteors, darkening, boss and fight marks. -->\n'
            '<Template name="BossCinematic">\n<Object name="BossCinematic"><BattleCinematicBossManager/>'
            f'<Object name="Meteo" active="false"><SortingGroup sortingOrder="40"/>{meteors}</Object>'
            '<Sprite name="WorldDim" sprite="ui/bar_fill" pos="0 0 -4" scale="400 200" color="#1e1b2e88" active="false"/>'
            '<Object name="BossBox"><Object name="Position"><Object name="GenPos" pos="22.5 -1.45 0.4"/>'
            '<Object name="AppearPos" pos="14 -1.45 0.4"/></Object></Object>'
            '<Object name="PlayerPos" pos="9.5 0"/><Object name="AppearCameraPos" pos="15 0"/>'
            '<Object name="AllyUnitPos" pos="10 0"/><Object name="CutBox"/></Object>\n</Template>\n')


SCREEN = """<!-- The boss's screen layer: the warning banner with its cry, the touch guard of the entrance and the
     victory, and the frame around the cut scene. Generated by tools/unitgen/bosses.py. -->
<Template name="BossScreen">
<Canvas name="BossScreen" sortOrder="20">
<Object name="Screen" anchor="stretch">
<Image name="bossEvent" sprite="bosses/boss_banner" anchor="center" at="0 80" size="720 150" raycastTarget="false" active="false"><Animator controller="boss_banner"/>
<Text name="txt" style="title" fontSize="52" anchor="stretch" offset="150 40 150 36" align="center" wrap="false" shrink="true" raycastTarget="false" text="GUI:195"/>
</Image>
</Object>
<Object name="Contents" anchor="stretch">
<Object name="CutSceneBox" anchor="stretch" active="false">
<Image name="top" sprite="ui/bar_fill" anchor="top-stretch" size="0 44" color="#1e1b2e" raycastTarget="false"/>
<Image name="bottom" sprite="ui/bar_fill" anchor="bottom-stretch" size="0 44" color="#1e1b2e" raycastTarget="false"/>
</Object>
<Image name="TouchPrevention" sprite="ui/bar_fill" anchor="stretch" color="#00000000" raycastTarget="true" active="false"/>
</Object>
</Canvas>
</Template>
"""


def build():
    bosses, phases, skills = tables()
    files = {}
    out = ASSETS / "Templates" / "Bosses"
    anims = ["<!-- Generated by tools/unitgen/bosses.py: the bosses' state machines and clips, their cut",
             "     scenes, the banner and the meteors' bursts. -->", "<Animations>"]
    for boss in bosses:
        n = boss["ID"] + 1
        d = Drawing(ASSETS / "Images" / "bosses" / f"boss_{n:02d}.svg", SCALE[n])
        own = boss_skills(boss, phases, skills)
        files[out / f"boss_{n:02d}.xml"] = pretty(boss_template(n, boss, own, d))
        for s in own:
            files[out / "Shots" / f'{s["ProjectilePrefName"]}.xml'] = pretty(shot_template(s))
        files[out / "Cuts" / f"cut_boss_{n:02d}_punish.xml"] = pretty(cut_template(n))
        anims.append(boss_controller(n, own))
        anims += [c.xml() for c in boss_clips(n, own, d)]
        anims.append(cut_clip(n))
    anims += shared_clips()
    anims.append("</Animations>")
    files[ASSETS / "Animations" / "Bosses.xml"] = "\n".join(anims) + "\n"
    files[ASSETS / "Templates" / "Battle" / "BossCinematic.xml"] = pretty(cinematic_template())
    files[ASSETS / "Templates" / "Battle" / "BossScreen.xml"] = SCREEN
    return files


def main():
    write_or_check(build(), "bosses.py")


if __name__ == "__main__":
    main()
