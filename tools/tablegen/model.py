#!/usr/bin/env python3
"""A rough model of the campaign's balance, read from the generated tables.

For every battle stage it weighs what the enemy sends in a second (waves, the fixed entries, the
base) against what a player can field in a second with the units and levels that the gold and
items won so far could buy. It is a reasoning aid, not a simulation: the campaign player's runs are
the judge, and the picture in docs/images shows both.

  model.py                      a table: stage, enemy pressure, expected ally power, their ratio
  model.py --svg FILE [--tries LOG ...]
                                the difficulty curve as SVG, with the tries per stage read from
                                campaign logs ("stage C-S: cleared, N tries, ...") when given
  model.py --png FILE [--tries LOG ...]
                                the same drawn to PNG through rsvg-convert (docs/images/difficulty.png)
"""

import math
import os
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import tablefile  # noqa: E402

T = {}
STEPS_A_BATTLE = 1.5  # level steps the campaign player could buy a battle, measured on its runs


def Table(sheet):
    if sheet not in T:
        T[sheet] = tablefile.Read(sheet)
    return T[sheet]


def Armour(row_id):
    return Table("UnitArmorType")[row_id]


def EnemyUnit(stat):
    """Effective hit points (against plain shots) and damage a second of one enemy stat row."""
    unit = Table("UnitEnemyMinion")[stat["EnemyMinionID"]]
    rate = Armour(unit["ArmorTypeID"])["DamageByNormalRate"] or 1
    hp = stat["Hp"] / rate
    dps = (stat["Damage"] + 0.5) * max(1, unit.get("AttCount", 1) or 1) / max(0.3, unit["AttCoolTime"])
    return hp, dps


def Pressure(stage):
    """Enemy strength that arrives in one second: sqrt(hp x dps) of the waves over their period,
    plus the fixed entries spread over the first three minutes."""
    stats = Table("UnitEnemyMinionStat")
    pool = []
    for e in stage["EnemyMinionDefaultIDs"]:
        sid, weight = (int(x) for x in e.split("/"))
        pool += [EnemyUnit(stats[sid])] * weight
    if not pool:
        return 0.0
    hp = sum(h for h, _ in pool) / len(pool)
    dps = sum(d for _, d in pool) / len(pool)
    flow = math.sqrt(hp * dps) / max(0.5, stage["EnemyDefaultTime"])
    for e in stage["EnemyMinionRequiredIDs"]:
        h, d = EnemyUnit(stats[int(e.split("/")[0])])
        flow += math.sqrt(h * d) / 180
    return flow


def AllyPower(unit, level):
    """What one second of food buys of this unit at this level: sqrt(hp x dps) over its price."""
    row = Table("UnitAllyMinion")[unit]
    att = [r for r in Table("UnitAllyMinionStat_ATT") if r["AllyMinionID"] == unit]
    hp = [r for r in Table("UnitAllyMinionStat_HP") if r["AllyMinionID"] == unit]
    lv = max(1, min(level, len(att))) - 1
    damage = att[lv]["MainProjDamage"] + 0.5 * att[lv]["SubProjDamage"] + att[lv]["DebuffDamage"]
    dps = damage * (1 + row["SplashDamageRate"]) / max(0.3, row["AttCoolTime"])
    food = Table("UnitCommander")[0]["FPIncrease"]
    return math.sqrt(hp[lv]["HP"] * max(dps, 1)) * food / max(1, row["FP"])


def Income():
    """Gold of a first clear of each battle stage, in campaign order (Normal, then Hard)."""
    return [s["RewardGold"] for s in Table("StageStage") if s["StageType"] == 0]


def LevelCost(unit, level):
    """Gold to bring both sides of a unit from 1 to level."""
    att = [r for r in Table("UnitAllyMinionStat_ATT") if r["AllyMinionID"] == unit]
    hp = [r for r in Table("UnitAllyMinionStat_HP") if r["AllyMinionID"] == unit]
    return sum(att[i]["UpgradeGold"] + hp[i]["UpgradeGold"] for i in range(1, min(level, len(att))))


def Expected():
    """Per battle stage: the best ally power the gold of the first clears so far (times the replay
    share) buys, spread over the units unlocked by then, and capped by the levels the drops allow,
    against the stage's pressure."""
    stages = [s for s in Table("StageStage") if s["StageType"] == 0]
    unlocks = Table("UnitAllyMinion_UnLocks")
    allies = Table("UnitAllyMinion")[:30]
    replays = 1.15  # a clear takes this many won battles' worth of gold, counting the replays
    gold, out = 0.0, []
    for n, s in enumerate(stages):
        open_units = [u for u in range(30) if allies[u]["UnLockID"] < 0 or unlocks[allies[u]["UnLockID"]]["MedalCnt"] <= n]
        spent_unlocks = sum(unlocks[allies[u]["UnLockID"]]["GoldCnt"] for u in open_units if allies[u]["UnLockID"] >= 0)
        budget = max(0.0, gold * replays - spent_unlocks) * 0.6  # the rest goes to tactics and skills
        # Five units deployed; the strongest of them decides how far a second of food goes. Healers
        # and anti-aircraft guns hold no line.
        shots = Table("UnitProjectile")
        fighters = [u for u in open_units if not shots[allies[u]["MainProjectileID"]]["HealTarget"]
                    and set(str(shots[allies[u]["MainProjectileID"]]["TargetTypeID"])) & set("12")]
        best = sorted(fighters, key=lambda u: -AllyPower(u, 1))[:5]
        level = 1
        while level < 30 and sum(LevelCost(u, level + 1) for u in best) <= budget:
            level += 1
        # Drops bind before gold does: the campaign runs raise about 1.5 level steps (health or
        # attack) a battle, shared by one unit in each open slot.
        slots = len({allies[u]["OriginID"] for u in open_units})
        level = min(level, 1 + int(STEPS_A_BATTLE * n * replays / (2 * max(1, slots))))
        power = max(AllyPower(u, level) for u in best)
        pressure = Pressure(s)
        out.append({"stage": "%s%d-%d" % ("H" if s["Difficulty"] else "N", s["Chapter"], s["StageNum"]),
                    "pressure": pressure, "level": level, "power": power,
                    "ratio": power / pressure if pressure else 0, "base": s["EbaseHP"]})
        gold += s["RewardGold"]
    return out


def Tries(paths):
    """Battles a campaign run needed for each stage, keyed by ("N" or "H", chapter, stage)."""
    tries = {}
    line = re.compile(r"stage (hard )?(\d+)-(\d+): (?:cleared|not cleared)(?:, stopped)?, (\d+) tries")
    for path in paths:
        for text in open(path, encoding="utf-8", errors="replace"):
            m = line.match(text)
            if m:
                key = ("H" if m.group(1) else "N", int(m.group(2)), int(m.group(3)))
                tries.setdefault(key, []).append(int(m.group(4)))
    return tries


def Svg(rows, tries):
    w, h, left, top, bottom = 1000, 460, 60, 20, 110
    plot_w, plot_h = w - left - 20, h - top - bottom
    n = len(rows)
    # Both strengths on one logarithmic scale: the allies' grows by a factor a level.
    values = [r[k] for r in rows for k in ("pressure", "power") if r[k] > 0]
    low, high = math.log(min(values) * 0.8), math.log(max(values) * 1.15)
    top_p = max(values) * 1.15
    x = lambda i: left + plot_w * i / max(1, n - 1)
    y = lambda v: top + plot_h * (1 - (math.log(max(v, 1e-9)) - low) / (high - low))
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" font-family="sans-serif" font-size="12">' % (w, h),
           '<rect width="100%" height="100%" fill="#fbf7ee"/>']
    for c in range(0, n, 10):
        out.append('<line x1="%.1f" y1="%d" x2="%.1f" y2="%d" stroke="#ddd"/>' % (x(c), top, x(c), top + plot_h))
        label = rows[c]["stage"].split("-")[0]
        out.append('<text x="%.1f" y="%d" text-anchor="middle" fill="#555">%s</text>' % (x(c) + plot_w / n * 5, top + plot_h + 16, label))
    out.append('<line x1="%d" y1="%d" x2="%d" y2="%d" stroke="#333"/>' % (left, top + plot_h, left + plot_w, top + plot_h))
    out.append('<line x1="%d" y1="%d" x2="%d" y2="%d" stroke="#333"/>' % (left, top, left, top + plot_h))
    for key, colour in (("pressure", "#b03a2e"), ("power", "#1f7a8c")):
        pts = " ".join("%.1f,%.1f" % (x(i), y(min(top_p, r[key]))) for i, r in enumerate(rows))
        out.append('<polyline points="%s" fill="none" stroke="%s" stroke-width="2"/>' % (pts, colour))
    if tries:
        most = max(max(v) for v in tries.values())
        bar = plot_w / n * 0.7
        for i, r in enumerate(rows):
            ch, st = (int(v) for v in r["stage"][1:].split("-"))
            key = (r["stage"][0], ch, st)
            if key in tries:
                t = max(tries[key])
                bh = plot_h * 0.35 * t / max(15, most)
                out.append('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="#e0a526" opacity="0.8"/>'
                           % (x(i) - bar / 2, top + plot_h - bh, bar, bh))
    legend = [("#b03a2e", "enemy strength arriving a second"), ("#1f7a8c", "ally strength a second of food buys, at the levels the gold and drops so far allow")]
    if tries:
        legend.append(("#e0a526", "battles the campaign player needed for the stage (most over the runs drawn; full height 15)"))
    out.append('<text x="%d" y="%d" text-anchor="middle" fill="#333">chapters: Normal 1 to 10, then Hard 1 to 10; strengths on a logarithmic scale</text>'
               % (left + plot_w / 2, top + plot_h + 36))
    for k, (colour, text) in enumerate(legend):
        out.append('<rect x="%d" y="%d" width="14" height="10" fill="%s"/>' % (left + 10, top + plot_h + 50 + 16 * k, colour))
        out.append('<text x="%d" y="%d" fill="#333">%s</text>' % (left + 30, top + plot_h + 59 + 16 * k, text))
    out.append("</svg>")
    return "\n".join(out) + "\n"


def main(argv):
    rows = Expected()
    logs = argv[argv.index("--tries") + 1:] if "--tries" in argv else []
    if "--svg" in argv:
        with open(argv[argv.index("--svg") + 1], "w", encoding="utf-8") as f:
            f.write(Svg(rows, Tries(logs)))
        return 0
    if "--png" in argv:
        with tempfile.NamedTemporaryFile("w", suffix=".svg", encoding="utf-8") as f:
            f.write(Svg(rows, Tries(logs)))
            f.flush()
            subprocess.run(["rsvg-convert", f.name, "-o", argv[argv.index("--png") + 1]], check=True)
        return 0
    for r in rows:
        print("%-7s pressure %7.1f  level %2d  power %7.1f  ratio %5.2f  base %7.0f"
              % (r["stage"], r["pressure"], r["level"], r["power"], r["ratio"], r["base"]))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
