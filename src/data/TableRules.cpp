/*
 * Checks the loaded design tables against the game's own rules, beyond what parsing can catch, and
 * returns one line of text per broken rule. CheckTableRules makes a Report around a list and hands
 * it to a series of functions, one per subject, which read the tables from GlobalState and add
 * messages to it. Nothing here throws on a bad row or stops at the first fault, so one run lists
 * the faults of all subjects together. The tables must be loaded beforehand; a check whose table
 * is absent is usually skipped, though some report the absence itself. Shared helpers split list
 * entries, test row numbers, walk the recipe tables and look up an item's kind and level.
 */
#include "data/TableRules.h"

#include "data/GlobalState.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <map>
#include <set>

namespace data {

namespace {

using G = GlobalState;

// Collects faults for the check functions. It holds a reference to the caller's list and owns
// nothing, so the list must outlive it. A row of -1 in a message marks a fault of the whole table
// rather than of one row.
struct Report {
    std::vector<std::string>& out;
    void Bad(const char* sheet, long long row, const std::string& text) {
        out.push_back(fmt::format("JsonData/{}.txt: row {}: {}", sheet, row, text));
    }
    // Tests that an id is a row number of the target table, which means from 0 to its size less
    // one. With 10 rows, 9 passes and 10 is reported. An absent target table makes the reference
    // bad too. It returns nothing, so callers that go on to index the target must test the range
    // again themselves.
    template <class Row>
    void Ref(const char* sheet, long long row, const char* column, long long id, const Table<Row>& target,
             const char* targetSheet, bool noneAllowed = false) {
        // This comes before the table test, so an optional reference of -1 passes even when the
        // target table is absent.
        if (noneAllowed && id == -1) return;
        if (!target || id < 0 || id >= static_cast<long long>(target->size()))
            Bad(sheet, row, fmt::format("{} {} is no row of {}", column, id, targetSheet));
    }
};

// "id/percent" entries of the stage and boss lists.
std::pair<int, double> Entry(const std::string& text) {
    // Without a slash, find gives npos and substr(0, npos) takes the whole text, so "12" becomes
    // {12, 0} while "12/35.5" becomes {12, 35.5}.
    auto slash = text.find('/');
    try {
        return {std::stoi(text.substr(0, slash)),
                slash == std::string::npos ? 0 : std::stod(text.substr(slash + 1))};
    } catch (const std::exception&) {
        // Text that does not start with a number, or a number too large, ends here on either side
        // of the slash. The id -1 is no row of any table, so the Ref call that follows in the
        // checks reports the entry.
        return {-1, 0};
    }
}

// Bounds of Speed for shots whose Speed is one over their flight time: 3 s down to 0.1 s.
constexpr float kSlowestShot = 1 / 3.0f, kFastestShot = 10;

// The names must match those EachRecipe passes to its visitor, since Items uses them as keys to
// find the levels gathered during that walk.
const char* const kRecipeSheets[] = {"ItemMinFd", "ItemMinTo", "ItemComFd", "ItemComTo", "ItemComSk"};

// Calls visit(sheet, key, level, ingredients) for every recipe row of the five recipe tables.
template <class Visit> void EachRecipe(Visit visit) {
    // A generic lambda, because the recipe tables have different row types that merely share the
    // names of their slot fields. Blank slots are passed on as they are, and the visitor has to
    // skip them.
    auto six = [&](const char* sheet, const auto& rows) {
        if (!rows) return;
        for (auto& r : *rows)
            visit(sheet, r,
                  std::vector<std::pair<std::string, int>>{{r.SlotID1, r.SlotCount1},
                                                           {r.SlotID2, r.SlotCount2},
                                                           {r.SlotID3, r.SlotCount3},
                                                           {r.SlotID4, r.SlotCount4},
                                                           {r.SlotID5, r.SlotCount5},
                                                           {r.SlotID6, r.SlotCount6}});
    };
    auto two = [&](const char* sheet, const auto& rows) {
        if (!rows) return;
        for (auto& r : *rows)
            visit(sheet, r,
                  std::vector<std::pair<std::string, int>>{{r.SlotID1, r.SlotCount1},
                                                           {r.SlotID2, r.SlotCount2}});
    };
    // The order of these calls is the order of the visits, and ItemLevel depends on it: for a key
    // found in two tables, the earlier table gives the level.
    six("ItemMinFd", G::itemMinFdDatas);
    six("ItemMinTo", G::itemMinToDatas);
    two("ItemComFd", G::itemComFdDatas);
    two("ItemComTo", G::itemComToDatas);
    two("ItemComSk", G::itemComSkDatas);
}

// Tells whether a row may be indexed, without reporting anything. The checks use it as a guard
// after Ref, or where a bad id is already reported elsewhere.
template <class Row> bool InRange(const Table<Row>& rows, long long id) {
    return rows && id >= 0 && id < static_cast<long long>(rows->size());
}

// The row with `id`, or null for an absent table or an id outside it.
template <class Row> const Row* RowIf(const Table<Row>& rows, long long id) {
    if (!rows || id < 0 || id >= static_cast<long long>(rows->size())) return nullptr;
    // The pointer refers to the table's own row, so it holds only as long as the table is neither
    // reloaded nor resized.
    return &(*rows)[static_cast<std::size_t>(id)];
}

// The kind of an item row, or -1 for an id outside the catalogue.
int ItemKind(long long item) {
    // An absent item table also gives -1, which matches no item kind the callers ask for, so their
    // checks then report the row.
    const auto* row = RowIf(G::itemItemInfoDatas, item);
    return row ? ToInt(row->Type) : -1;
}

// The level of an item: that of the first recipe row with its key, or 0 without one.
int ItemLevel(long long item) {
    const auto* row = RowIf(G::itemItemInfoDatas, item);
    if (!row) return 0;
    const std::string& key = row->Key;
    int level = 0;
    // The walk cannot be ended early, so a level still at 0 serves as the mark for "not found yet"
    // and later matches are ignored. Each call goes through all recipe rows.
    EachRecipe([&](const char*, const auto& r, const auto&) {
        if (!level && r.Key == key) level = r.Level;
    });
    return level;
}

// Each default-value table holds one row per member of its key enumeration, in member order.
template <class Row, class KeyOf>
void FollowsEnumeration(const char* sheet, const Table<Row>& rows, KeyOf key, Report& r) {
    // The row's position is compared, not its ID, so two swapped rows give two messages. The
    // caller's key function picks the enumeration field, as each table names it differently.
    if (!rows) return;
    for (size_t i = 0; i < rows->size(); ++i)
        if (ToInt(key((*rows)[i])) != static_cast<int>(i))
            r.Bad(sheet, static_cast<long long>(i), "rows must follow their enumeration's order");
}

template <class Row> void BothLanguages(const char* sheet, const Table<Row>& rows, Report& r) {
    // The requires test is settled at compile time. For a row type without both a KR and an EN
    // field the body vanishes, so the function can be called for every text table alike.
    if constexpr (requires(Row row) {
                      row.KR;
                      row.EN;
                  }) {
        // A row with both texts empty passes; the fault is one filled and the other not, because
        // the two emptiness tests then differ.
        if (!rows) return;
        for (auto& row : *rows)
            if (row.KR.empty() != row.EN.empty()) r.Bad(sheet, row.ID, "only one language is filled");
    }
}

// Checks the stage rows and the chapter rows. Rewards are judged by the item table, so without the
// stage or the item table the whole function ends, chapters included.
void Stages(Report& r) {
    if (!G::stageStageDatas || !G::itemItemInfoDatas) return;
    for (auto& s : *G::stageStageDatas) {
        double total = 0;
        if (s.RewardItems.size() != 4) r.Bad("StageStage", s.ID, "needs exactly 4 RewardItems");
        for (auto& e : s.RewardItems) {
            // An entry that cannot be read gives item -1 and percent 0. It is then reported as a
            // bad reference and usually upsets the total as well, so one typing error can give two
            // messages.
            auto [item, pct] = Entry(e);
            total += pct;
            r.Ref("StageStage", s.ID, "reward item", item, G::itemItemInfoDatas, "ItemItemInfo");
            if (item >= 0 && item < static_cast<int>(G::itemItemInfoDatas->size()) &&
                (*G::itemItemInfoDatas)[item].Type > data::TypeEnumData::CommonTool)
                r.Bad("StageStage", s.ID, fmt::format("reward item {} is not of kind 0 to 6", item));
        }
        // The percents are summed as doubles, and fractions such as 33.3 have no exact binary
        // form, so the total is compared within a small tolerance instead of for equality.
        if (std::abs(total - 100) > 1e-6)
            r.Bad("StageStage", s.ID, fmt::format("RewardItems sum to {}", total));
        // The last argument lets a stage have no boss: -1 is accepted here, while the other
        // references of a stage must name a real row.
        r.Ref("StageStage", s.ID, "BossID", s.BossID, G::unitBossStatDatas, "UnitBossStat", true);
        for (auto* list : {&s.EnemyMinionDefaultIDs, &s.EnemyMinionRequiredIDs})
            for (auto& e : *list)
                r.Ref("StageStage", s.ID, "enemy stat", Entry(e).first, G::unitEnemyMinionStatDatas,
                      "UnitEnemyMinionStat");
        for (int id : s.EnemyTransporterStatID)
            r.Ref("StageStage", s.ID, "EnemyTransporterStatID", id, G::unitEnemyMinionStatDatas,
                  "UnitEnemyMinionStat");
        // StageTypeEnumData{} is the enumerator of value 0, so stages of other types are exempt.
        // With a Timeout of 120, a cycle of 30 gives 120 and is reported, while 29 gives 116 and
        // passes.
        if (s.StageType == StageTypeEnumData{} && 4 * s.TransporterComeCycle >= s.Timeout)
            r.Bad("StageStage", s.ID, "4 x TransporterComeCycle must stay below Timeout");
        r.Ref("StageStage", s.ID, "Operation", s.Operation, G::localizationOperationDatas,
              "LocalizationOperation");
    }
    if (G::stageChapterDatas)
        for (auto& c : *G::stageChapterDatas) {
            // The chapter rows stand on their own and need just the localization table for their
            // names. A chapter number outside that table is reported by Ref, and the name test
            // then guards itself with InRange before indexing.
            if (c.StarCnt > 30) r.Bad("StageChapter", c.ID, "StarCnt above 30");
            if (c.StageOrderOpenFireFight == c.StageOrderOpenFoodFight)
                r.Bad("StageChapter", c.ID, "both bonuses open at the same battle");
            r.Ref("StageChapter", c.ID, "Chapter", c.Chapter, G::localizationChapterDatas,
                  "LocalizationChapter");
            // The map and the stage info read the chapter's name at the row of its number.
            if (InRange(G::localizationChapterDatas, c.Chapter) &&
                ((*G::localizationChapterDatas)[c.Chapter].KR.empty() ||
                 (*G::localizationChapterDatas)[c.Chapter].EN.empty()))
                r.Bad("StageChapter", c.ID,
                      fmt::format("chapter {} has no name in both languages", c.Chapter));
        }
}

void Combat(Report& r) {
    if (G::unitArmorTypeDatas) {
        static const char* names[] = {"없음", "경장갑", "중장갑"};
        // The first three rows must carry these names in this order. The size is tested first, so
        // a shorter table is reported for each missing row instead of being read past its end.
        for (int i = 0; i < 3; ++i)
            if (static_cast<int>(G::unitArmorTypeDatas->size()) <= i ||
                (*G::unitArmorTypeDatas)[i].Type != names[i])
                r.Bad("UnitArmorType", i, fmt::format("must be \"{}\"", names[i]));
    }
    if (G::unitTrajectoryDatas)
        for (auto& t : *G::unitTrajectoryDatas) {
            // The two sides must agree, so this catches both a row 0 that is not None and any
            // later row that is.
            if ((t.Trajectory == TrajectoryEnumData::None) != (t.ID == 0))
                r.Bad("UnitTrajectory", t.ID, "row 0 alone is None");
            // Straight and arc shots cover their whole path in 1 / Speed seconds; outside this band
            // a shot either lands before the muzzle flash or hangs in the air.
            using T = TrajectoryEnumData;
            // Speed is read as one over the flight time for these kinds alone. A Speed of 2 means
            // half a second and passes; 0.25 would mean 4 seconds and is reported. Other kinds are
            // not held to the band.
            bool timed = t.Trajectory == T::BulletStraight || t.Trajectory == T::Burst ||
                         t.Trajectory == T::ShellParabola || t.Trajectory == T::SpinningShellParabola;
            // Written as a negated range so that a Speed that is not a number, for which every
            // comparison is false, is reported too.
            if (timed && !(t.Speed >= kSlowestShot && t.Speed <= kFastestShot))
                r.Bad("UnitTrajectory", t.ID,
                      fmt::format("Speed {} is no flight time of 0.1 to 3 s (Speed = 1 / seconds)", t.Speed));
        }
    if (G::unitAllyMinionsDatas)
        for (auto& u : *G::unitAllyMinionsDatas) {
            // Lightning is the last debuff an ally may carry. The limit follows the enumerator,
            // but the 4 in the message is fixed text and has to be changed along with it.
            if (u.DebuffID > ToInt(DebuffTypeEnumData::Lightning))
                r.Bad("UnitAllyMinion", u.ID, "ally debuff above 4");
            if (u.AllyMinionCount < 1) r.Bad("UnitAllyMinion", u.ID, "AllyMinionCount below 1");
            r.Ref("UnitAllyMinion", u.ID, "MainProjectileID", u.MainProjectileID, G::unitProjectileDatas,
                  "UnitProjectile");
            r.Ref("UnitAllyMinion", u.ID, "SubProjectileID", u.SubProjectileID, G::unitProjectileDatas,
                  "UnitProjectile");
            r.Ref("UnitAllyMinion", u.ID, "MainTrajectoryID", u.MainTrajectoryID, G::unitTrajectoryDatas,
                  "UnitTrajectory");
            r.Ref("UnitAllyMinion", u.ID, "SubTrajectoryID", u.SubTrajectoryID, G::unitTrajectoryDatas,
                  "UnitTrajectory");
            r.Ref("UnitAllyMinion", u.ID, "ArmorTypeID", u.ArmorTypeID, G::unitArmorTypeDatas,
                  "UnitArmorType");
            r.Ref("UnitAllyMinion", u.ID, "ExtraSkillID1", u.ExtraSkillID1, G::unitExtraSkillDatas,
                  "UnitExtraSkill");
            r.Ref("UnitAllyMinion", u.ID, "ExtraSkillID2", u.ExtraSkillID2, G::unitExtraSkillDatas,
                  "UnitExtraSkill");
            r.Ref("UnitAllyMinion", u.ID, "HandSignalID", u.HandSignalID, G::unitHandSignalsDatas,
                  "UnitHandSignal");
            r.Ref("UnitAllyMinion", u.ID, "NameID", u.NameID, G::localizationUnitDatas, "LocalizationUnit");
        }
    if (G::unitEnemyMinionDatas)
        for (auto& e : *G::unitEnemyMinionDatas) {
            r.Ref("UnitEnemyMinion", e.ID, "TrajectoryID", e.TrajectoryID, G::unitTrajectoryDatas,
                  "UnitTrajectory");
            r.Ref("UnitEnemyMinion", e.ID, "ProjectileID", e.ProjectileID, G::unitProjectileDatas,
                  "UnitProjectile");
            r.Ref("UnitEnemyMinion", e.ID, "ArmorTypeID", e.ArmorTypeID, G::unitArmorTypeDatas,
                  "UnitArmorType");
        }
    if (G::unitBossPhaseDatas)
        for (auto& ph : *G::unitBossPhaseDatas) {
            // The total starts again for each phase, as the skill percents are shares within one
            // phase. An entry without a slash counts as 0 percent.
            double total = 0;
            for (auto& e : ph.BossSkillIDs) {
                auto [skill, pct] = Entry(e);
                total += pct;
                r.Ref("UnitBossPhase", ph.ID, "boss skill", skill, G::unitBossSkillDatas, "UnitBossSkill");
            }
            if (std::abs(total - 100) > 1e-6) r.Bad("UnitBossPhase", ph.ID, "percents do not total 100");
        }
    // The trigger values live in the phase table, so bosses are checked only when both tables are
    // present.
    if (G::unitBossDatas && G::unitBossPhaseDatas)
        for (auto& b : *G::unitBossDatas) {
            // Infinity lets the first phase pass with any finite TriggerHP. From then on each must
            // be strictly lower: 100, 60, 60 is reported at the third phase.
            float last = INFINITY;
            for (int id : b.SkillPhaseIDs) {
                r.Ref("UnitBoss", b.ID, "SkillPhaseIDs", id, G::unitBossPhaseDatas, "UnitBossPhase");
                // Ref has already reported the bad id. Skipping leaves the last value as it was,
                // so the phases on either side of the bad one are still compared with each other.
                if (id < 0 || id >= static_cast<int>(G::unitBossPhaseDatas->size())) continue;
                float hp = (*G::unitBossPhaseDatas)[id].TriggerHP;
                if (hp >= last) r.Bad("UnitBoss", b.ID, "TriggerHP must descend");
                last = hp;
            }
        }
}

void Commander(Report& r) {
    if (G::unitCommanderDatas && !G::unitCommanderDatas->empty()) {
        auto& c = G::unitCommanderDatas->front();
        // The remainder must be exactly 0: an AngerMax of 300 passes and 100, which leaves 1, is
        // reported. Commander values are read from the first row alone.
        if (std::fmod(c.AngerMax, 3.0f) != 0) r.Bad("UnitCommander", 0, "AngerMax must divide by 3");
        if (c.HPIncrease < 1 || c.RewardBoxCnt < 1)
            r.Bad("UnitCommander", 0, "HPIncrease and RewardBoxCnt below 1");
    }
    if (auto& tac = G::unitCommanderStat_TacticsDatas) {
        for (auto& t : *tac) {
            // Level 1 must cost neither gold nor medals. Every other level must cost exactly one
            // medal, while its gold price is left open.
            bool free = t.Lv == 1;
            if ((free && (t.Gold != 0 || t.Medal != 0)) || (!free && t.Medal != 1))
                r.Bad("UnitCommanderStat_Tactics", t.ID,
                      "level 1 is free and every other level costs 1 medal");
            r.Ref("UnitCommanderStat_Tactics", t.ID, "TacticsID", t.TacticsID, G::unitCommanderTacticsDatas,
                  "UnitCommanderTactics");
        }
        // The order of these tests matters, since each one guards the next: row 40 must exist
        // before it is read, and its TacticsID must be a row of the tactics table before that
        // row's type is looked up.
        if (tac->size() <= 40 || (*tac)[40].Lv != 1 || !G::unitCommanderTacticsDatas ||
            (*tac)[40].TacticsID < 0 ||
            (*tac)[40].TacticsID >= static_cast<int>(G::unitCommanderTacticsDatas->size()) ||
            (*G::unitCommanderTacticsDatas)[(*tac)[40].TacticsID].TacticsType !=
                TacticsTypeEnumData::CommanderQuality)
            r.Bad("UnitCommanderStat_Tactics", 40, "must be CommanderQuality level 1");
    }
    // Whether an item row is of one of the kinds a recipe slot takes.
    auto of = [](int item, std::initializer_list<TypeEnumData> kinds) {
        // An id outside the catalogue has kind -1, which equals none of the listed kinds, so a
        // missing item is reported by the same message as one of the wrong kind.
        return std::any_of(kinds.begin(), kinds.end(),
                           [&](TypeEnumData k) { return ItemKind(item) == ToInt(k); });
    };
    using K = TypeEnumData;
    if (G::unitCommanderStat_Skill_AttackDatas)
        for (auto& s : *G::unitCommanderStat_Skill_AttackDatas)
            if (!of(s.Item1ID, {K::CommanderTool, K::CommanderFood}) || !of(s.Item2ID, {K::CommanderSkill}))
                r.Bad("UnitCommanderStat_Skill_Attack", s.ID,
                      "Item1ID must be of kind 3 or 1, Item2ID of kind 4");
    if (G::unitCommanderStat_Skill_TrainDatas)
        for (auto& s : *G::unitCommanderStat_Skill_TrainDatas) {
            // The first item may be of either of two kinds, but the second has a single choice.
            // The kinds are compared through the catalogue row, so changing an item's Type there
            // can break rows here.
            if (!of(s.Item1ID, {K::CommanderTool, K::CommanderFood}) || !of(s.Item2ID, {K::CommanderSkill}))
                r.Bad("UnitCommanderStat_Skill_Train", s.ID,
                      "Item1ID must be of kind 3 or 1, Item2ID of kind 4");
            if (s.Mana < 1) r.Bad("UnitCommanderStat_Skill_Train", s.ID, "Mana below 1");
        }
    if (G::unitAllyMinionStat_HPDatas)
        for (auto& s : *G::unitAllyMinionStat_HPDatas)
            if (!of(s.UpgradeItemID, {K::UnitFood, K::CommonFood}))
                r.Bad("UnitAllyMinionStat_HP", s.ID, "HP item not of kind 0 or 5");
    if (G::unitAllyMinionStat_ATTDatas)
        for (auto& s : *G::unitAllyMinionStat_ATTDatas)
            if (!of(s.UpgradeItemID, {K::UnitTool, K::CommonTool}))
                r.Bad("UnitAllyMinionStat_ATT", s.ID, "attack item not of kind 2 or 6");
}

void Economy(Report& r) {
    if (G::storeGoldDatas) {
        double total = 0;
        for (auto& g : *G::storeGoldDatas)
            total += g.Rate;
        // The rates are shares of one draw over the whole table, so the fault belongs to no single
        // row and is reported with row -1.
        if (std::abs(total - 100) > 1e-6) r.Bad("StoreGold", -1, "rates do not total 100");
    }
    if (G::storeADCoinDatas)
        for (auto& a : *G::storeADCoinDatas)
            if (static_cast<float>(a.Price) != a.SalePrice)
                r.Bad("StoreADCoin", a.ID, "Price must equal SalePrice");
    // Unlike the other tables in this function, an absent table is itself a fault here.
    if (!G::SoundSceneBGMDatas || G::SoundSceneBGMDatas->empty())
        r.Bad("SoundSceneBGM", -1, "must not be empty");
    if (G::rewardsDailyData)
        for (auto& d : *G::rewardsDailyData)
            r.Ref("RewardsDaily", d.ID, "MissionTextID", d.MissionTextID, G::localizationDailyMissonDatas,
                  "LocalizationDailyMisson");
}

// Sub-missions, carriers and the briefing title of each battle.
void Battles(Report& r) {
    // Checks the battles against the sub-mission, enemy stat and chapter tables. A missing
    // sub-mission table is not skipped: each entry that refers to it is reported.
    if (!G::stageStageDatas) return;
    auto& missions = G::stageSubMissionDatas;
    if (missions) {
        static const FunctionEnumData deploy[] = {FunctionEnumData::CallAllyUnit1,
                                                  FunctionEnumData::CallAllyUnit2};
        // Rows 2 and 3 are matched with deploy[0] and deploy[1]. InRange comes first, so a table
        // with fewer than four rows is reported rather than read past its end.
        for (int i = 0; i < 2; ++i)
            if (!InRange(missions, 2 + i) || (*missions)[2 + i].Function != deploy[i])
                r.Bad("StageSubMission", 2 + i, "rows 2 and 3 must be the unit-deploy detectors");
    }
    auto& stats = G::unitEnemyMinionStatDatas;
    for (auto& s : *G::stageStageDatas) {
        if (s.StageType != StageTypeEnumData::Battle) continue;
        // Holds detector functions, not row numbers. Two sub-mission rows with the same function
        // collapse into one member, which is how the size test further down finds a repeated
        // detector.
        std::set<int> detectors;
        // The unit each deploy detector names: deploying it and winning without it cannot both hold.
        std::map<int, std::string> deployUnit;
        for (auto& e : s.Submissions) {
            int row = Entry(e).first;
            r.Ref("StageStage", s.ID, "sub-mission", row, missions, "StageSubMission");
            // The row was reported by Ref just above. As its detector is left out, the battle will
            // also fall short of three detectors.
            if (!InRange(missions, row)) continue;
            int function = ToInt((*missions)[row].Function);
            detectors.insert(function);
            auto slash = e.find('/');
            // Takes the text between the slash and the first '&'. In "2/5&10" the slash is at 1
            // and the '&' at 3, so the length is 3 - 1 - 1 = 1 and the unit is "5". Without an '&'
            // the length is huge and substr stops at the end of the text.
            if (slash != std::string::npos)
                deployUnit[function] = e.substr(slash + 1, e.find('&', slash) - slash - 1);
        }
        int deploy = ToInt(FunctionEnumData::CallAllyUnit1), without = ToInt(FunctionEnumData::CallAllyUnit2);
        // The units are compared as text, so the same unit has to be written the same way in both
        // entries. The two count tests come first so that the lookup, which adds an empty name for
        // a missing key, runs only when both detectors are present.
        if (detectors.count(deploy) && detectors.count(without) && deployUnit[deploy] == deployUnit[without])
            r.Bad("StageStage", s.ID, "asks to deploy the unit it forbids");
        if (s.Submissions.size() != 3 || detectors.size() != 3)
            r.Bad("StageStage", s.ID, "needs 3 sub-missions of different detectors");
        // The two time limits, the two airborne counts and the two carrier counts are pairs that
        // no battle can win both of.
        for (auto [a, b] : {std::pair{0, 1}, std::pair{4, 5}, std::pair{6, 7}})
            if (detectors.count(a) && detectors.count(b))
                r.Bad("StageStage", s.ID, "holds sub-missions that exclude each other");
        // Stat rows are turned into the unit they describe before comparing. Two stat rows of
        // different strength for the same unit thus count as one carrier, and a carrier is found
        // in a wave even under another stat row.
        std::set<int> carriers, waves;
        for (int id : s.EnemyTransporterStatID)
            if (InRange(stats, id)) carriers.insert((*stats)[id].EnemyMinionID);
        for (auto* list : {&s.EnemyMinionDefaultIDs, &s.EnemyMinionRequiredIDs})
            for (auto& e : *list)
                if (int id = Entry(e).first; InRange(stats, id)) waves.insert((*stats)[id].EnemyMinionID);
        // The size test must come first, as dereferencing begin() of an empty set is undefined. A
        // battle with no valid transporter fails on the size alone.
        bool inWave = carriers.size() == 1 && waves.count(*carriers.begin());
        if (carriers.size() != 1 || inWave)
            r.Bad("StageStage", s.ID, "transporters must be one unit that is in no wave");
        // Ties the text row to the battle's place: chapter 2, stage 3 must use (2 - 1) x 10 + 3 -
        // 1 = row 12. The formula leaves room for ten stages in a chapter.
        if (s.Operation != (s.Chapter - 1) * 10 + s.StageNum - 1)
            r.Bad("StageStage", s.ID, "Operation must be (chapter - 1) x 10 + stage position");
    }
    if (G::stageChapterDatas)
        for (auto& c : *G::stageChapterDatas)
            for (int order : {c.StageOrderOpenFireFight, c.StageOrderOpenFoodFight}) {
                // The battle must match in difficulty, chapter and stage number and also be of
                // type Battle; an order that lands on another type of stage is reported. Both
                // opening orders of each chapter are tested.
                bool battle = false;
                for (auto& s : *G::stageStageDatas)
                    battle |= s.Difficulty == c.Difficulty && s.Chapter == c.Chapter && s.StageNum == order &&
                              s.StageType == StageTypeEnumData::Battle;
                if (!battle)
                    r.Bad("StageChapter", c.ID, fmt::format("bonus opening order {} names no battle", order));
            }
}

// A duel layout: ten by ten cells, each empty or part of a ship, ships 2, 2, 3, 3, 4 and 5 long.
void DuelLayouts(Report& r) {
    if (!G::fireFightStorageDatas) return;
    for (auto& m : *G::fireFightStorageDatas) {
        // Counts the cells by their value, which is the length of the ship they belong to.
        std::map<int, int> cells;
        for (int v : m.FightMap)
            ++cells[v];
        // Empty cells are dropped so that the counts can be compared with the ships alone. Two
        // ships of length 2 give 4 cells and two of length 3 give 6, so the ships fill 4 + 6 + 4 +
        // 5 = 19 of the 100 cells. Any value outside 2 to 5 also breaks the equality.
        cells.erase(0);
        if (m.FightMap.size() != 100 || cells != std::map<int, int>{{2, 4}, {3, 6}, {4, 4}, {5, 5}})
            r.Bad("FireFightStorage", m.ID, "layout must be 100 cells holding ships 2, 2, 3, 3, 4, 5");
    }
}

// Checks row order and lanes for combat tables. The debuff and extra-skill rows must have an ID
// equal to their enumeration value, so that a number can serve as either.
void CombatOrder(Report& r) {
    if (G::unitDebuffDatas)
        for (auto& d : *G::unitDebuffDatas)
            if (ToInt(d.DebuffType) != d.ID) r.Bad("UnitDebuff", d.ID, "rows must follow their enumeration");
    if (G::unitExtraSkillDatas)
        for (auto& e : *G::unitExtraSkillDatas)
            if (ToInt(e.ExtraSkillType) != e.ID)
                r.Bad("UnitExtraSkill", e.ID, "rows must follow their enumeration");
    if (G::unitEnemyMinionDatas && G::unitTrajectoryDatas)
        for (auto& e : *G::unitEnemyMinionDatas)
            if (InRange(G::unitTrajectoryDatas, e.TrajectoryID)) {
                auto& t = (*G::unitTrajectoryDatas)[e.TrajectoryID];
                // Zero counts as a fault as well as a positive value. The bounds of TrajectoryID
                // are tested just above because this function does not report a bad reference;
                // Combat does.
                if (t.Trajectory == TrajectoryEnumData::RandomPath && t.Speed >= 0)
                    r.Bad("UnitEnemyMinion", e.ID, "an enemy's RandomPath trajectory needs a negative Speed");
            }
    // Units are laid out on their side's lanes; a lane with no row for that side has no place.
    if (!G::unitGenRowDatas) return;
    // Returns at the first row that fits both lane and side, and reports only when the search runs
    // out. A lane defined for the other side alone does not count.
    auto lane = [&](const char* sheet, int id, GenRowEnumData row, IFFTypeEnumData side) {
        for (auto& g : *G::unitGenRowDatas)
            if (g.GenRow == row && g.IFFType == side) return;
        r.Bad(sheet, id, fmt::format("lane {} has no UnitGenRow row for its side", ToInt(row)));
    };
    if (G::unitAllyMinionsDatas)
        for (auto& u : *G::unitAllyMinionsDatas)
            lane("UnitAllyMinion", u.ID, u.GenRow, IFFTypeEnumData::Ally);
    if (G::unitEnemyMinionDatas)
        for (auto& e : *G::unitEnemyMinionDatas)
            lane("UnitEnemyMinion", e.ID, e.GenRow, IFFTypeEnumData::Enemy);
}

// The anger-skill tactics: openers 11, 13 and 15 with the tactic they open on the next row.
void AngerTactics(Report& r) {
    auto& tactics = G::unitCommanderTacticsDatas;
    if (!tactics) return;
    using T = TacticsTypeEnumData;
    // The anger tactics and the skill level each gives.
    static const std::map<T, int> angerLevel = {{T::SwordAuraUnlock, 1},        {T::OneStrokeCut, 1},
                                                {T::MinigunUnlock, 2},          {T::BulletShower, 2},
                                                {T::PrecisionBarrageUnlock, 3}, {T::ResistanceIsFutile, 3}};
    // The tactics that open an anger skill, and how many level rows each has.
    static const std::map<T, int> levels = {
        {T::SwordAuraUnlock, 1}, {T::MinigunUnlock, 2}, {T::PrecisionBarrageUnlock, 2}};
    // A tactic is recognised by its type, not by its row number, so these rules move along with
    // the rows. Types found in neither map are left alone.
    for (auto& t : *tactics) {
        const T type = t.TacticsType;
        if (auto it = angerLevel.find(type); it != angerLevel.end() && t.AngerSkillLv != it->second)
            r.Bad("UnitCommanderTactics", t.ID, fmt::format("AngerSkillLv must be {}", it->second));
        // The opener points at the tactic it opens by row number. Inserting a row between the two
        // breaks the pair, even though both references still exist.
        if (levels.contains(type) && t.UnLockID != t.ID + 1)
            r.Bad("UnitCommanderTactics", t.ID, "an opening tactic's UnLockID must be the next row");
        if (auto it = levels.find(type); it != levels.end() && G::unitCommanderStat_TacticsDatas) {
            int count = 0;
            // Adds 1 for each level row that belongs to this tactic, since the comparison counts
            // as 0 or 1. Without the level table the count is skipped rather than taken as 0.
            for (auto& st : *G::unitCommanderStat_TacticsDatas)
                count += st.TacticsID == t.ID;
            if (count != it->second)
                r.Bad("UnitCommanderTactics", t.ID, fmt::format("must have {} level rows", it->second));
        }
    }
}

// Checks the skill names against the enumeration and the number of skill levels against the
// forge's labels.
void Skills(Report& r) {
    if (G::unitCommanderSkillDatas && G::localizationTypeDatas)
        for (auto& sk : *G::unitCommanderSkillDatas) {
            r.Ref("UnitCommanderSkill", sk.ID, "NameID", sk.NameID, G::localizationTypeDatas,
                  "LocalizationType");
            if (!InRange(G::localizationTypeDatas, sk.NameID)) continue;
            // A copy, because the blanks are erased from it before comparing and the table's own
            // text must stay as it is.
            std::string name = (*G::localizationTypeDatas)[sk.NameID].KR;
            std::erase(name, ' ');
            if (name != EnumKoreanName(sk.SkillType))
                r.Bad("UnitCommanderSkill", sk.ID,
                      fmt::format("KR name less blanks must be \"{}\"", EnumKoreanName(sk.SkillType)));
        }
    // The forge shows one chance label per attempt, so every skill must stop at the same level.
    auto maxLevels = [](const auto& rows) {
        // Finds the highest Lv of each skill. A skill met for the first time starts at 0, and an
        // absent table gives an empty map, so nothing is reported for it.
        std::map<int, int> top;
        if (rows)
            for (auto& row : *rows)
                top[row.SkillID] = std::max(top[row.SkillID], row.Lv);
        return top;
    };
    auto check = [&](const char* sheet, const std::map<int, int>& top) {
        for (auto [skill, level] : top)
            if (level != kForgeChanceLabels + 1)
                r.Bad(sheet, skill,
                      fmt::format("skill {} tops out at level {}, not {}", skill, level,
                                  kForgeChanceLabels + 1));
    };
    check("UnitCommanderStat_Skill_Attack", maxLevels(G::unitCommanderStat_Skill_AttackDatas));
    check("UnitCommanderStat_Skill_Train", maxLevels(G::unitCommanderStat_Skill_TrainDatas));
}

// Checks the catalogue against the recipes, the gifts, the reward items and the holding limits.
// The keys and the recipe levels are gathered first, as the later steps look them up.
void Items(Report& r) {
    auto& items = G::itemItemInfoDatas;
    if (!items) return;
    // Which recipe tables each kind of item needs a row in (the mixing screens look it up there).
    using K = TypeEnumData;
    static const std::map<K, std::vector<const char*>> recipeHome = {
        {K::UnitFood, {"ItemMinFd"}},
        {K::CommanderFood, {"ItemComFd"}},
        {K::UnitTool, {"ItemMinTo"}},
        {K::CommanderTool, {"ItemComTo"}},
        {K::CommanderSkill, {"ItemComSk"}},
        {K::CommonFood, {"ItemMinFd", "ItemComFd"}},
        {K::CommonTool, {"ItemMinTo", "ItemComTo"}}};
    // The sheet is part of the key because a common item has a recipe row in two tables. When a
    // key is repeated within one table, emplace keeps the first row's level.
    std::map<std::pair<std::string, std::string>, int> recipeLevel; // (sheet, key) -> level
    std::set<std::string> keys;
    for (auto& i : *items)
        keys.insert(i.Key);
    std::map<std::string, std::set<int>> sheetLevels;
    EachRecipe([&](const char* sheet, const auto& row, const auto& slots) {
        recipeLevel.emplace(std::pair{std::string(sheet), row.Key}, row.Level);
        sheetLevels[sheet].insert(row.Level);
        // The fifth letter tells the two families apart: 'M' in the ItemMin sheets and 'C' in the
        // ItemCom ones. Renaming a sheet has to keep this difference.
        bool unit = sheet[4] == 'M';
        // Gives the number of ingredients by family and level. Level 1 needs none in either
        // family. A level 3 recipe needs 4 in an ItemMin sheet but 2 in an ItemCom one, and level
        // 5 in ItemMin needs all 6 slots.
        int want = row.Level <= 1 ? 0 : !unit ? 2 : row.Level == 2 ? 2 : row.Level <= 4 ? 4 : 6;
        // A set, so an ingredient entered in two slots counts once and the recipe falls short of
        // the wanted number.
        std::set<std::string> different;
        for (auto& [key, count] : slots) {
            // An empty key is an unused slot, and its count is not looked at.
            if (key.empty()) continue;
            different.insert(key);
            if (count < 1)
                r.Bad(sheet, row.ID, fmt::format("ingredient \"{}\" needs a count of 1 or more", key));
            if (!keys.count(key)) r.Bad(sheet, row.ID, fmt::format("ingredient \"{}\" is no item", key));
        }
        if (static_cast<int>(different.size()) != want)
            r.Bad(sheet, row.ID,
                  fmt::format("a level-{} recipe needs {} different ingredients", row.Level, want));
    });
    for (auto* sheet : kRecipeSheets) {
        int top = sheet[4] == 'M' ? 6 : 3;
        std::set<int> want;
        for (int l = 1; l <= top; ++l)
            want.insert(l);
        // Both a missing level and an extra one make the sets differ. A table that is absent or
        // empty has an empty set here and is reported too.
        if (sheetLevels[sheet] != want) r.Bad(sheet, -1, fmt::format("must hold levels 1 to {}", top));
    }
    for (auto& i : *items) {
        auto home = recipeHome.find(i.Type);
        // Gifts and supplies have no entry in recipeHome, so none of the recipe or drop rules
        // below apply to them.
        if (home == recipeHome.end()) continue;
        for (auto* sheet : home->second) {
            // A common item is looked up in both of its tables and can be reported once for each.
            // Past this point the kind is at most CommonTool, so the comparison with CommonFood
            // picks out the two common kinds.
            auto it = recipeLevel.find({sheet, i.Key});
            if (it == recipeLevel.end())
                r.Bad("ItemItemInfo", i.ID,
                      fmt::format("item of kind {} has no recipe row in {}", ToInt(i.Type), sheet));
            else if (i.Type >= K::CommonFood && it->second != 1)
                r.Bad("ItemItemInfo", i.ID, "a common item must be of level 1");
        }
        // Covers the kinds up to CommanderSkill, which leaves out the two common kinds. An item
        // above level 1 may have no stage, since its recipe has ingredients it can be made from.
        if (i.Type <= K::CommanderSkill && ItemLevel(i.ID) == 1 && i.RewardStageIDs.empty())
            r.Bad("ItemItemInfo", i.ID, "level-1 item drops nowhere");
    }
    // Keys the game looks items up by.
    auto byKey = [&](const char* key) -> const ItemItemInfoData* {
        for (auto& i : *items)
            if (i.Key == key) return &i;
        return nullptr;
    };
    for (const char* key : {"달콤푸딩", "참치맛고양이밥"}) {
        auto* gift = byKey(key);
        if (!gift || gift->Type != TypeEnumData::CommanderGift) {
            r.Bad("ItemItemInfo", -1, fmt::format("needs the gift \"{}\" of kind 7", key));
            continue;
        }
        // One source in any of the three tables is enough. An absent table simply offers none.
        bool source = false;
        if (G::storeADCoinDatas)
            for (auto& a : *G::storeADCoinDatas)
                source |= a.ItemID == gift->ID;
        if (G::rewardsAttendanceData)
            for (auto& a : *G::rewardsAttendanceData)
                source |= a.RewardItem == gift->ID;
        if (G::rewardsDailyData)
            for (auto& d : *G::rewardsDailyData)
                source |= d.RewardItem == gift->ID;
        if (!source) r.Bad("ItemItemInfo", gift->ID, "a gift needs a source in the shop or the rewards");
    }
    for (const char* key : {"물", "희귀광석"})
        if (!byKey(key)) r.Bad("ItemItemInfo", -1, fmt::format("needs the item \"{}\"", key));
    if (auto& rewards = G::rewardsDefaultValueData) {
        std::set<int> currency;
        for (auto key :
             {RewardDefaultKeyEnumData::RubyItemID, RewardDefaultKeyEnumData::AdCoinItemID,
              RewardDefaultKeyEnumData::SmallGoldItemID, RewardDefaultKeyEnumData::LargeGoldItemID}) {
            // Stays -1 when the key has no row, and ItemKind(-1) is -1, so a missing key is
            // reported as an item of the wrong kind.
            int id = -1;
            for (auto& d : *rewards)
                if (d.RewardDefaultKey == key) id = static_cast<int>(d.Value);
            if (ItemKind(id) != ToInt(TypeEnumData::CommonSupplies))
                r.Bad("RewardsDefaultValue", ToInt(key), fmt::format("item {} is not of kind 8", id));
            currency.insert(id);
        }
        // Two keys that share an item leave fewer than four members in the set, even if each item
        // is of the right kind.
        if (currency.size() != 4) r.Bad("RewardsDefaultValue", -1, "needs four different kind-8 items");
    }
    if (auto& caps = G::itemDefaultValue) {
        // The -1 for a missing key fails the comparisons with 99 and 95, so absence is reported
        // without a test of its own. It is written as a float because both returns of the lambda
        // must have the same type.
        auto value = [&](ItemDefaultKeyEnumData key) {
            for (auto& d : *caps)
                if (d.ItemDefaultKey == key) return d.Value;
            return -1.0f;
        };
        if (value(ItemDefaultKeyEnumData::MaxHoldingQty) != 99)
            r.Bad("ItemDefaultValue", 0, "MaxHoldingQty must be 99");
        if (value(ItemDefaultKeyEnumData::WarningHoldingQty) != 95)
            r.Bad("ItemDefaultValue", 2, "WarningHoldingQty must be 95");
        // Equal values pass: with a warning at 95, a cap of 95 is accepted and 94 is reported.
        if (value(ItemDefaultKeyEnumData::SupplyBoxSlotMax) <
            value(ItemDefaultKeyEnumData::WarningHoldingQty))
            r.Bad("ItemDefaultValue", 1, "the supply-box cap must not be below the holding warning");
    }
}

void Shop(Report& r) {
    if (G::storeCurrencyDatas)
        for (auto& c : *G::storeCurrencyDatas)
            if (c.Type == "AdCoin" && c.MaxMoney.ToInt64ViaDouble() != 999)
                r.Bad("StoreCurrency", c.ID, "the ad-coin cap must be 999");
    if (auto& ruby = G::storeRubyDatas) {
        int bars = 0;
        for (auto& s : *ruby) {
            // The medal pack is known by its row number and the bar by its type, as there must be
            // a medal in row 1 but the bar may stand in any other row. Rows that are neither must
            // be of type Minion or Commander.
            bool medal = s.ID == 1, bar = s.ShopType == ShopTypeEnumData::InfinityBar;
            bars += bar;
            if (medal && s.ShopType != ShopTypeEnumData::Medal)
                r.Bad("StoreRuby", 1, "row 1 must be the medal pack");
            if ((medal || bar) && s.LockFileName.empty()) r.Bad("StoreRuby", s.ID, "needs a LockFileName");
            if (!medal && !bar && s.ShopType != ShopTypeEnumData::Minion &&
                s.ShopType != ShopTypeEnumData::Commander)
                r.Bad("StoreRuby", s.ID, "must be of ShopType 5 or 6");
        }
        // Judged after the loop, since none and two are both faults and neither belongs to a
        // single row.
        if (bars != 1) r.Bad("StoreRuby", -1, "exactly one row must have ShopType 1");
    }
    if (G::rewardsDailyData) {
        std::set<int> kinds;
        for (auto& d : *G::rewardsDailyData) {
            // insert reports through second whether the kind was new, so the first row with a kind
            // passes and each repeat is reported.
            if (!kinds.insert(ToInt(d.RewardDailyType)).second)
                r.Bad("RewardsDaily", d.ID, "a daily-mission kind may appear only once");
            double p = 0;
            try {
                // A mission without a parameter counts as 1 and passes. Text that is no number
                // throws and leaves p at 0, so it is reported together with zero and negative
                // values.
                p = d.Params.empty() ? 1 : std::stod(d.Params[0]);
            } catch (const std::exception&) {
            }
            if (d.Params.size() > 1 || p <= 0)
                r.Bad("RewardsDaily", d.ID, "takes at most one positive parameter");
        }
    }
}

// What the tutorial's first battle and the first visit to the upgrade screens rely on.
void TutorialStart(Report& r) {
    auto& units = G::unitAllyMinionsDatas;
    // Without a units table or a first row the pointer is null and the rule is skipped.
    if (const auto* first = RowIf(units, 0); first && first->UnLockID != -1)
        r.Bad("UnitAllyMinion", 0, "unit 0 must be unlocked (UnLockID -1)");
    if (G::unitCommanderDatas && !G::unitCommanderDatas->empty()) {
        auto& slots = G::unitCommanderDatas->front().SkillSlots;
        // Slot 1 must exist and be empty, and slot 2 must exist as well, hence the size of 3. The
        // message is the same for a list that is too short.
        if (slots.size() < 3 || slots[1] != -1)
            r.Bad("UnitCommander", 0, "skill slot 1 must be free for the precision shot");
        // Tested again because the report above does not leave the function, and slots[2] may be
        // missing.
        if (slots.size() >= 3) {
            // An empty slot, -1, gives a null row just like a bad id, so both are reported as a
            // slot without a skill.
            const auto* skill = RowIf(G::unitCommanderSkillDatas, slots[2]);
            if (!skill)
                r.Bad("UnitCommander", 0, "skill slot 2 must hold a skill");
            else if (auto type = skill->SkillType; type == SkillTypeEnumData::UnitHalt ||
                                                   type == SkillTypeEnumData::GritEndure ||
                                                   type == SkillTypeEnumData::None)
                r.Bad("UnitCommander", 0, "skill slot 2 must hold a skill that is not held down");
        }
    }
    // Carried down to the gold sum below. It stays 0 when unit 3 has no unlock row, which is
    // reported separately.
    int unlockGold = 0;
    const auto* fourth = RowIf(units, 3);
    // The lookup goes from the unit to its unlock row and gives null if either is missing. An
    // absent units table is passed over, while a unit without an unlock row is a fault.
    if (const auto* u = fourth ? RowIf(G::unitAllyMinion_UnLocksDatas, fourth->UnLockID) : nullptr) {
        unlockGold = u->GoldCnt;
        if (u->MedalCnt > 1 || u->HiredAllyMinMinionLv > 1)
            r.Bad("UnitAllyMinion_UnLocks", u->ID, "unit 3 must unlock after one win");
    } else if (units)
        r.Bad("UnitAllyMinion", 3, "unit 3 needs an unlock row");
    if (G::unitAllyMinionStat_ATTDatas)
        for (auto& a : *G::unitAllyMinionStat_ATTDatas)
            if (a.AllyMinionID == 4 && a.Lv == 2 && ItemLevel(a.UpgradeItemID) < 2)
                r.Bad("UnitAllyMinionStat_ATT", a.ID, "unit 4's next attack item must be of level 2 or more");
    const auto* firstStage = RowIf(G::stageStageDatas, 0);
    // The row after row 40, which Commander requires to be CommanderQuality level 1.
    const auto* tactic = RowIf(G::unitCommanderStat_TacticsDatas, 41);
    if (firstStage && tactic) {
        int gift = 0;
        if (G::rewardsTutorialData)
            for (auto& t : *G::rewardsTutorialData)
                if (t.TutorialRewardType == TutorialRewardTypeEnumData::Gold) gift += t.Value;
        // Suppose the unlock costs 300 and the tactic 200, so 500 is needed: a reward of 350 plus
        // a gift of 100 gives 450 and is reported. Several gold gifts add up, and other kinds of
        // gift are ignored.
        int need = unlockGold + tactic->Gold;
        if (firstStage->RewardGold + gift < need)
            r.Bad(
                "StageStage", 0,
                fmt::format("its gold and the gold gift must cover {} for unit 3 and tactics row 41", need));
    }
    // Values in this table are text. Versions are thus ordered letter by letter, where "1.10"
    // comes before "1.9", so a version part with two digits can change the outcome.
    if (auto& defaults = G::tutorialDefaultValueData)
        for (auto& d : *defaults) {
            if (d.TutorialDefaultKey == TutorialDefaultKeyEnumData::InitialAdCoins) {
                // Text that is no number leaves this at 0, which falls below the limit and is
                // reported.
                double coins = 0;
                try {
                    coins = std::stod(d.Value);
                } catch (const std::exception&) {
                }
                if (coins < 1) r.Bad("TutorialDefaultValue", 1, "InitialAdCoins must be at least 1");
            }
            // Compared as text, as the version check does.
            if (d.TutorialDefaultKey == TutorialDefaultKeyEnumData::NotAppliedUpToVersion &&
                !(d.Value < kAppVersion))
                r.Bad("TutorialDefaultValue", 2,
                      fmt::format("NotAppliedUpToVersion must sort before {}", kAppVersion));
        }
    if (auto& defaults = G::unitDefaultValueDatas)
        for (auto& d : *defaults)
            if (d.UnitDefaultKey == UnitDefaultKeyEnumData::AirborneMaxCalls && d.Value < 1)
                r.Bad("UnitDefaultValue", 7, "AirborneMaxCalls must be at least 1");
}

// Runs the order rule over the default-value tables. Each call passes a small function that picks
// the key field, because the field has a different name in each row type.
void Defaults(Report& r) {
    FollowsEnumeration(
        "ItemDefaultValue", G::itemDefaultValue, [](auto& d) { return d.ItemDefaultKey; }, r);
    FollowsEnumeration(
        "StageDefaultValue", G::stageDefaultValueDatas, [](auto& d) { return d.StageDefaultKey; }, r);
    FollowsEnumeration(
        "UnitDefaultValue", G::unitDefaultValueDatas, [](auto& d) { return d.UnitDefaultKey; }, r);
    FollowsEnumeration(
        "RewardsDefaultValue", G::rewardsDefaultValueData, [](auto& d) { return d.RewardDefaultKey; }, r);
    FollowsEnumeration(
        "StoreDefaultValue", G::storeDefaultValueData, [](auto& d) { return d.StoreDefaultKey; }, r);
    FollowsEnumeration(
        "SoundDefaultValue", G::SoundDefaultValueDatas, [](auto& d) { return d.SoundDefaultKey; }, r);
    FollowsEnumeration(
        "TutorialDefaultValue", G::tutorialDefaultValueData, [](auto& d) { return d.TutorialDefaultKey; }, r);
    FollowsEnumeration(
        "FireFightDefaultValue", G::fireFightDefaultValueDatas, [](auto& d) { return d.FireFightDefaultKey; },
        r);
}

} // namespace

// Runs the checks and returns their messages in the order of the calls; an empty list means no
// rule was broken. The checks share nothing but the list, so one that finds faults does not affect
// the next. A new check function has no effect until it is called here.
std::vector<std::string> CheckTableRules() {
    std::vector<std::string> out;
    Report r{out};
    Stages(r);
    Combat(r);
    Commander(r);
    Economy(r);
    Battles(r);
    DuelLayouts(r);
    CombatOrder(r);
    AngerTactics(r);
    Skills(r);
    Items(r);
    Shop(r);
    TutorialStart(r);
    Defaults(r);
// KV_TABLES applies this macro to each table it lists. #sheet turns the sheet's name into the text
// used in the messages, and the row type is left to be deduced from the table, so a table added to
// that list is checked without a change here.
#define KV_TEXT_TABLE(sheet, list, Row) BothLanguages(#sheet, G::list, r);
    KV_TABLES(KV_TEXT_TABLE)
#undef KV_TEXT_TABLE
    return out;
}

} // namespace data
