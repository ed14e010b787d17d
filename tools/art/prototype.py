#!/usr/bin/env python3
"""Writes the battle prototype's templates and clips from the game's own unit drawings.

The prototype borrows the game's art: each of its units wears the rig of a game unit (its
sprites only, none of the game's components), and its shots wear game shot sprites. Run it
after the game's unit templates change; --check fails when the committed files differ.
"""
import argparse
import copy
import pathlib
import sys
import xml.etree.ElementTree as ET

ROOT = pathlib.Path(__file__).resolve().parents[2]
UNITS = ROOT / "Assets/Templates/Units"
OUT = ROOT / "Assets/Templates/Prototype"
CLIPS = ROOT / "Assets/Animations/prototype.xml"
SCENE = ROOT / "Assets/Scenes/Prototype.xml"
HEAD = "<!-- Written by tools/art/prototype.py from the game's unit drawings; do not edit by hand. -->\n"

# kind -> (component, the game units whose art variants A, B and C wear, food cost, extra fields)
KINDS = [
    ("ManagerMinion00", ["min_ally_shid_1", "min_ally_shid_2", "min_ally_shid_3"], 40, 'Min00HP="220"'),
    ("Minion01BCont", ["min_ally_inf_1", "min_ally_inf_2", "min_ally_inf_3"], 50, 'Min01BHP="70"'),
    ("ManagerMinionDefault", ["min_ally_mor_1", "min_ally_mor_2", "min_ally_mor_3"], 80,
     'CurrentHP="60" SightRange="5" WalkSpeed="0.5"'),
    ("ManagerMinionDefault", ["min_ally_tank_1", "min_ally_tank_2", "min_ally_tank_3"], 150,
     'CurrentHP="240" SightRange="3.5" WalkSpeed="0.5"'),
    ("ManagerMinionDefault", ["min_ally_elem_1", "min_ally_elem_2", "min_ally_elem_3"], 160,
     'CurrentHP="200" SightRange="2.2" WalkSpeed="0.5"'),
    ("ManagerMinionDefault", ["min_ally_car_1", "min_ally_car_2", "min_ally_car_3"], 120,
     'CurrentHP="140" SightRange="3" WalkSpeed="1.1"'),
    ("ManagerMinionMedic", ["min_ally_mdic_1", "min_ally_mdic_3", "min_ally_mdic_1"], 70,
     'CurrentHP="80" SightRange="2" BulletN="healBullet" BulletS="healBulletMedic"'),
    ("ManagerMinionAir", ["min_ally_airb", "min_ally_inf_2", "min_ally_airb"], 90, 'CurrentHP="70" SightRange="4"'),
    ("ManagerMinionDefault", ["min_ally_gun_1", "min_ally_gun_2", "min_ally_gun_3"], 200,
     'CurrentHP="260" SightRange="4" WalkSpeed="0.45"'),
    ("ManagerMinionDefault", ["min_ally_hvy_1", "min_ally_hvy_2", "min_ally_hvy_3"], 300,
     'CurrentHP="420" SightRange="4.5" WalkSpeed="0.35" CriRate="30"'),
]
ENEMIES = [
    ("enemy00", "ManagerEnemyDefault", "min_enemy_00", 'Enemy04Hp="60"'),
    ("enemy01", "ManagerEnemyDefault", "min_enemy_13", 'Enemy04Hp="160" armor="true" WalkSpeed="0.4"'),
    ("enemy02", "ManagerEnemyDefault", "min_enemy_05", 'Enemy04Hp="70" DetactRange="4"'),
    ("enemy03", "ManagerEnemyBoss", "min_enemy_25", 'BsHp="900" BsBullet="enemyBossBullet"'),
]


def rig_of(unit):
    """The shadow and rig of a game unit template, sprites and plain objects only."""
    path = UNITS / f"{unit}.xml" if unit != "Commander" else ROOT / "Assets/Templates/Battle/Commander.xml"
    root = ET.parse(path).getroot()
    obj = root[0]
    out = []
    for child in obj:
        if child.get("name") in ("shadow", "rig"):
            part = strip(copy.deepcopy(child))
            part.tail = None
            out.append(part)
    return out


def strip(node):
    for child in list(node):
        if child.tag not in ("Object", "Sprite"):
            node.remove(child)
        else:
            strip(child)
    return node


def xml(node):
    ET.indent(node, "  ", level=1)
    return "  " + ET.tostring(node, encoding="unicode")


def bar(y, fill):
    return (f'    <Object name="HealthBar" pos="0 {y} 0" active="false">\n'
            f'      <Sprite name="track" sprite="battle/hpbar/track"/>\n'
            f'      <Sprite name="fill" sprite="battle/hpbar/{fill}" pos="-0.297 0"/>\n'
            f'    </Object>\n')


def unit(name, tag, component, fields, art, controller, flip=False, scale=1.0, height=1.2):
    parts = "\n".join(xml(p) for p in rig_of(art))
    s = f' scale="{-scale if flip else scale} {scale}"' if (flip or scale != 1.0) else ""
    return (HEAD + f'<Template name="{name}">\n'
            f'  <Object name="{name}" tag="{tag}" active="false"{s}>\n'
            f'    <SortingGroup/>\n'
            f'    <Animator controller="{controller}"/>\n'
            f'    <BoxCollider size="0.7 1.1" offset="0 0.55"/>\n'
            f'    <{component} _anim="." HealthBarBackground="HealthBar" HealthBarFilled="HealthBar/fill" '
            f'BulletGenPos="muzzle" {fields}/>\n'
            + parts.replace("\n  ", "\n    ").replace("  <", "    <", 1) + "\n"
            + bar(height, "fill_enemy" if tag.startswith("enemy") else "fill_ally")
            + '    <Object name="muzzle" pos="0.45 0.5"/>\n'
            + '    <Object name="emoji" pos="0 1.45"/>\n'
            + "  </Object>\n</Template>\n")


def shot(name, tag, component, fields, sprite, scale=1.0):
    return (HEAD + f'<Template name="{name}">\n'
            f'  <Object name="{name}" tag="{tag}" active="false">\n'
            f'    <BoxCollider size="0.2 0.2"/>\n'
            f'    <{component} {fields}/>\n'
            f'    <Sprite name="Projectile" sprite="{sprite}" scale="{scale}"/>\n'
            "  </Object>\n</Template>\n")


def effect(name, sprite, clip, text=False):
    if text:
        # A number on the screen's canvas, placed over the unit that was hit.
        return (HEAD + f'<Template name="{name}">\n'
                f'  <Text name="{name}" style="amount" size="120 40" align="center" text="" wrap="false" active="false">\n'
                f'    <Animator controller="{clip}"/>\n  </Text>\n</Template>\n')
    return (HEAD + f'<Template name="{name}">\n  <Object name="{name}" active="false">\n'
            f'    <SortingGroup/>\n    <Animator controller="{clip}"/>\n'
            f'    <Sprite name="art" sprite="{sprite}"/>\n' + "  </Object>\n</Template>\n")


def files():
    out = {}
    for k, (component, arts, cost, fields) in enumerate(KINDS):
        for v, art in zip("ABC", arts):
            name = f"minion{k:02d}{v}"
            extra = fields + (' CriRate="25"' if v == "C" else "")
            ctrl = "proto_air" if component == "ManagerMinionAir" else "proto_ally"
            out[name] = unit(name, "minionInf", component, 'EmojiGenPos="emoji" ' + extra, art, ctrl)
    for name, component, art, fields in ENEMIES:
        boss = component == "ManagerEnemyBoss"
        out[name] = unit(name, "enemyInf", component, fields, art, "proto_boss" if boss else "proto_enemy",
                         flip=True, scale=1.3 if boss else 1.0, height=1.7 if boss else 1.2)
    out["practiceAir"] = unit("practiceAir", "enemyAir", "EnemyTempAir", "", "min_enemy_03", "proto_still",
                              flip=True).replace(' _anim="."', "").replace(' BulletGenPos="muzzle"', "")
    hero_fields = ('HeroHP="300" WalkSpeed="1.2" BulletPoint="muzzle" _anim="."')
    out["protoHero"] = unit("protoHero", "minionInf", "PlayerCont", hero_fields, "Commander", "proto_hero") \
        .replace(' _anim="." HealthBarBackground', ' HealthBarBackground').replace(' BulletGenPos="muzzle"', "")
    ally = 'BulletDamage="10" BulletSpeedX="6"'
    out["allyBulletN"] = shot("allyBulletN", "bullet", "BulletDefault", ally, "units/min_ally_inf_1_bullet")
    out["allyBulletS"] = shot("allyBulletS", "bullet", "BulletDefault", 'BulletDamage="18" BulletSpeedX="4" '
                              'BulletSpeedY="3" traceSet="1" typeSet="1"', "units/min_ally_mor_1_bullet")
    out["allyBulletAirN"] = shot("allyBulletAirN", "bullet", "BulletDefault", 'BulletDamage="12" BulletSpeedX="3" '
                                 'BulletSpeedY="4" traceSet="2"', "units/min_ally_inf_1_bullet")
    out["allyBulletAirS"] = shot("allyBulletAirS", "bullet", "BulletDefault", 'BulletDamage="8" BulletSpeedX="5" '
                                 'BulletSpeedY="3" traceSet="0"', "units/min_ally_inf_1_bullet")
    out["healBullet"] = shot("healBullet", "bullet", "BulletHeal", 'Heal="15" HealSpeedX="3" HealSpeedY="4"',
                             "battle/commander_kit/spark")
    out["healBulletMedic"] = shot("healBulletMedic", "Bullet", "BulletHeal", 'Heal="10" energyball="true" '
                                  'HealSpeedX="3" HealSpeedY="0"', "battle/commander_kit/spark")
    out["enemyBullet"] = shot("enemyBullet", "enemyBullet", "BulletEnermy", 'EBulletDamage="6" EBulletSpeedX="5"',
                              "units/min_enemy_00_bullet")
    out["enemyBossBullet"] = shot("enemyBossBullet", "enemyBullet", "BulletEnermy", 'EBulletDamage="14" '
                                  'EBulletSpeedX="4" EBulletSpeedY="3" EtraceSet="3"', "units/min_enemy_00_bullet", 1.6)
    hero = 'heroSet="true" BulletSpeedX="7"'
    names = ["heroBulletDefault"] + [f"heroBulletSk{n:02d}" for n in range(1, 13) if n != 4] + ["heroBulletPs1"] + \
            [f"heroBulletPs2{n}" for n in range(10)] + ["heroBulletPs3"]
    for i, name in enumerate(names):
        trace = 3 if name.startswith("heroBulletPs2") else (1 if name.endswith(("Sk03", "Sk07", "Sk11")) else 0)
        kind = 1 if trace == 1 or name == "heroBulletPs3" else 0
        damage = 30 if name.startswith("heroBulletPs") else 14 + i
        out[name] = shot(name, "bullet", "BulletDefault", f'{hero} BulletDamage="{damage}" traceSet="{trace}" '
                         f'typeSet="{kind}" BulletSpeedY="{3 if trace == 1 else 0}"',
                         "battle/grenade" if kind else "units/min_ally_inf_1_bullet", 1.4 if kind else 1.0)
    out["protoSpark"] = effect("protoSpark", "battle/hit_spark", "proto_effect")
    out["protoHealSpark"] = effect("protoHealSpark", "battle/commander_kit/spark", "proto_effect")
    out["protoRip"] = effect("protoRip", "battle/tombstone", "proto_rip")
    out["protoCoins"] = effect("protoCoins", "ui/coin", "proto_rise")
    out["protoAlert"] = effect("protoAlert", "battleUI/alert", "proto_rise")
    out["protoDamage"] = effect("protoDamage", "", "proto_fade", text=True)
    return out


def clips():
    def clip(name, length, events, loop="true", bob=0.03):
        ev = "".join(f'<Event t="{t}" call="{c}"/>' for t, c in events)
        return (f'  <Clip name="{name}" length="{length}" loop="{loop}">'
                f'<Track path="rig" property="position" ease="inout"><Key t="0" v="0 0"/>'
                f'<Key t="{length / 2:g}" v="0 {bob}"/><Key t="{length}" v="0 0"/></Track>{ev}</Clip>\n')

    def hero_shots():
        shots = {"skill00": ["callBulletDefault"], "powerSkill01": ["callBulletPs01"],
                 "powerSkill02": [f"callBulletPs02{n}" for n in range(10)], "powerSkill03": ["callBulletPs03"]}
        for n in range(1, 13):
            shots[f"skill{n:02d}"] = [] if n == 4 else [f"callBulletS{n:02d}"]
        return shots

    text = "<!-- Written by tools/art/prototype.py: the battle prototype's state machines and clips. -->\n<Animations>\n"
    text += ('  <Controller name="proto_ally" entry="walk"><Parameter name="battleState" type="int"/>'
             '<State name="walk" clip="proto_walk"/><State name="fight" clip="proto_fight"/>'
             '<State name="brace" clip="proto_brace"/>'
             '<Transition from="walk" to="fight" when="battleState == 1"/>'
             '<Transition from="Any" to="brace" when="battleState == 2"/>'
             '<Transition from="brace" to="fight" exitTime="1"/>'
             '<Transition from="fight" to="walk" when="battleState == 0"/></Controller>\n')
    text += ('  <Controller name="proto_air" entry="walk"><Parameter name="battleState" type="int"/>'
             '<State name="walk" clip="proto_walk"/><State name="fightAir" clip="proto_fight_air"/>'
             '<State name="fight" clip="proto_fight"/>'
             '<Transition from="Any" to="fightAir" when="battleState == 1"/>'
             '<Transition from="Any" to="fight" when="battleState == 2"/>'
             '<Transition from="fightAir" to="walk" when="battleState == 0"/>'
             '<Transition from="fight" to="walk" when="battleState == 0"/></Controller>\n')
    text += ('  <Controller name="proto_enemy" entry="walk"><Parameter name="battleState" type="int"/>'
             '<State name="walk" clip="proto_walk"/><State name="fight" clip="proto_fight"/>'
             '<Transition from="walk" to="fight" when="battleState == 1"/>'
             '<Transition from="fight" to="walk" when="battleState == 0"/></Controller>\n')
    text += ('  <Controller name="proto_boss" entry="walk"><Parameter name="battleState" type="int"/>'
             '<State name="walk" clip="proto_walk"/><State name="fight" clip="proto_fight_boss"/>'
             '<State name="hit" clip="proto_brace"/><State name="fall" clip="proto_fall"/>'
             '<Transition from="Any" to="fall" when="battleState == 3"/>'
             '<Transition from="walk" to="fight" when="battleState == 1"/>'
             '<Transition from="fight" to="hit" when="battleState == 2"/>'
             '<Transition from="hit" to="fight" exitTime="1"/>'
             '<Transition from="fight" to="walk" when="battleState == 0"/></Controller>\n')
    text += '  <Controller name="proto_still" entry="hover"><State name="hover" clip="proto_hover"/></Controller>\n'
    text += '  <Controller name="proto_effect" entry="show"><State name="show" clip="proto_spark"/></Controller>\n'
    text += '  <Controller name="proto_rip" entry="show"><State name="show" clip="proto_rip"/></Controller>\n'
    text += '  <Controller name="proto_rise" entry="show"><State name="show" clip="proto_rise"/></Controller>\n'
    text += '  <Controller name="proto_fade" entry="show"><State name="show" clip="proto_fade"/></Controller>\n'
    text += '  <Controller name="proto_cover" entry="ready"><Parameter name="noFood" type="bool"/>' \
            '<State name="ready" clip="proto_cover_ready"/><State name="short" clip="proto_cover_short"/>' \
            '<Transition from="ready" to="short" when="noFood"/><Transition from="short" to="ready" when="!noFood"/>' \
            '</Controller>\n'
    shots = hero_shots()
    params = "".join(f'<Parameter name="{t}" type="trigger"/>' for t in
                     list(shots) + ["defaultIdle", "defaultStop", "defaultDead", "defaultTimeout", "defaultVictory",
                                    "dead"])
    states = "".join(f'<State name="{t}" clip="hero_{t}"/>' for t in shots)
    moves = "".join(f'<Transition from="Any" to="{t}" when="{t}"/><Transition from="{t}" to="idle" exitTime="1"/>'
                    for t in shots)
    text += (f'  <Controller name="proto_hero" entry="idle"><Parameter name="walkState" type="int"/>{params}'
             '<State name="idle" clip="hero_idle"/><State name="walk" clip="hero_walk"/>'
             '<State name="back" clip="hero_walk"/><State name="dead" clip="hero_dead"/>'
             '<State name="victory" clip="hero_victory"/>' + states + moves +
             '<Transition from="Any" to="dead" when="dead"/><Transition from="Any" to="dead" when="defaultDead"/>'
             '<Transition from="Any" to="victory" when="defaultVictory"/>'
             '<Transition from="Any" to="idle" when="defaultIdle"/><Transition from="Any" to="idle" when="defaultStop"/>'
             '<Transition from="Any" to="idle" when="defaultTimeout"/>'
             '<Transition from="idle" to="walk" when="walkState == 1"/>'
             '<Transition from="idle" to="back" when="walkState == 2"/>'
             '<Transition from="walk" to="idle" when="walkState == 0"/>'
             '<Transition from="back" to="idle" when="walkState == 0"/></Controller>\n')
    text += clip("proto_walk", 0.6, [(0.3, "EnemySearch")], bob=0.05)
    text += clip("hero_walk", 0.6, [], bob=0.05)
    text += clip("proto_fight", 1.0, [(0.3, "callBullet"), (0.9, "EnemySearch")])
    text += clip("proto_fight_air", 1.0, [(0.3, "callBulletAir"), (0.9, "EnemySearch")])
    text += clip("proto_fight_boss", 1.4, [(0.4, "callBullet"), (0.8, "callBullet"), (1.3, "EnemySearch")])
    text += clip("proto_brace", 0.3, [], loop="false", bob=-0.05)
    text += clip("proto_fall", 1.0, [], loop="false", bob=-0.4)
    text += clip("proto_hover", 1.2, [], bob=0.1)
    text += clip("hero_idle", 1.2, [], bob=0.02)
    text += clip("hero_dead", 1.0, [], loop="false", bob=-0.3)
    text += clip("hero_victory", 1.0, [], bob=0.15)
    for trigger, calls in shots.items():
        events = [(round(0.2 + 0.03 * i, 2), c) for i, c in enumerate(calls)]
        text += clip(f"hero_{trigger}", 0.6, events, loop="false", bob=0.04)
    fade = ('<Track path="." property="active"><Key t="0" v="true"/><Key t="{0}" v="false"/></Track>')
    text += f'  <Clip name="proto_spark" length="0.3" loop="false">{fade.format(0.3)}</Clip>\n'
    text += f'  <Clip name="proto_rip" length="3" loop="false">{fade.format(3)}</Clip>\n'
    text += ('  <Clip name="proto_rise" length="0.8" loop="false"><Track path="." property="position">'
             '<Key t="0" v="0 1"/><Key t="0.8" v="0 1.6"/></Track>' + fade.format(0.8) + '</Clip>\n')
    text += f'  <Clip name="proto_fade" length="0.7" loop="false">{fade.format(0.7)}</Clip>\n'
    text += ('  <Clip name="proto_cover_ready" length="0.1" loop="false"><Track path="cover" property="active">'
             '<Key t="0" v="false"/></Track></Clip>\n')
    text += ('  <Clip name="proto_cover_short" length="0.1" loop="false"><Track path="cover" property="active">'
             '<Key t="0" v="true"/></Track></Clip>\n')
    return text + "</Animations>\n"


def scene():
    """The prototype's field: the hero, a practice aircraft, the gauges and every control."""
    ally_buttons, costs, covers = [], [], []
    for k, (_, _, cost, _) in enumerate(KINDS):
        for row, v in enumerate("ABC"):
            index = k * 3 + row
            name = f"GenMinion{k:02d}{v}"
            # Ten columns fit the narrowest window (960 canvas units wide at 4:3); the cost sits
            # under the name instead of beside it.
            ally_buttons.append(
                f'      <Button name="{name}" anchor="bottom" at="{-423 + k * 94} {8 + (2 - row) * 54}" size="88 50" '
                f'fontSize="20" padding="0 18 0 0" text="{k:02d}{v}" '
                f'onDown="/gageManager:GageCont.foodCount({index})" onClick="/Field:GenMinion.{name}">\n'
                f'        <Animator controller="proto_cover"/>\n'
                f'        <Text name="cost" style="small" fontSize="18" anchor="bottom" pivot="0.5 0" at="0 3" '
                f'size="84 20" align="center" text="{cost}" wrap="false"/>\n'
                f'        <Image name="cover" color="#000000a0" anchor="stretch" raycastTarget="false" active="false">'
                f'<BtnCont _anim=".."/></Image>\n'
                f'      </Button>')
            costs.append(f"Canvas/Spawns/{name}/cost")
            covers.append(f"Canvas/Spawns/{name}/cover")
    enemy_buttons = [f'      <Button name="SpawnEnemy{n:02d}" anchor="top-right" at="-8 {-14 - n * 48}" size="150 44" '
                     f'text="Enemy {n + 1}" onClick="/Field:GenEnemy.SpawnEnemy{n:02d}"/>' for n in range(4)]
    hero_ops = [f"ActSkill{n:02d}" for n in range(13)] + ["ActpowerSkill01", "ActpowerSkill02", "ActpowerSkill03",
                                                          "ActIdle", "ActStop", "ActVictory", "ActTimeout", "ActDead"]
    labels = [f"S{n}" for n in range(13)] + ["P1", "P2", "P3", "Idle", "Stop", "Win", "Time", "Dead"]
    # The hero's block starts beside the gauges, so that it clears them and the enemy buttons on a
    # 4:3 window: the walk column, then seven columns of actions.
    hero_buttons = [f'      <Button name="{op}" anchor="top-left" at="{322 + (i % 7) * 62} {-14 - (i // 7) * 46}" '
                    f'size="58 42" fontSize="18" text="{label}" onClick="/hero:PlayerCont.{op}"/>'
                    for i, (op, label) in enumerate(zip(hero_ops, labels))]
    walk = ['      <Button name="walkBack" anchor="top-left" at="258 -14" size="58 42" text="&lt;" '
            'onDown="/hero:PlayerCont.ActWalkBackwad" onUp="/hero:PlayerCont.stopWalkBackward"/>',
            '      <Button name="walkForward" anchor="top-left" at="258 -60" size="58 42" text="&gt;" '
            'onDown="/hero:PlayerCont.ActWalkforwad" onUp="/hero:PlayerCont.stopWalkforward"/>',
            '      <Button name="standby" anchor="top-left" at="258 -106" size="58 42" fontSize="18" text="Stand" '
            'onClick="/hero:PlayerCont.standby"/>']

    def gauge(name, at, color, fill, current, maximum):
        right = f'<Text name="{maximum}" style="light" fontSize="18" anchor="right" pivot="1 0.5" at="-10 0" ' \
                f'size="70 30" align="right" text="0" wrap="false"/>' if maximum else ""
        return (f'      <Panel name="{name}" sprite="ui/bar_track" kind="sliced" anchor="top-left" pivot="0 1" '
                f'at="{at}" size="232 34">\n'
                f'        <Image name="{fill}" sprite="ui/bar_fill" kind="filled" fillAmount="0" color="{color}" '
                f'anchor="stretch" offset="5 5 5 5"/>\n'
                f'        <Text name="{current}" style="light" fontSize="18" anchor="left" pivot="0 0.5" at="10 0" '
                f'size="90 30" text="0" wrap="false"/>{right}\n'
                f'      </Panel>')

    return (HEAD.replace("the game's unit drawings", "the game's unit drawings and this generator's layout") +
            "<!-- The battle prototype: one lane, allies from the left, enemies from the right, the hero among\n"
            "     the allies. The buttons spawn, walk the hero and fire its clips; food pays for allies. -->\n"
            "<Scene>\n"
            '  <Object name="Main Camera" tag="MainCamera" pos="0 0.4 -10"><Camera orthographicSize="3.4"/></Object>\n'
            '  <Sprite name="sky" sprite="bg1/bg1_sky" pos="0 -3.4 40" scale="2 2.4"/>\n'
            '  <Sprite name="hills" sprite="bg1/bg1_far" pos="0 -1.5 30" scale="2 1"/>\n'
            '  <Sprite name="field" sprite="bg1/bg1_mid" pos="0 -1.8 20" scale="2 1"/>\n'
            '  <Sprite name="ground" sprite="bg1/bg1_ground" pos="0 -3.1 10" scale="2 1"/>\n'
            '  <Object name="Field"><GenMinion/><GenEnemy/></Object>\n'
            '  <protoHero name="hero" pos="-4.5 -0.9 0" active="true"/>\n'
            '  <practiceAir name="practiceAir" pos="3 1.8 0" active="true"/>\n'
            '  <Object name="gageManager">\n'
            '    <GageCont foodCurent="60" foodMax="600" foodAdd="0.35" manaMax="100" manaAdd="0.08" '
            'foodBarFilled="/Canvas/Gauges/food/fill" manaBarFilled="/Canvas/Gauges/mana/fill" '
            'rageBarFilled="/Canvas/Gauges/rage/fill"\n'
            f'              arrGoFoodNeeded="{";".join("/" + c for c in costs)}"\n'
            f'              arrGoTranparentBtns="{";".join("/" + c for c in covers)}"/>\n'
            "  </Object>\n"
            '  <Canvas name="Canvas" tag="Canvas">\n'
            '    <Object name="Gauges" anchor="stretch">\n'
            + gauge("food", "16 -14", "#f0b43c", "fill", "curentFood", "maxFood") + "\n"
            + gauge("mana", "16 -56", "#4aa3df", "fill", "curentMana", "maxMana") + "\n"
            + gauge("rage", "16 -98", "#e0523f", "fill", "skillLv", "") + "\n"
            "    </Object>\n"
            '    <Object name="Hero" anchor="stretch">\n' + "\n".join(walk + hero_buttons) + "\n    </Object>\n"
            '    <Object name="Enemies" anchor="stretch">\n' + "\n".join(enemy_buttons) + "\n    </Object>\n"
            '    <Object name="Spawns" anchor="stretch">\n' + "\n".join(ally_buttons) + "\n    </Object>\n"
            '    <Object name="ModalGrp" anchor="stretch" tag="ModalGrp"/>\n'
            "  </Canvas>\n</Scene>\n")


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--check", action="store_true")
    args = ap.parse_args()
    wanted = {OUT / f"{n}.xml": t for n, t in files().items()}
    wanted[CLIPS] = clips()
    wanted[SCENE] = scene()
    stale = [p for p, t in wanted.items() if not p.exists() or p.read_text() != t]
    if args.check:
        for p in stale:
            print(f"{p.relative_to(ROOT)} differs from tools/art/prototype.py", file=sys.stderr)
        return 1 if stale else 0
    OUT.mkdir(parents=True, exist_ok=True)
    for p, t in wanted.items():
        p.write_text(t)
    return 0


if __name__ == "__main__":
    sys.exit(main())
