#!/usr/bin/env python3
"""Builds the tables that follow curves (stages, levels, prices, drop sources) from params.json.

  generate.py          write the generated tables
  generate.py --check  fail, naming the table, when a committed table differs from the output
  generate.py --lint   check the row rules that can be read straight off the JSON
"""

import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import tablefile  # noqa: E402
from lint import Lint  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))


def Params():
    with open(os.path.join(HERE, "params.json"), encoding="utf-8") as f:
        return json.load(f)


def R(x, digits=2):
    return round(float(x), digits)


class Items:
    """Item ids by kind and level, taken from the hand-written item and recipe tables."""

    def __init__(self):
        self.info = tablefile.Read("ItemItemInfo")
        level = {}
        for sheet in ("ItemMinFd", "ItemMinTo", "ItemComFd", "ItemComTo", "ItemComSk"):
            for row in tablefile.Read(sheet):
                level.setdefault(row["Key"], row["Level"])
        self.level = [level.get(row["Key"], 1) for row in self.info]

    def Of(self, kind, lv):
        return [r["ID"] for r in self.info if r["Type"] == kind and self.level[r["ID"]] == lv]


def Squeeze(p, e):
    """Factor on an enemy's hit points and damage that pulls the strongest kinds towards the
    footsoldier: strength (the root of hit points times damage a second, through armour) keeps
    only its "spread" power of the footsoldier's multiple, so heavy tanks stay heavy without
    outgrowing every upgrade."""
    units = tablefile.Read("UnitEnemyMinion")
    armour = tablefile.Read("UnitArmorType")

    def Strength(k):
        hp, dmg, _, _ = p["enemies"][k]
        unit = units[k]
        return math.sqrt(hp / armour[unit["ArmorTypeID"]]["DamageByNormalRate"] * (dmg + 0.5) / unit["AttCoolTime"])

    ratio = Strength(e) / Strength(0)
    return ratio ** (p["enemy"]["spread"] - 1)


def EnemyStats(p):
    rows, index = [], {}
    for d, diff in enumerate(p["difficulty"]):
        for c, ch in enumerate(p["chapters"]):
            for e in ch["roster"] + [26]:
                hp, dmg, speed, knock = p["enemies"][e]
                g = p["enemy"]
                if e != 26:
                    k = Squeeze(p, e)
                    hp, dmg = hp * k, dmg * k
                index[(d, c, e)] = len(rows)
                rows.append({"ID": len(rows), "EnemyMinionID": e, "Level": c + 1 + 10 * d,
                             "WalkSpeed": R(speed + g["speedPerChapter"] * c),
                             "Hp": R(hp * g["hpGrowth"] ** c * diff["hp"], 0),
                             "Damage": R(dmg * g["damageGrowth"] ** c * diff["damage"], 1),
                             "KnockbackAmount": knock})
    return rows, index


SUBMISSIONS = [
    lambda c, s, u: ["0/%d" % (240 - 4 * s), "2/%d&%d" % (u, 4 + s // 2), "8/%d" % (40 + 2 * c)],
    lambda c, s, u: ["5", "6", "11/%d" % (3 + s + c)],
    lambda c, s, u: ["4/1", "9/%d" % (12 - c // 2), "2/%d&%d" % (u, 3 + s // 3)],
    lambda c, s, u: ["1/%d" % (60 + 5 * s), "10/1&1", "8/%d" % (30 + 2 * c)],
    lambda c, s, u: ["3/%d" % ((u + 3) % 30 if u != 0 else 3), "6", "11/%d" % (4 + s)],
]

# The drill plays the first two stages: their side goals are what its own orders lead to (send the
# Bucket Guard, call the airborne once, keep the commander standing), so a player who does as told
# wins every star.
DRILL_SUBMISSIONS = {0: ["0/300", "2/0&3", "8/30"], 1: ["4/1", "0/300", "8/30"]}


def Pick(ids, n):
    return ids[n % len(ids)]


def Stages(p, items, stats):
    st = p["stage"]
    drops = {(k, lv): items.Of(k, lv) for k in range(7) for lv in range(1, 7)}
    air = [bool(u["IsAir"]) for u in tablefile.Read("UnitEnemyMinion")]
    stages, fire, food, chapters = [], [], [], []
    for d, diff in enumerate(p["difficulty"]):
        for c, ch in enumerate(p["chapters"]):
            chapters.append({"ID": len(chapters), "Difficulty": d, "Chapter": c + 1, "StarCnt": p["chapterStars"][c],
                             "StageOrderOpenFireFight": p["openFireFight"], "StageOrderOpenFoodFight": p["openFoodFight"]})
            for s in range(12):
                sid = len(stages)
                kind = 0 if s < 10 else s - 9
                gold = (st["goldBase"] + st["goldPerStage"] * (s + 1)) * st["goldGrowth"] ** c * diff["gold"]
                n = sid + c
                # Later regions drop the finer items their players' levels ask for on every other
                # stage; the rest keep the plainest ones, which newly opened units still need.
                g = c + 10 * d
                unitTier = min(st["unitTierMax"], 1 + g // st["chaptersATier"]) if s % 2 else 1
                commTier = min(3, 1 + g // st["chaptersACommanderTier"])
                family = [1, 3, 4][n % 3]
                picks = [Pick(drops[(0, unitTier)], n), Pick(drops[(2, unitTier)], n),
                         Pick(drops[(family, commTier)], n // 3), Pick(drops[(5 + n % 2, 1)], n // 2)]
                rewards = ["%d/%d" % (i, pc) for i, pc in zip(picks, st["dropPercents"])]
                row = {"ID": sid, "Difficulty": d, "Chapter": c + 1, "StageNum": s + 1, "StageType": kind,
                       "EnemyMinionDefaultIDs": [], "EnemyDefaultTime": 0, "EnemyMinionRequiredIDs": [],
                       "BossID": -1, "RewardGold": int(round(gold)), "RewardItems": rewards, "Submissions": [],
                       "BGM": "", "BGImge": ch["bg"], "Operation": 100 + c * 2 + (kind - 1) if kind else c * 10 + s,
                       "EbaseHP": 0, "Timeout": st["timeout"], "TransporterComeCycle": 0,
                       "EnemyTransporterGobackSec": 0, "EnemyTransporterStatID": [],
                       "PawnPosX": R(-6 + 1.1 * s), "PawnPosY": R(1.2 if s % 2 else -1.2)}
                if kind == 0:
                    roster = ch["roster"]
                    seen = roster[:min(len(roster), 2 + s // 2)]
                    # A wave draws the chapter's new kinds more often, but aircraft least: only
                    # anti-air shots reach them, and one or two slots carry those.
                    row["EnemyMinionDefaultIDs"] = ["%d/%d" % (stats[(d, c, e)], 1 if air[e] else 3 if e in ch["new"] else 2)
                                                    for e in seen]
                    row["EnemyDefaultTime"] = R((st["waveStart"] + (st["waveEnd"] - st["waveStart"]) * s / 9) * diff["wave"])
                    newest = seen[-1]
                    row["EnemyMinionRequiredIDs"] = ["%d/%d" % (stats[(d, c, newest)], t) for t in (30, 90, 150)[: 1 + s // 4]]
                    if s == 9:
                        row["BossID"] = d * 10 + c
                    unit = 0 if c == 0 else 3 * ((s + c) % min(c + 1, 10))
                    row["Submissions"] = DRILL_SUBMISSIONS.get(sid) or SUBMISSIONS[(s + c) % 5](c, s, unit)
                    row["EbaseHP"] = R(st["baseHp"] * st["baseHpGrowth"] ** c * (1 + st["baseHpPerStage"] * s) * diff["hp"], 0)
                    row["TransporterComeCycle"] = st["transporterCycle"]
                    row["EnemyTransporterGobackSec"] = st["transporterGoBack"]
                    row["EnemyTransporterStatID"] = [stats[(d, c, 26)]]
                elif kind == 1:
                    fire.append({"ID": len(fire), "StageID": sid, "LifeCnt": 3 + d, "Accuracy": R(0.2 + 0.03 * c + 0.1 * d),
                                 "RewardGold2": int(round(gold * 0.5)), "RewardGold3": int(round(gold * 0.25))})
                else:
                    food.append({"ID": len(food), "StageID": sid, "MinionMaxCount": 6 + c // 2, "MinionWalkSpeed": 0.8,
                                 "MinionWithItemWalkSpeed": 0.5, "MinionHP": R(100 * 1.2 ** c * diff["hp"], 0),
                                 "ItemOnGroundLastTime": 6, "MinionPrfDie": "ded_inf", "AllyCarrierWalkSpeed": 0.6,
                                 "AllyCarrierHP": R(400 * 1.2 ** c, 0), "AllyCarrierStopTime": 2,
                                 "EnemyCarrierWalkSpeed": 0.6, "EnemyCarrierHP": R(400 * 1.2 ** c * diff["hp"], 0),
                                 "EnemyCarrierStopTime": 2, "CarrierMinDistance": 1.5})
                stages.append(row)
    return stages, chapters, fire, food


def DuelMaps(count):
    """Layouts of ships 2, 2, 3, 3, 4, 5 that never touch, from a fixed little generator."""
    seed = 12345
    maps = []

    def Next(n):
        nonlocal seed
        seed = (seed * 1103515245 + 12345) % 2147483648
        return (seed >> 8) % n

    while len(maps) < count:
        grid = [0] * 100
        ok = True
        for length in (5, 4, 3, 3, 2, 2):
            for _ in range(200):
                horizontal = Next(2) == 0
                r, c = Next(10 if horizontal else 11 - length), Next(11 - length if horizontal else 10)
                cells = [(r, c + i) if horizontal else (r + i, c) for i in range(length)]
                if all(grid[(y + dy) * 10 + x + dx] == 0 for y, x in cells for dy in (-1, 0, 1) for dx in (-1, 0, 1)
                       if 0 <= y + dy < 10 and 0 <= x + dx < 10):
                    for y, x in cells:
                        grid[y * 10 + x] = length
                    break
            else:
                ok = False
        if ok:
            maps.append({"ID": len(maps), "FightMap": grid})
    return maps


def AllyStats(p, items):
    a = p["ally"]
    att, hp = [], []
    for u, base in enumerate(p["allies"]):
        bhp, main, sub, knock, stun, debuff, offset = base
        for lv in range(1, a["levels"] + 1):
            # Items climb with the level alone; only the infantry's specialists, with whom the drill
            # teaches mixing, start one item level up. A later unit costs more gold, not a rarer
            # item.
            tier = min(6, 1 + (lv - 1) // a["tierEvery"] + (1 if u in a["mixFirst"] else 0))
            last = lv == a["levels"]
            gold = 0 if last else int(round(a["goldBase"] * a["goldGrowth"] ** (lv - 1) * (1 + offset * 0.5)))
            food, tool = items.Of(0, tier), items.Of(2, tier)
            # A unit's first step asks for the item the first stage drops, one stage later for
            # each later unit, and every step for the next item of its kind: the stages drop
            # their kind's items by turns, so a unit in training uses up what the wins bring
            # instead of waiting on one item while the others pile up. One item a level.
            pick = u + lv - 2
            att.append({"ID": len(att), "AllyMinionID": u, "Lv": lv, "MainProjDamage": int(round(main * a["attGrowth"] ** (lv - 1))),
                        "SubProjDamage": int(round(sub * a["attGrowth"] ** (lv - 1))), "KnockbackAmount": knock,
                        "StunTime": stun, "DebuffDamage": R(debuff * a["attGrowth"] ** (lv - 1), 1),
                        "UpgradeItemID": tool[pick % len(tool)], "UpgradeItemCount": 1, "UpgradeGold": gold})
            hp.append({"ID": len(hp), "AllyMinionID": u, "Lv": lv, "HP": R(bhp * a["hpGrowth"] ** (lv - 1), 0), "Defence": 0,
                       "UpgradeItemID": food[pick % len(food)], "UpgradeItemCount": 1, "UpgradeGold": gold})
    return att, hp


def SkillStats(p, items):
    k = p["skill"]
    attack, train = [], []
    for sid, base in enumerate(p["skills"]):
        atk, acc, knock, stun, debuff, defence, mana, cool = base
        for lv in range(1, k["levels"] + 1):
            tier = min(3, 1 + (lv - 1) // 4)
            gold = 0 if lv == 1 else int(round(k["goldBase"] * k["goldGrowth"] ** (lv - 2)))
            tools, foods, secrets = items.Of(3, tier), items.Of(1, tier), items.Of(4, tier)
            attack.append({"ID": len(attack), "Lv": lv, "SkillID": sid, "Gold": gold, "Item1ID": tools[(sid + lv) % len(tools)],
                           "Item2ID": secrets[(sid + lv) % len(secrets)], "Attack": R(atk * 1.12 ** (lv - 1), 1),
                           "Accuracy": R(min(1.0, acc + 0.01 * (lv - 1))), "KnockbackAmount": R(knock * (1 + 0.05 * (lv - 1))),
                           "StunTime": R(stun * (1 + 0.05 * (lv - 1))), "DebuffDamage": R(debuff * 1.1 ** (lv - 1), 1),
                           "Defence": R(min(0.9, defence + 0.03 * (lv - 1))) if defence else 0})
            train.append({"ID": len(train), "Lv": lv, "SkillID": sid, "Gold": gold, "Item1ID": foods[(sid + lv) % len(foods)],
                          "Item2ID": secrets[(sid + lv + 1) % len(secrets)], "Mana": max(1, int(round(mana * (1 - 0.04 * (lv - 1))))),
                          "CoolTime": R(cool * (1 - k["coolCut"] * (lv - 1)))})
    return attack, train


def CommanderSkills(p):
    """The skill rows keep no cool time of their own: a training level carries the whole of it, so
    the forge shows the seconds the skill will really wait."""
    rows = []
    for row in tablefile.Read("UnitCommanderSkill"):
        row = dict(row)
        row["DefaultCoolTime"] = 0
        rows.append(row)
    return rows


def TacticStats(p):
    rows = []
    for t, levels, first, step, gold2, growth in p["tactics"]:
        for lv in range(1, levels + 1):
            gold = 0 if lv == 1 else int(round(gold2 * growth ** (lv - 2)))
            rows.append({"ID": len(rows), "Lv": lv, "TacticsID": t, "StatValue": R(first + step * (lv - 1)),
                         "Gold": gold, "Medal": 0 if lv == 1 else 1})
    return rows


def BossStats(p):
    b = p["boss"]
    rows = []
    for d, diff in enumerate(p["difficulty"]):
        for boss in range(10):
            rows.append({"ID": len(rows), "BossID": boss, "Difficulty": d, "WalkSpeed": b["walkSpeed"],
                         "Hp": R(b["hp"] * b["hpGrowth"] ** boss * diff["hp"], 0),
                         "DefaultDamage": R(b["damage"] * b["damageGrowth"] ** boss * diff["damage"], 1)})
    return rows


def ItemColumns(p, items, stages):
    sources = {}
    for s in stages:
        if s["StageType"] != 0:
            continue
        for entry in s["RewardItems"]:
            sources.setdefault(int(entry.split("/")[0]), []).append(str(s["ID"]))
    rows = []
    for row in items.info:
        row = dict(row)
        lv = items.level[row["ID"]]
        if row["Type"] <= 6:
            row["MixGold"] = p["items"]["mixGold"][lv - 1]
            row["Ruby"] = p["items"]["ruby"][lv - 1]
            row["SaleGold"] = p["items"]["saleGold"][lv - 1]
        row["RewardStageIDs"] = ",".join(sources.get(row["ID"], []))
        rows.append(row)
    return rows


def Unlocks(p, stages):
    """An ally's unlock price is a few wins' gold of the stage whose clear opens it, and the unit
    it asks for trained only as far as the player will have trained it by then."""
    battles = [s["RewardGold"] for s in stages if s["StageType"] == 0]
    rules = tablefile.Read("UnitAllyMinion_UnLocks")
    allies = tablefile.Read("UnitAllyMinion")
    opens = {a["ID"]: rules[a["UnLockID"]]["MedalCnt"] for a in allies if a["UnLockID"] >= 0}

    def HandedOver(hired, unit, clears):
        # Opening a unit puts it in its group's slot, so a unit whose group opened another one
        # earlier no longer fights and is no longer trained.
        group = allies[hired]["OriginID"]
        return any(a["OriginID"] == group and a["ID"] not in (hired, unit) and opens.get(a["ID"], clears) < clears
                   for a in allies)

    rows = []
    for row in rules:
        row = dict(row)
        unit = next(a["ID"] for a in allies if a["UnLockID"] == row["ID"])
        gold = battles[max(0, min(len(battles), row["MedalCnt"]) - 1)] * p["unlockWins"]
        row["GoldCnt"] = int(round(gold / 50.0)) * 50
        # A unit still in its slot is asked for a level for every three clears it has fought; one
        # that handed its slot over, a level for every two and a half chapters.
        hired = row["HiredAllyMinionID"]
        if HandedOver(hired, unit, row["MedalCnt"]):
            cap = 1 + row["MedalCnt"] // 25
        else:
            cap = 1 + (row["MedalCnt"] - opens.get(hired, 0)) // 3
        row["HiredAllyMinMinionLv"] = max(1, min(row["HiredAllyMinMinionLv"], cap))
        rows.append(row)
    return rows


def Build():
    p = Params()
    items = Items()
    enemy, index = EnemyStats(p)
    stages, chapters, fire, food = Stages(p, items, index)
    att, hp = AllyStats(p, items)
    attack, train = SkillStats(p, items)
    return {
        "StageStage": stages, "StageChapter": chapters, "FireFightInfo": fire, "FoodFightFoodFight": food,
        "FireFightStorage": DuelMaps(24), "UnitEnemyMinionStat": enemy, "UnitBossStat": BossStats(p),
        "UnitAllyMinionStat_ATT": att, "UnitAllyMinionStat_HP": hp,
        "UnitCommanderStat_Skill_Attack": attack, "UnitCommanderStat_Skill_Train": train,
        "UnitCommanderStat_Tactics": TacticStats(p), "ItemItemInfo": ItemColumns(p, items, stages),
        "UnitCommanderSkill": CommanderSkills(p), "UnitAllyMinion_UnLocks": Unlocks(p, stages),
    }


def main(argv):
    tables = Build()
    if "--check" in argv:
        stale = []
        for sheet, rows in tables.items():
            path = tablefile.Path(sheet)
            current = open(path, encoding="utf-8").read() if os.path.exists(path) else None
            if current != tablefile.Render(rows):
                stale.append(sheet)
        for sheet in stale:
            print("table %s differs from the generator's output (run tools/tablegen/generate.py)" % sheet)
        return 1 if stale else 0
    if "--lint" in argv:
        problems = Lint()
        for line in problems:
            print(line)
        return 1 if problems else 0
    for sheet, rows in tables.items():
        tablefile.Write(sheet, rows)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
