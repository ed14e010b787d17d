// The table rules: the shipped tables pass, and each small change below breaks one rule that the
// check must name.
#include "data/GlobalDataImporter.h"
#include "data/GlobalState.h"
#include "data/TableRules.h"
#include "engine/assets/Assets.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

using namespace data;
using G = GlobalState;

namespace {

// Every table as loaded, to put back before each case.
struct Snapshot {
#define KV_SNAP_FIELD(sheet, list, Row) Table<Row> list = G::list;
    KV_TABLES(KV_SNAP_FIELD)
#undef KV_SNAP_FIELD
    void Restore() const {
#define KV_SNAP_RESTORE(sheet, list, Row) G::list = list;
        KV_TABLES(KV_SNAP_RESTORE)
#undef KV_SNAP_RESTORE
    }
};

std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (auto& l : lines)
        all += l + "\n";
    return all;
}

template <class Row, class Pred> Row& First(Table<Row>& rows, Pred pred) {
    auto it = std::find_if(rows->begin(), rows->end(), pred);
    if (it == rows->end()) throw std::runtime_error("the fixture row is missing");
    return *it;
}

ItemItemInfoData& Item(const char* key) {
    return First(G::itemItemInfoDatas, [&](auto& i) { return i.Key == key; });
}

} // namespace

TEST(TableRules, ShippedTablesPassAndEachBrokenRowIsNamed) {
    engine::Assets::SetRoot(KV_TEST_ASSETS);
    ASSERT_FALSE(ImportTables());
    ASSERT_EQ(Joined(CheckTableRules()), "");
    const Snapshot shipped;

    struct Case {
        const char* rule;
        std::function<void()> breakIt;
    } cases[] = {
        // Battles
        {"sub-missions of different detectors",
         [] { (*G::stageStageDatas)[0].Submissions[2] = (*G::stageStageDatas)[0].Submissions[0]; }},
        {"exclude each other",
         [] {
             (*G::stageStageDatas)[0].Submissions = {"0/300", "1/200", "8/30"};
         }},
        {"rows 2 and 3 must be the unit-deploy detectors",
         [] { (*G::stageSubMissionDatas)[3].Function = FunctionEnumData::CommKill; }},
        {"one unit that is in no wave",
         [] {
             auto& s = (*G::stageStageDatas)[0];
             s.EnemyTransporterStatID = {std::stoi(s.EnemyMinionDefaultIDs[0])};
         }},
        {"Operation must be", [] { (*G::stageStageDatas)[1].Operation = 0; }},
        {"names no battle", [] { (*G::stageChapterDatas)[0].StageOrderOpenFoodFight = 11; }},
        {"ships 2, 2, 3, 3, 4, 5",
         [] {
             auto& cells = (*G::fireFightStorageDatas)[0].FightMap;
             *std::find(cells.begin(), cells.end(), 5) = 0;
         }},
        {"ships 2, 2, 3, 3, 4, 5", [] { (*G::fireFightStorageDatas)[1].FightMap.push_back(0); }},
        // Combat
        {"UnitDebuff.txt: row 1: rows must follow",
         [] { (*G::unitDebuffDatas)[1].DebuffType = DebuffTypeEnumData::Poison; }},
        {"UnitExtraSkill.txt: row 2: rows must follow",
         [] { (*G::unitExtraSkillDatas)[2].ExtraSkillType = ExtraSkillTypeEnumData::Stun; }},
        {"RandomPath trajectory needs a negative Speed",
         [] {
             auto& t = (*G::unitTrajectoryDatas)[(*G::unitEnemyMinionDatas)[0].TrajectoryID];
             t.Trajectory = TrajectoryEnumData::RandomPath;
             t.Speed = 2;
         }},
        {"has no UnitGenRow row for its side",
         [] {
             First(G::unitGenRowDatas, [](auto& g) { return g.IFFType == IFFTypeEnumData::Enemy; }).IFFType =
                 IFFTypeEnumData::Ally;
         }},
        // Tactics
        {"AngerSkillLv must be 1", [] { (*G::unitCommanderTacticsDatas)[12].AngerSkillLv = 2; }},
        {"UnLockID must be the next row", [] { (*G::unitCommanderTacticsDatas)[13].UnLockID = 0; }},
        {"must have 1 level rows",
         [] {
             auto& stats = *G::unitCommanderStat_TacticsDatas;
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
             auto& rows = *G::unitCommanderStat_Skill_TrainDatas;
             auto top =
                 std::max_element(rows.begin(), rows.end(), [](auto& a, auto& b) { return a.Lv < b.Lv; });
             rows.erase(top);
         }},
        // Items and recipes
        {"has no recipe row in ItemComFd",
         [] {
             First(G::itemItemInfoDatas, [](auto& i) { return ToInt(i.Type) == 0; }).Type =
                 TypeEnumData::CommanderFood;
         }},
        {"needs 2 different ingredients",
         [] { First(G::itemMinFdDatas, [](auto& r) { return r.Level == 2; }).SlotID2.clear(); }},
        {"needs 6 different ingredients",
         [] {
             auto& r = First(G::itemMinToDatas, [](auto& r) { return r.Level == 5; });
             r.SlotID6 = r.SlotID5;
         }},
        {"needs a count of 1 or more",
         [] { First(G::itemComSkDatas, [](auto& r) { return r.Level == 3; }).SlotCount1 = 0; }},
        {"ItemComTo.txt: row -1: must hold levels 1 to 3",
         [] { std::erase_if(*G::itemComToDatas, [](auto& r) { return r.Level == 3; }); }},
        {"a common item must be of level 1",
         [] {
             auto& key = First(G::itemItemInfoDatas, [](auto& i) { return ToInt(i.Type) == 5; }).Key;
             First(G::itemComFdDatas, [&](auto& r) { return r.Key == key; }).Level = 2;
         }},
        {"level-1 item drops nowhere",
         [] {
             for (auto& i : *G::itemItemInfoDatas)
                 if (ToInt(i.Type) == 2 && !i.RewardStageIDs.empty()) {
                     auto& r = First(G::itemMinToDatas, [&](auto& r) { return r.Key == i.Key; });
                     if (r.Level != 1) continue;
                     i.RewardStageIDs.clear();
                     return;
                 }
         }},
        {"needs the gift \"달콤푸딩\"", [] { Item("달콤푸딩").Type = TypeEnumData::CommonSupplies; }},
        {"a gift needs a source",
         [] {
             int gift = Item("참치맛고양이밥").ID;
             for (auto& a : *G::storeADCoinDatas)
                 if (a.ItemID == gift) a.ItemID = Item("달콤푸딩").ID;
             for (auto& a : *G::rewardsAttendanceData)
                 if (a.RewardItem == gift) a.RewardItem = Item("달콤푸딩").ID;
             for (auto& d : *G::rewardsDailyData)
                 if (d.RewardItem == gift) d.RewardItem = Item("달콤푸딩").ID;
         }},
        {"needs the item \"희귀광석\"", [] { Item("희귀광석").Key = "광석"; }},
        {"is not of kind 8",
         [] {
             First(G::rewardsDefaultValueData, [](auto& d) {
                 return d.RewardDefaultKey == RewardDefaultKeyEnumData::LargeGoldItemID;
             }).Value = 0;
         }},
        {"MaxHoldingQty must be 99", [] { (*G::itemDefaultValue)[0].Value = 98; }},
        {"WarningHoldingQty must be 95", [] { (*G::itemDefaultValue)[2].Value = 90; }},
        {"must not be below the holding warning", [] { (*G::itemDefaultValue)[1].Value = 94; }},
        // Shop and daily missions
        {"the ad-coin cap must be 999",
         [] {
             First(G::storeCurrencyDatas, [](auto& c) { return c.Type == "AdCoin"; }).MaxMoney =
                 Scalar{Scalar::Kind::Number, 998, true, 998};
         }},
        {"row 1 must be the medal pack", [] { (*G::storeRubyDatas)[1].ShopType = ShopTypeEnumData::Ruby; }},
        {"needs a LockFileName", [] { (*G::storeRubyDatas)[1].LockFileName.clear(); }},
        {"exactly one row must have ShopType 1",
         [] {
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
             G::unitCommanderDatas->front().SkillSlots[2] =
                 First(G::unitCommanderSkillDatas, [](auto& s) {
                     return s.SkillType == SkillTypeEnumData::GritEndure;
                 }).ID;
         }},
        {"unit 3 must unlock after one win",
         [] { (*G::unitAllyMinion_UnLocksDatas)[(*G::unitAllyMinionsDatas)[3].UnLockID].MedalCnt = 2; }},
        {"unit 4's next attack item",
         [] {
             int level1 = First(G::itemItemInfoDatas, [](auto& i) {
                              return ToInt(i.Type) == 2 && !i.RewardStageIDs.empty();
                          }).ID;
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
        shipped.Restore();
        c.breakIt();
        auto problems = Joined(CheckTableRules());
        EXPECT_NE(problems.find(c.rule), std::string::npos) << problems;
    }
}
