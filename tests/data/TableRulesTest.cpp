// The table rules: the shipped tables pass, and each small change below breaks one rule that the
// check must name.
#include "data/GlobalDataImporter.h"
#include "data/GlobalState.h"
#include "data/TableRules.h"
#include "engine/assets/Assets.h"

#include <algorithm>
#include <fmt/format.h>
#include <functional>
#include <gtest/gtest.h>

using namespace data;
using G = GlobalState;

namespace {

// Every table as loaded, to put back before each case.
struct Snapshot {
// The member initialiser copies the global list when a Snapshot is constructed, so the object
// holds whatever the tables contain at that moment.
#define KV_SNAP_FIELD(sheet, list, Row) Table<Row> list = G::list;
    KV_TABLES(KV_SNAP_FIELD)
#undef KV_SNAP_FIELD
    void Restore() const {
// Inside the member function the bare name is the snapshot's own field and G:: is the global. The
// fields are copied, not moved, so one snapshot serves any number of restores.
#define KV_SNAP_RESTORE(sheet, list, Row) G::list = list;
        KV_TABLES(KV_SNAP_RESTORE)
#undef KV_SNAP_RESTORE
    }
};

// Makes one searchable text of the messages, which is also printed whole when a check fails. No
// messages give an empty string.
std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (auto& l : lines)
        all += l + "\n";
    return all;
}

// Returns a reference into the live table, so a case can break the row in place; it ends with any
// change that moves the table's rows. A missing row throws, so a change in the shipped data shows
// as a clear failure instead of a write past the end. The table itself must be loaded.
template <class Row, class Pred> Row& First(Table<Row>& rows, Pred pred) {
    auto it = std::find_if(rows->begin(), rows->end(), pred);
    if (it == rows->end()) throw std::runtime_error("the fixture row is missing");
    return *it;
}

ItemItemInfoData& Item(const char* key) {
    return First(G::itemItemInfoDatas, [&](auto& i) { return i.Key == key; });
}

} // namespace

// The unchanged tables must import and pass first. Without that, a message found later could come
// from the shipped data and not from the case's own change, so these checks are ASSERTs.
TEST(TableRules, ShippedTablesPassAndEachBrokenRowIsNamed) {
    engine::Assets::SetRoot(KV_TEST_ASSETS);
    ASSERT_FALSE(ImportTables());
    ASSERT_EQ(Joined(CheckTableRules()), "");
    // Taken after the import and before the first change; it is the state that each case starts
    // from.
    const Snapshot shipped;

    struct Case {
        // A fragment of the expected message, not the whole of it. Row numbers in it count from 0,
        // like the indexes used in the changes, and "row -1" stands for a fault of the table as a
        // whole, such as an empty one.
        const char* rule;
        std::function<void()> breakIt;
    } cases[] = {
        // Stages and chapters
        {"needs exactly 4 RewardItems", [] { (*G::stageStageDatas)[0].RewardItems.pop_back(); }},
        {"RewardItems sum to 99",
         [] {
             // An entry reads "item/percent". Only the number after the slash drops by one, so
             // "12/40" becomes "12/39" and the row's total falls from 100 to 99.
             auto& e = (*G::stageStageDatas)[5].RewardItems[0];
             auto slash = e.find('/');
             e = fmt::format("{}/{}", e.substr(0, slash), std::stod(e.substr(slash + 1)) - 1);
         }},
        {"is not of kind 0 to 6",
         [] {
             // Puts in the ID of a kind 8 item and keeps the slash and percent, so the total stays
             // right and the item's kind is what is wrong.
             auto& e = (*G::stageStageDatas)[0].RewardItems[0];
             e = fmt::format("{}{}",
                             First(G::itemItemInfoDatas, [](auto& i) { return ToInt(i.Type) == 8; }).ID,
                             e.substr(e.find('/')));
         }},
        {"4 x TransporterComeCycle",
         [] {
             // Taken from the row's own Timeout, so four cycles fill the battle whatever length
             // the shipped row has: a Timeout of 120 gives 30.
             auto& s = (*G::stageStageDatas)[3];
             s.TransporterComeCycle = s.Timeout / 4;
         }},
        {"StarCnt above 30", [] { (*G::stageChapterDatas)[2].StarCnt = 31; }},
        {"both bonuses open at the same battle",
         [] {
             // The two values are made equal by copying one over the other, so the case does not
             // depend on the shipped numbers.
             auto& c = (*G::stageChapterDatas)[0];
             c.StageOrderOpenFoodFight = c.StageOrderOpenFireFight;
         }},
        {"has no name in both languages",
         [] { (*G::localizationChapterDatas)[(*G::stageChapterDatas)[4].Chapter].KR.clear(); }},
        // Battles
        {"sub-missions of different detectors",
         [] { (*G::stageStageDatas)[0].Submissions[2] = (*G::stageStageDatas)[0].Submissions[0]; }},
        {"exclude each other",
         [] {
             (*G::stageStageDatas)[0].Submissions = {"0/300", "1/200", "8/30"};
         }},
        {"asks to deploy the unit it forbids",
         [] {
             (*G::stageStageDatas)[0].Submissions = {"0/300", "2/0&3", "3/0"};
         }},
        {"rows 2 and 3 must be the unit-deploy detectors",
         [] { (*G::stageSubMissionDatas)[3].Function = FunctionEnumData::CommKill; }},
        {"one unit that is in no wave",
         [] {
             // The list keeps exactly one unit, which satisfies the first half of the rule. The
             // unit is one that the stage's waves already use, which breaks the second half.
             auto& s = (*G::stageStageDatas)[0];
             s.EnemyTransporterStatID = {std::stoi(s.EnemyMinionDefaultIDs[0])};
         }},
        {"Operation must be", [] { (*G::stageStageDatas)[1].Operation = 0; }},
        {"names no battle", [] { (*G::stageChapterDatas)[0].StageOrderOpenFoodFight = 11; }},
        {"ships 2, 2, 3, 3, 4, 5",
         [] {
             // Empties one cell of the ship marked 5 while the map keeps its size. The next case
             // does the opposite: the ships stay whole and the map grows by one cell. The find
             // result is used unchecked, so the shipped map must contain a 5.
             auto& cells = (*G::fireFightStorageDatas)[0].FightMap;
             *std::find(cells.begin(), cells.end(), 5) = 0;
         }},
        {"ships 2, 2, 3, 3, 4, 5", [] { (*G::fireFightStorageDatas)[1].FightMap.push_back(0); }},
        // Combat
        {"UnitArmorType.txt: row 1: must be \"경장갑\"", [] { (*G::unitArmorTypeDatas)[1].Type = "중장갑"; }},
        {"UnitTrajectory.txt: row 3: row 0 alone is None",
         [] { (*G::unitTrajectoryDatas)[3].Trajectory = TrajectoryEnumData::None; }},
        {"UnitTrajectory.txt: row 0: row 0 alone is None",
         [] { (*G::unitTrajectoryDatas)[0].Trajectory = TrajectoryEnumData::InPlace; }},
        {"is no flight time", [] { (*G::unitTrajectoryDatas)[4].Speed = 0.1f; }},
        {"is no flight time",
         [] {
             // The sign matters by kind of trajectory: a negative Speed is what RandomPath needs,
             // as a later case shows, but for Burst it is no flight time.
             First(G::unitTrajectoryDatas, [](auto& t) {
                 return t.Trajectory == TrajectoryEnumData::Burst;
             }).Speed = -3;
         }},
        {"ally debuff above 4", [] { (*G::unitAllyMinionsDatas)[12].DebuffID = 5; }},
        {"SubProjectileID",
         [] {
             (*G::unitAllyMinionsDatas)[0].SubProjectileID = static_cast<int>(G::unitProjectileDatas->size());
         }},
        {"AllyMinionCount below 1", [] { (*G::unitAllyMinionsDatas)[6].AllyMinionCount = 0; }},
        {"percents do not total 100", [] { (*G::unitBossPhaseDatas)[0].BossSkillIDs.pop_back(); }},
        {"TriggerHP must descend",
         [] {
             // The boss must have at least two phases, or there would be nothing to swap. The same
             // phases remain and only their order changes, so the descending TriggerHP is what
             // breaks.
             auto& ids =
                 First(G::unitBossDatas, [](auto& b) { return b.SkillPhaseIDs.size() > 1; }).SkillPhaseIDs;
             std::swap(ids[0], ids[1]);
         }},
        {"UnitDebuff.txt: row 1: rows must follow",
         [] { (*G::unitDebuffDatas)[1].DebuffType = DebuffTypeEnumData::Poison; }},
        {"UnitExtraSkill.txt: row 2: rows must follow",
         [] { (*G::unitExtraSkillDatas)[2].ExtraSkillType = ExtraSkillTypeEnumData::Stun; }},
        {"RandomPath trajectory needs a negative Speed",
         [] {
             // The row is reached through an enemy minion's TrajectoryID, so the changed
             // trajectory is one in use. Kind and Speed are set together, because the fault lies
             // in the pair.
             auto& t = (*G::unitTrajectoryDatas)[(*G::unitEnemyMinionDatas)[0].TrajectoryID];
             t.Trajectory = TrajectoryEnumData::RandomPath;
             t.Speed = 2;
         }},
        {"has no UnitGenRow row for its side",
         [] {
             // Moves the first enemy row to the other side. The number of rows stays the same, but
             // an enemy that relied on that row finds none for its side.
             First(G::unitGenRowDatas, [](auto& g) { return g.IFFType == IFFTypeEnumData::Enemy; }).IFFType =
                 IFFTypeEnumData::Ally;
         }},
        // The commander and tactics
        {"AngerMax must divide by 3", [] { G::unitCommanderDatas->front().AngerMax = 100; }},
        {"HPIncrease and RewardBoxCnt below 1", [] { G::unitCommanderDatas->front().RewardBoxCnt = 0; }},
        {"HPIncrease and RewardBoxCnt below 1", [] { G::unitCommanderDatas->front().HPIncrease = 0.5f; }},
        {"level 1 is free",
         [] { First(G::unitCommanderStat_TacticsDatas, [](auto& t) { return t.Lv == 1; }).Gold = 50; }},
        {"level 1 is free",
         [] { First(G::unitCommanderStat_TacticsDatas, [](auto& t) { return t.Lv == 3; }).Medal = 2; }},
        {"must be CommanderQuality level 1",
         [] {
             // Swaps two neighbouring rows and leaves their contents alone: the rule is about
             // which row stands at a fixed place, not about whether it exists.
             std::swap((*G::unitCommanderStat_TacticsDatas)[40], (*G::unitCommanderStat_TacticsDatas)[39]);
         }},
        {"AngerSkillLv must be 1", [] { (*G::unitCommanderTacticsDatas)[12].AngerSkillLv = 2; }},
        {"UnLockID must be the next row", [] { (*G::unitCommanderTacticsDatas)[13].UnLockID = 0; }},
        {"must have 1 level rows",
         [] {
             auto& stats = *G::unitCommanderStat_TacticsDatas;
             // A copy, not a reference: the push_back below may move the rows. Tactic 11 has a
             // single level, so this extra row with Lv 2 gives it one too many.
             auto row = *std::find_if(stats.begin(), stats.end(), [](auto& s) { return s.TacticsID == 11; });
             row.Lv = 2;
             row.Medal = 1;
             stats.push_back(row);
         }},
        // Skills
        {"KR name less blanks",
         [] { (*G::localizationTypeDatas)[(*G::unitCommanderSkillDatas)[0].NameID].KR = "라이온 권총"; }},
        {"tops out at level",
         [] {
             // max_element returns the first of several equal rows, so one skill loses its last
             // level while others at the same top level keep theirs. The skill's stated top level
             // then no longer matches its rows.
             auto& rows = *G::unitCommanderStat_Skill_TrainDatas;
             auto top =
                 std::max_element(rows.begin(), rows.end(), [](auto& a, auto& b) { return a.Lv < b.Lv; });
             rows.erase(top);
         }},
        {"Item1ID must be of kind 3 or 1",
         [] {
             (*G::unitCommanderStat_Skill_AttackDatas)[0].Item2ID =
                 (*G::unitCommanderStat_Skill_AttackDatas)[0].Item1ID;
         }},
        {"Item1ID must be of kind 3 or 1",
         [] {
             (*G::unitCommanderStat_Skill_TrainDatas)[2].Item1ID =
                 First(G::itemItemInfoDatas, [](auto& i) { return ToInt(i.Type) == 0; }).ID;
         }},
        {"Mana below 1", [] { (*G::unitCommanderStat_Skill_TrainDatas)[1].Mana = 0; }},
        // Items and recipes
        {"HP item not of kind 0 or 5",
         [] {
             (*G::unitAllyMinionStat_HPDatas)[3].UpgradeItemID =
                 (*G::unitAllyMinionStat_ATTDatas)[3].UpgradeItemID;
         }},
        {"attack item not of kind 2 or 6",
         [] {
             (*G::unitAllyMinionStat_ATTDatas)[3].UpgradeItemID =
                 (*G::unitAllyMinionStat_HPDatas)[3].UpgradeItemID;
         }},
        {"has no recipe row in ItemComFd",
         [] {
             // The item keeps its key, and its recipe stays in the table of its old kind. The new
             // kind sends the check to ItemComFd, where that key has no row.
             First(G::itemItemInfoDatas, [](auto& i) { return ToInt(i.Type) == 0; }).Type =
                 TypeEnumData::CommanderFood;
         }},
        {"needs 2 different ingredients",
         [] { First(G::itemMinFdDatas, [](auto& r) { return r.Level == 2; }).SlotID2.clear(); }},
        {"needs 6 different ingredients",
         [] {
             // The six slots stay filled, but two hold the same item, so counting filled slots
             // would not be enough. The level 2 case above covers the other way to fail, an empty
             // slot.
             auto& r = First(G::itemMinToDatas, [](auto& r) { return r.Level == 5; });
             r.SlotID6 = r.SlotID5;
         }},
        {"needs a count of 1 or more",
         [] { First(G::itemComSkDatas, [](auto& r) { return r.Level == 3; }).SlotCount1 = 0; }},
        {"ItemComTo.txt: row -1: must hold levels 1 to 3",
         [] { std::erase_if(*G::itemComToDatas, [](auto& r) { return r.Level == 3; }); }},
        {"a common item must be of level 1",
         [] {
             // The reference points into the item table, which this case leaves alone; the write
             // goes to the recipe table, so the key stays valid during the search.
             auto& key = First(G::itemItemInfoDatas, [](auto& i) { return ToInt(i.Type) == 5; }).Key;
             First(G::itemComFdDatas, [&](auto& r) { return r.Key == key; }).Level = 2;
         }},
        {"level-1 item drops nowhere",
         [] {
             // Looks for a kind 2 item that drops somewhere and whose recipe is of level 1, since
             // the rule concerns that level. The first match loses its stages and the lambda
             // returns, so one item is changed.
             for (auto& i : *G::itemItemInfoDatas)
                 if (ToInt(i.Type) == 2 && !i.RewardStageIDs.empty()) {
                     auto& r = First(G::itemMinToDatas, [&](auto& r) { return r.Key == i.Key; });
                     // Items of higher level are passed over; clearing their stages would not
                     // bring this message.
                     if (r.Level != 1) continue;
                     i.RewardStageIDs.clear();
                     return;
                 }
         }},
        {"needs the gift \"달콤푸딩\"", [] { Item("달콤푸딩").Type = TypeEnumData::CommonSupplies; }},
        {"a gift needs a source",
         [] {
             // The gift has three possible sources: the ad-coin shop, the attendance rewards and
             // the daily rewards. Each mention is turned to another existing gift, so the
             // references stay valid and this gift is left with no source. Missing one of the
             // tables would leave the rule satisfied.
             int gift = Item("참치맛고양이밥").ID;
             for (auto& a : *G::storeADCoinDatas)
                 if (a.ItemID == gift) a.ItemID = Item("달콤푸딩").ID;
             for (auto& a : *G::rewardsAttendanceData)
                 if (a.RewardItem == gift) a.RewardItem = Item("달콤푸딩").ID;
             for (auto& d : *G::rewardsDailyData)
                 if (d.RewardItem == gift) d.RewardItem = Item("달콤푸딩").ID;
         }},
        {"needs the item \"희귀광석\"", [] { Item("희귀광석").Key = "광석"; }},
        {"needs the item \"물\"", [] { Item("물").Key = "샘물"; }},
        {"is not of kind 8",
         [] {
             // The value is an item ID. 0 names item 0, which is not of kind 8, so the fault is
             // the item's kind.
             First(G::rewardsDefaultValueData, [](auto& d) {
                 return d.RewardDefaultKey == RewardDefaultKeyEnumData::LargeGoldItemID;
             }).Value = 0;
         }},
        {"MaxHoldingQty must be 99", [] { (*G::itemDefaultValue)[0].Value = 98; }},
        {"WarningHoldingQty must be 95", [] { (*G::itemDefaultValue)[2].Value = 90; }},
        {"must not be below the holding warning", [] { (*G::itemDefaultValue)[1].Value = 94; }},
        // Shop and daily missions
        {"rates do not total 100", [] { (*G::storeGoldDatas)[0].Rate += 1; }},
        {"Price must equal SalePrice", [] { (*G::storeADCoinDatas)[0].SalePrice += 1; }},
        {"SoundSceneBGM.txt: row -1: must not be empty", [] { G::SoundSceneBGMDatas->clear(); }},
        {"the ad-coin cap must be 999",
         [] {
             // One below the required 999: the cap is tested for the exact value, so a smaller one
             // must be refused as well.
             First(G::storeCurrencyDatas, [](auto& c) { return c.Type == "AdCoin"; }).MaxMoney =
                 Scalar{Scalar::Kind::Number, 998, true, 998};
         }},
        {"row 1 must be the medal pack", [] { (*G::storeRubyDatas)[1].ShopType = ShopTypeEnumData::Ruby; }},
        {"needs a LockFileName", [] { (*G::storeRubyDatas)[1].LockFileName.clear(); }},
        {"exactly one row must have ShopType 1",
         [] {
             // Retyping the row leaves no row of that type, which is the "none" side of "exactly
             // one".
             First(G::storeRubyDatas, [](auto& s) {
                 return s.ShopType == ShopTypeEnumData::InfinityBar;
             }).ShopType = ShopTypeEnumData::Minion;
         }},
        {"must be of ShopType 5 or 6", [] { (*G::storeRubyDatas)[2].ShopType = ShopTypeEnumData::AdCoin; }},
        {"may appear only once",
         [] { (*G::rewardsDailyData)[1].RewardDailyType = (*G::rewardsDailyData)[0].RewardDailyType; }},
        {"at most one positive parameter", [] { (*G::rewardsDailyData)[0].Params = {"0"}; }},
        {"at most one positive parameter",
         [] {
             (*G::rewardsDailyData)[0].Params = {"1", "2"};
         }},
        // The tutorial's start
        {"unit 0 must be unlocked", [] { (*G::unitAllyMinionsDatas)[0].UnLockID = 0; }},
        {"slot 1 must be free", [] { G::unitCommanderDatas->front().SkillSlots[1] = 3; }},
        {"not held down",
         [] {
             // The skill goes into slot 2, because slot 1 has a rule of its own, tested just
             // above, that it must be free. The ID is looked up by SkillType, so the case holds if
             // the skill rows are renumbered.
             G::unitCommanderDatas->front().SkillSlots[2] =
                 First(G::unitCommanderSkillDatas, [](auto& s) {
                     return s.SkillType == SkillTypeEnumData::GritEndure;
                 }).ID;
         }},
        {"unit 3 must unlock after one win",
         [] { (*G::unitAllyMinion_UnLocksDatas)[(*G::unitAllyMinionsDatas)[3].UnLockID].MedalCnt = 2; }},
        {"unit 4's next attack item",
         [] {
             // The ID is copied out as a plain number, an attack item that some stage drops,
             // before the second search runs in another table.
             int level1 = First(G::itemItemInfoDatas, [](auto& i) {
                              return ToInt(i.Type) == 2 && !i.RewardStageIDs.empty();
                          }).ID;
             // Level rows are found by unit and level together; Lv 2 is the upgrade that follows
             // the starting level.
             First(G::unitAllyMinionStat_ATTDatas, [](auto& a) {
                 return a.AllyMinionID == 4 && a.Lv == 2;
             }).UpgradeItemID = level1;
         }},
        {"gold gift must cover", [] { (*G::unitCommanderStat_TacticsDatas)[41].Gold = 100000; }},
        {"InitialAdCoins must be at least 1", [] { (*G::tutorialDefaultValueData)[1].Value = "0"; }},
        {"NotAppliedUpToVersion must sort before ",
         [] { (*G::tutorialDefaultValueData)[2].Value = "9.9.9"; }},
        {"AirborneMaxCalls must be at least 1", [] { (*G::unitDefaultValueDatas)[7].Value = 0; }},
        {"StageDefaultValue.txt: row 3: rows must follow their enumeration's order",
         [] { std::swap((*G::stageDefaultValueDatas)[3], (*G::stageDefaultValueDatas)[4]); }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.rule);
        // Must come before the change: it wipes out what the previous case broke, so faults do not
        // pile up and a message cannot stem from an earlier case.
        shipped.Restore();
        c.breakIt();
        auto problems = Joined(CheckTableRules());
        // One change may break several rules, so further messages are accepted and the expected
        // one need only be among them. On failure the whole list is printed, with the rule from
        // the trace above.
        EXPECT_NE(problems.find(c.rule), std::string::npos) << problems;
    }
}
