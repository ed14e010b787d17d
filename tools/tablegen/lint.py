"""Row rules that can be read straight off the table files (the list is in docs/game-design.md)."""

import glob
import os

import tablefile

TEXTS = {"NameID": "LocalizationUnit", "Operation": "LocalizationOperation", "Submission": "LocalizationSubmission",
         "MissionTextID": "LocalizationDailyMisson"}


def Lint():
    t = {os.path.basename(p)[:-4]: tablefile.Read(os.path.basename(p)[:-4]) for p in glob.glob(os.path.join(tablefile.DATA, "*.txt"))}
    out = []

    def Bad(sheet, row, text):
        out.append("%s row %s: %s" % (sheet, row, text))

    # ID is the position
    for sheet, rows in t.items():
        for i, row in enumerate(rows):
            if "ID" in row and isinstance(row["ID"], int) and row["ID"] != i:
                Bad(sheet, i, "ID %s is not its position" % row["ID"])

    items = t["ItemItemInfo"]
    kinds = {r["ID"]: r["Type"] for r in items}
    level = {}
    for sheet in ("ItemMinFd", "ItemMinTo", "ItemComFd", "ItemComTo", "ItemComSk"):
        for r in t[sheet]:
            level.setdefault(r["Key"], r["Level"])
    byId = {r["ID"]: r for r in items}
    stats = t["UnitEnemyMinionStat"]

    for s in t["StageStage"]:
        sid = s["ID"]
        if len(s["RewardItems"]) != 4:
            Bad("StageStage", sid, "needs exactly 4 RewardItems")
        total = 0
        for e in s["RewardItems"]:
            item, pct = e.split("/")
            total += float(pct)
            if kinds.get(int(item), 99) > 6:
                Bad("StageStage", sid, "reward item %s is not of kind 0 to 6" % item)
        if abs(total - 100) > 1e-6:
            Bad("StageStage", sid, "RewardItems sum to %s" % total)
        if s["StageType"] == 0:
            funcs = [int(e.split("/")[0]) for e in s["Submissions"]]
            if len(funcs) != 3 or len(set(funcs)) != 3:
                Bad("StageStage", sid, "needs 3 sub-missions of different detectors")
            if {0, 1} <= set(funcs) or {4, 5} <= set(funcs) or {6, 7} <= set(funcs):
                Bad("StageStage", sid, "sub-missions that exclude each other")
            carriers = {stats[i]["EnemyMinionID"] for i in s["EnemyTransporterStatID"]}
            waves = {stats[int(e.split("/")[0])]["EnemyMinionID"] for e in s["EnemyMinionDefaultIDs"] + s["EnemyMinionRequiredIDs"]}
            if len(carriers) != 1 or carriers & waves:
                Bad("StageStage", sid, "transporters must be one unit that is in no wave")
            if 4 * s["TransporterComeCycle"] >= s["Timeout"]:
                Bad("StageStage", sid, "4 x TransporterComeCycle must stay below Timeout")
            if s["Operation"] != (s["Chapter"] - 1) * 10 + s["StageNum"] - 1:
                Bad("StageStage", sid, "Operation is not (chapter - 1) x 10 + stage index")
            if s["BossID"] >= len(t["UnitBossStat"]):
                Bad("StageStage", sid, "BossID out of range")
        if s["Operation"] >= len(t["LocalizationOperation"]):
            Bad("StageStage", sid, "Operation out of range")

    for c in t["StageChapter"]:
        if c["StarCnt"] > 30:
            Bad("StageChapter", c["ID"], "StarCnt above 30")
        if c["StageOrderOpenFireFight"] == c["StageOrderOpenFoodFight"]:
            Bad("StageChapter", c["ID"], "both bonuses open at the same battle")
    if len(t["LocalizationChapter"]) <= max(c["Chapter"] for c in t["StageChapter"]):
        Bad("LocalizationChapter", "-", "no name row for the last chapter")

    for m in t["FireFightStorage"]:
        cells = m["FightMap"]
        counts = {k: cells.count(k) for k in (2, 3, 4, 5)}
        if len(cells) != 100 or counts != {2: 4, 3: 6, 4: 4, 5: 5}:
            Bad("FireFightStorage", m["ID"], "layout must be 100 cells holding ships 2, 2, 3, 3, 4, 5")

    armour = [r["Type"] for r in t["UnitArmorType"]]
    if armour[:3] != ["없음", "경장갑", "중장갑"]:
        Bad("UnitArmorType", 0, "rows 0 to 2 must be 없음, 경장갑, 중장갑")
    for sheet, col in (("UnitDebuff", "DebuffType"), ("UnitExtraSkill", "ExtraSkillType")):
        for i, r in enumerate(t[sheet]):
            if r[col] != i:
                Bad(sheet, i, "must follow its enumeration")
    for i, r in enumerate(t["UnitTrajectory"]):
        if (r["Trajectory"] == 0) != (i == 0):
            Bad("UnitTrajectory", i, "row 0 alone is None")

    for u in t["UnitAllyMinion"]:
        if u["DebuffID"] > 4:
            Bad("UnitAllyMinion", u["ID"], "ally debuff above 4")
        if u["AllyMinionCount"] < 1:
            Bad("UnitAllyMinion", u["ID"], "AllyMinionCount below 1")
        for col, sheet in (("MainProjectileID", "UnitProjectile"), ("SubProjectileID", "UnitProjectile"),
                           ("MainTrajectoryID", "UnitTrajectory"), ("SubTrajectoryID", "UnitTrajectory"),
                           ("ArmorTypeID", "UnitArmorType"), ("ExtraSkillID1", "UnitExtraSkill"),
                           ("ExtraSkillID2", "UnitExtraSkill"), ("HandSignalID", "UnitHandSignal")):
            if not 0 <= u[col] < len(t[sheet]):
                Bad("UnitAllyMinion", u["ID"], "%s out of range" % col)
    for r in t["UnitAllyMinionStat_HP"]:
        if kinds[r["UpgradeItemID"]] not in (0, 5):
            Bad("UnitAllyMinionStat_HP", r["ID"], "HP item not of kind 0 or 5")
    for r in t["UnitAllyMinionStat_ATT"]:
        if kinds[r["UpgradeItemID"]] not in (2, 6):
            Bad("UnitAllyMinionStat_ATT", r["ID"], "attack item not of kind 2 or 6")

    for e in t["UnitEnemyMinion"]:
        traj = t["UnitTrajectory"][e["TrajectoryID"]]
        if traj["Trajectory"] == 4 and traj["Speed"] >= 0:
            Bad("UnitEnemyMinion", e["ID"], "an enemy's RandomPath needs a negative Speed")

    for ph in t["UnitBossPhase"]:
        if abs(sum(float(e.split("/")[1]) for e in ph["BossSkillIDs"]) - 100) > 1e-6:
            Bad("UnitBossPhase", ph["ID"], "percents do not total 100")
    for b in t["UnitBoss"]:
        trig = [t["UnitBossPhase"][i]["TriggerHP"] for i in b["SkillPhaseIDs"]]
        if not trig or any(a <= b2 for a, b2 in zip(trig, trig[1:])):
            Bad("UnitBoss", b["ID"], "TriggerHP must descend")

    cmd = t["UnitCommander"][0]
    if cmd["AngerMax"] % 3 or cmd["HPIncrease"] < 1 or cmd["RewardBoxCnt"] < 1:
        Bad("UnitCommander", 0, "AngerMax must divide by 3; HPIncrease and RewardBoxCnt at least 1")
    tac = t["UnitCommanderStat_Tactics"]
    for r in tac:
        want = (0, 0) if r["Lv"] == 1 else (r["Gold"], 1)
        if (r["Gold"], r["Medal"]) != want:
            Bad("UnitCommanderStat_Tactics", r["ID"], "level 1 is free and every other level costs 1 medal")
    if tac[40]["TacticsID"] != 1 or tac[40]["Lv"] != 1:
        Bad("UnitCommanderStat_Tactics", 40, "must be CommanderQuality level 1")
    for r in t["UnitCommanderStat_Skill_Attack"]:
        if kinds[r["Item1ID"]] != 3 or kinds[r["Item2ID"]] != 4:
            Bad("UnitCommanderStat_Skill_Attack", r["ID"], "items must be of kinds 3 and 4")
    for r in t["UnitCommanderStat_Skill_Train"]:
        if kinds[r["Item1ID"]] != 1 or kinds[r["Item2ID"]] != 4:
            Bad("UnitCommanderStat_Skill_Train", r["ID"], "items must be of kinds 1 and 4")
        if r["Mana"] < 1:
            Bad("UnitCommanderStat_Skill_Train", r["ID"], "Mana below 1")

    for r in items:
        if r["Type"] <= 6 and r["Key"] not in level:
            Bad("ItemItemInfo", r["ID"], "item of kind %d has no recipe row" % r["Type"])
        if r["Type"] <= 6 and level.get(r["Key"]) == 1 and not r["RewardStageIDs"] and r["Type"] < 5:
            Bad("ItemItemInfo", r["ID"], "level-1 item drops nowhere")

    for sheet, rows in t.items():
        if not sheet.startswith("Localization"):
            continue
        for r in rows:
            if (r["KR"] == "") != (r["EN"] == ""):
                Bad(sheet, r["ID"], "only one language is filled")

    gold = t["StoreGold"]
    if abs(sum(r["Rate"] for r in gold) - 100) > 1e-6:
        Bad("StoreGold", "-", "rates do not total 100")
    for r in t["StoreADCoin"]:
        if r["Price"] != r["SalePrice"]:
            Bad("StoreADCoin", r["ID"], "Price must equal SalePrice")
    if not t["SoundSceneBGM"]:
        Bad("SoundSceneBGM", "-", "must not be empty")
    return out
