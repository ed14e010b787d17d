// Player records: containers, caps, round trips through the encrypted files.
#include "save/Fixture.h"

#include "common/DateTime.h"

#include "save/RewardDaily.h"
#include "save/AllyMinion.h"
#include "save/Commander.h"
#include "save/CurrencyBar.h"
#include "save/Inventory.h"
#include "save/SavedSlot.h"
#include "save/SavedSlotInfoList.h"
#include "save/Settings.h"
#include "save/Stage.h"
#include "save/RecordJson.h"
#include "save/UserStatus.h"

#include <nlohmann/json.hpp>

using namespace save;
using data::GlobalState;
namespace fs = std::filesystem;

namespace {

// Stands in for the on-screen bar and notes each amount it is given, so the length of a list tells
// how often the bar was refreshed.
struct FakeBar : CurrencyBar {
    std::vector<std::int64_t> gold;
    std::vector<int> ruby;
    void SetRubyCnt(int c) override { ruby.push_back(c); }
    bool SetGoldCnt(std::int64_t c) override {
        gold.push_back(c);
        // True only above the cap of 5000000000, the state in which the wallet holds one more than
        // the cap.
        return c > 5000000000LL;
    }
    void SetADCoinCnt(int) override {}
};

// Adds a live slot 0 to the scratch install. The records in it are not filled until a test calls
// NewGame, so a test may also start from bare ones.
class RecordsTest : public fixture::Install {
protected:
    void SetUp() override {
        // Must come first: it sets the data folder and the key, and imports the tables that the
        // records are built from.
        Install::SetUp();
        GlobalState::currentSaveSlotId = 0;
        GlobalState::savedSlotInfoList = std::make_shared<SavedSlotInfoList>(std::vector<SavedSlotInfo>(1));
        GlobalState::savedSlot = std::make_shared<SavedSlot>();
        GlobalState::userStatus = std::make_shared<UserStatus>();
        // These ids are the two rows of Type 7 in the small ItemItemInfo table.
        GlobalState::catFoodItemId = 2;
        GlobalState::puddingItemId = 1;
    }
    void NewGame() { fixture::NewGame(); }
    // Pass -1 as the slot for records shared by all slots, such as UserStatus and
    // SavedSlotInfoList.
    bool Exists(StorageType::Type t, int slot = 0) { return fs::exists(LocalStorage::FilePath(t, slot)); }
};

} // namespace

// A second Add with the same key throws and leaves the first value in place. Building from a list
// of pairs keeps the order of the list, 3, 1, 2, and does not sort the keys.
TEST_F(RecordsTest, DictionaryKeysCompareByTextAndDuplicatesRaise) {
    ObservableDictionary<int, int> d(StorageType::Type::None);
    d.Add(5, 1);
    try {
        d.Add(5, 1);
        // Reached only if nothing was thrown; without it a silent Add would pass.
        FAIL();
    } catch (engine::Error& e) {
        EXPECT_STREQ(e.what(), "이미 존재하는 key입니다.");
    }
    EXPECT_EQ(d[5], 1);
    std::vector<std::pair<int, int>> source = {{3, 1}, {1, 2}, {2, 3}};
    ObservableDictionary<int, int> built(source, StorageType::Type::Inventory);
    EXPECT_EQ(built.Keys(), (std::vector<int>{3, 1, 2}));
}

TEST_F(RecordsTest, ListFromPlainValuesKeepsRepeatsInOrder) {
    ObservableList<int> list(std::vector<int>{3, 5, 3}, StorageType::Type::Inventory);
    EXPECT_EQ(list.List(), (std::vector<int>{3, 5, 3}));
    // And they survive a save and a reload of the inventory.
    NewGame();
    // A reference into the live slot, so each Add below saves the inventory by itself and Load
    // finds the values without an explicit save.
    auto& items = GlobalState::savedSlot->Inventory()->items;
    for (int v : {3, 5, 3})
        items.suppliesItemList.Add(v);
    auto back = Inventory::Load(0);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->items.suppliesItemList.List(), (std::vector<int>{3, 5, 3}));
}

TEST_F(RecordsTest, ContainerChangesSaveTheirOwnerUnlessSkippedOrCleared) {
    NewGame();
    // Starts without a file, so that its presence after a step shows whether that step saved.
    fs::remove(LocalStorage::FilePath(StorageType::Type::Inventory, 0));
    auto& counts = GlobalState::savedSlot->Inventory()->items.minItemFdCount;
    counts.Clear();
    EXPECT_FALSE(Exists(StorageType::Type::Inventory));
    // The third argument suppresses the save; the entry itself is still added.
    counts.Add(0, 1, true);
    EXPECT_FALSE(Exists(StorageType::Type::Inventory));
    counts.Remove(42); // absent key: still saves
    EXPECT_TRUE(Exists(StorageType::Type::Inventory));
}

TEST_F(RecordsTest, ItemCountsCapAtNinetyNineAndSellTheRest) {
    NewGame();
    // Nothing had to be sold, which the call reports as -1.
    EXPECT_EQ(Inventory::SetItemQty(data::TypeEnumData::UnitFood, 0, 95, false), -1);
    // 95 + 10 = 105 is 6 above the cap of 99. Those 6 are sold at the item's SaleGold of 5, so 30
    // is returned and also paid into the wallet.
    EXPECT_EQ(Inventory::SetItemQty(data::TypeEnumData::UnitFood, 0, 10, false), 30);
    EXPECT_EQ(Inventory::GetItemQty(0), 99);
    EXPECT_EQ(GlobalState::savedSlot->Inventory()->wallet.GoldCnt(), 30);
    // An item that was never stored counts as 0.
    EXPECT_EQ(Inventory::GetItemQty(3), 0);
    // The gift family always holds the two gifts.
    EXPECT_TRUE(GlobalState::savedSlot->Inventory()->items.comItemGtCount.ContainsKey(1));
}

TEST_F(RecordsTest, GoldAboveTheCapIsHeldAsCapPlusOneAndStillWritten) {
    NewGame();
    FakeBar bar;
    // The instance is a plain pointer to a local object, so it is cleared again before the test
    // ends.
    CurrencyBar::instance = &bar;
    auto& wallet = GlobalState::savedSlot->Inventory()->wallet;
    // 50 above the cap comes back as the cap plus one, and the excess beyond that is dropped.
    wallet.SetGoldCnt(5000000050LL);
    EXPECT_EQ(wallet.GoldCnt(), 5000000001LL);
    ASSERT_EQ(bar.gold.size(), 1u);
    // The reload shows that the over-cap amount is stored as it is held, not reduced to the cap on
    // the way to the file.
    auto back = Inventory::Load(0);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->wallet.GoldCnt(), 5000000001LL);

    // Another slot's wallet changes without touching the bar.
    Inventory other;
    other.wallet.Init();
    other.wallet.SetGoldCnt(10);
    EXPECT_EQ(bar.gold.size(), 1u);
    CurrencyBar::instance = nullptr;
}

TEST_F(RecordsTest, RubiesAndAdCoinsFollowTheirCaps) {
    NewGame();
    // The ruby row has a MaxMoney of 999, so 1004 is held, and also read, as 1000.
    GlobalState::userStatus->SetRubyCnt(1004);
    EXPECT_EQ(GlobalState::userStatus->RubyCnt(), 1000);
    auto& wallet = GlobalState::savedSlot->Inventory()->wallet;
    // Unlike rubies, ad coins read back as 999 while 1000 is held. The next set is applied as a
    // difference from the amount read: 998 - 999 = -1, and 1000 - 1 leaves 999.
    wallet.SetAdCnt(1000);
    EXPECT_EQ(wallet.AdCnt(), 999);
    wallet.SetAdCnt(998);
    EXPECT_EQ(wallet.AdCnt(), 999); // held 1000, moved by one
    GlobalState::isLoaded = false;
    // The earlier ruby change wrote this file, so it has to go before its absence can prove
    // anything.
    fs::remove(LocalStorage::FilePath(StorageType::Type::UserStatus, -1));
    // With isLoaded false the setter does not write to disk.
    GlobalState::userStatus->SetRubyCnt(5);
    EXPECT_FALSE(Exists(StorageType::Type::UserStatus, -1));
}

TEST_F(RecordsTest, AttendanceDayAdvancesOncePerLaterDay) {
    auto& att = GlobalState::userStatus->rewardAtten;
    // The first date ever set only records the day; the index stays at 0.
    att.SetGreetDate("2024-03-01");
    EXPECT_EQ(att.RewardIndex(), 0);
    att.SetOpenItemList({4, 5});
    // Four days later still moves the index by a single step, and the list of opened items is
    // emptied for the new day.
    att.SetGreetDate("2024-03-05");
    EXPECT_EQ(att.RewardIndex(), 1);
    EXPECT_TRUE(att.OpenItemList().empty());
    // An earlier date is ignored, so setting the clock back neither moves the index nor changes
    // the stored day.
    att.SetGreetDate("2024-03-02");
    EXPECT_EQ(*att.GreetDate(), "2024-03-05");
    // Takes the index from 1 to 2; the day after would make it 3, which is the number of
    // attendance rows, so it returns to 0.
    att.SetGreetDate("2024-03-06");
    att.SetGreetDate("2024-03-07");
    EXPECT_EQ(att.RewardIndex(), 0); // three rows: wraps
}

TEST_F(RecordsTest, EveryRecordRoundTrips) {
    NewGame();
    auto& slot = *GlobalState::savedSlot;
    // The stage, commander and inventory changes write their own files. The records that have not
    // been written that way are saved explicitly below.
    slot.Stage()->SetStageCleared(1, true, 1, 12.5f, 3, {{0, true}}, true);
    slot.Commander()->UpgradeSkill(true, 5, 2);
    slot.Inventory()->items.comItemSkCount.Add(0, 7);
    GlobalState::userStatus->tutorial.SetPhaseData(data::PhaseTypeEnumData::Phase2, true);
    UserStatus::SaveData();
    AllyMinion::SaveData(); // built before the slot was live, so not yet written
    slot.RewardDaily()->SaveData();

    auto commander = Commander::Load(0);
    ASSERT_TRUE(commander);
    // Comparing the whole JSON text covers every field that is written, and their order too.
    EXPECT_EQ(commander->ToJson(), slot.Commander()->ToJson());
    EXPECT_EQ(commander->skillInfo[5].trainLv, 2);
    // The tactics table gives TacticsID 0 the levels 1 to 3, hence the maximum of 3.
    EXPECT_EQ(commander->tacticsInfo[data::TacticsTypeEnumData::PowerWalking].tacticsMaxLv, 3);
    auto stage = Stage::Load(0);
    ASSERT_TRUE(stage);
    EXPECT_EQ(stage->ToJson(), slot.Stage()->ToJson());
    // Each key joins the difficulty and the chapter: the row with difficulty 0 and chapter 2
    // becomes "Normal_2", and difficulty 1 with chapter 1 becomes "Hard_1".
    EXPECT_EQ(stage->stageIDsByDiffAndChpt.Keys(),
              (std::vector<std::string>{"Normal_1", "Normal_2", "Hard_1"}));
    auto ally = AllyMinion::Load(0);
    ASSERT_TRUE(ally);
    EXPECT_EQ(ally->ToJson(), slot.AllyMinion()->ToJson());
    EXPECT_EQ(*(*ally->allyMinionSlotList)[0].panelIDs, (std::vector<int>{0, 1}));
    auto inventory = Inventory::Load(0);
    ASSERT_TRUE(inventory);
    EXPECT_EQ(inventory->ToJson(), slot.Inventory()->ToJson());
    auto user = UserStatus::Load();
    ASSERT_TRUE(user);
    EXPECT_EQ(user->ToJson(), GlobalState::userStatus->ToJson());
    auto daily = save::RewardDaily::Load(0);
    ASSERT_TRUE(daily);
    EXPECT_EQ(daily->ToJson(), slot.RewardDaily()->ToJson());
    // Nothing here saves the list directly; it was written along with the inventory.
    auto list = SavedSlotInfoList::Load();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->ToJson(), GlobalState::savedSlotInfoList->ToJson());

    // The file keeps tactics under their Korean names, and the containers as top-level keys.
    auto text = LocalStorage::ParseDataToSave(StorageType::Type::Commander, slot.Commander()->ToJson(),
                                              LocalStorage::Mode::Save);
    // In the saved form a container leaves its place in the record and moves to the top level
    // under "observable_" and its name.
    auto tree = nlohmann::ordered_json::parse(text);
    EXPECT_TRUE(tree["observable_tacticsInfo"].contains("파워워킹"));
    EXPECT_FALSE(tree.contains("tacticsInfo"));
}

// The slot screen shows when a slot last changed: every inventory save stamps the slot's summary
// and writes the list, a save of the other slot records alone leaves the stamp.
TEST_F(RecordsTest, InventorySavesStampTheSlotSummary) {
    NewGame();
    auto& summary = *GlobalState::savedSlotInfoList->GetListData(0);
    // An old stamp that no real save could produce, so any new stamping is bound to show.
    summary.SetUpdatedDt("2020/01/02 03:04:05");
    Stage::SaveData();
    Commander::SaveData();
    AllyMinion::SaveData();
    EXPECT_EQ(summary.UpdatedDt(), "2020/01/02 03:04:05");
    // NewGame builds its records while saving is off, so an existing list file could only come
    // from the three saves above.
    EXPECT_FALSE(Exists(StorageType::Type::SavedSlotInfoList, -1));

    // The stamp holds whole seconds. A save at 05.7 seconds is stamped 05, which would lie before
    // an exact starting time, so the lower limit is moved back by one second.
    auto before = common::NowLocal() - std::chrono::seconds(1);
    // One wallet change sets off the whole chain: the inventory is saved, the summary is stamped
    // and the list is written.
    GlobalState::savedSlot->Inventory()->wallet.SetGoldCnt(77);
    auto stamped = common::ParsePattern(summary.UpdatedDt(), "yyyy/MM/dd HH:mm:ss");
    ASSERT_TRUE(stamped);
    EXPECT_GE(*stamped, before);
    EXPECT_LE(*stamped, common::NowLocal());
    auto saved = SavedSlotInfoList::Load();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->GetListData(0)->UpdatedDt(), summary.UpdatedDt());
}

// Time and stars are each kept at their best, independently of the latest run, while the clear
// count follows every run.
TEST_F(RecordsTest, StageResultsKeepTheBestTimeAndStars) {
    NewGame();
    auto& stage = *GlobalState::savedSlot->Stage();
    stage.SetStageCleared(0, true, 1, 80.f, 3, {{0, true}}, true);
    EXPECT_FLOAT_EQ(stage.stageClearStatus[0].clearTime,
                    80.f); // the first clear's time, not the new game's 0
    // A slower run with fewer stars and a missed submission: 80 seconds, 3 stars and the earlier
    // true all stay, and only the count changes.
    stage.SetStageCleared(0, true, 2, 95.f, 2, {{0, false}}, true);
    const auto& kept = stage.stageClearStatus[0];
    EXPECT_FLOAT_EQ(kept.clearTime, 80.f);
    EXPECT_EQ(kept.starCnt, 3);
    EXPECT_EQ(kept.clearCnt, 2);
    EXPECT_TRUE(kept.submissionStatus.at(0));
    // 61.5 beats 80 and replaces it. The empty submission map adds nothing to what is stored.
    stage.SetStageCleared(0, true, 3, 61.5f, 3, {}, true);
    EXPECT_FLOAT_EQ(stage.stageClearStatus[0].clearTime, 61.5f);
}

// There are two ways to the saved form: ToSaveText writes it directly, and ParseDataToSave
// rearranges the output of ToJson. Both must give the same text, so a field added to a record has
// to appear in both, in the same position.
TEST_F(RecordsTest, SaveTextMatchesTheJsonWithItsContainersMoved) {
    NewGame();
    auto& slot = *GlobalState::savedSlot;
    slot.Stage()->SetStageCleared(1, true, 2, 8.25f, 3, {{0, true}, {2, false}}, true);
    slot.Commander()->UpgradeSkill(true, 5, 2);
    auto& items = slot.Inventory()->items;
    // The same value twice, since a list may hold repeats; the true argument leaves out the save.
    items.suppliesItemList.Add(3, true);
    items.suppliesItemList.Add(3, true);
    items.comItemSkCount.Add(0, 7);
    items.minItemFdCount.Add(4, 2);
    using T = StorageType::Type;
    struct Case {
        T type;
        std::string json, saved;
    } cases[] = {
        {T::Stage, slot.Stage()->ToJson(), slot.Stage()->ToSaveText()},
        {T::Inventory, slot.Inventory()->ToJson(), slot.Inventory()->ToSaveText()},
        {T::Commander, slot.Commander()->ToJson(), slot.Commander()->ToSaveText()},
        {T::AllyMinion, slot.AllyMinion()->ToJson(), slot.AllyMinion()->ToSaveText()},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(StorageType::Name(c.type));
        EXPECT_EQ(c.saved, LocalStorage::ParseDataToSave(c.type, c.json, LocalStorage::Mode::Save));
    }
    // Index 1 is the inventory case, so the order of the cases above matters here.
    auto inventory = nlohmann::ordered_json::parse(cases[1].saved);
    // A container inside a nested object keeps its path, with a dot, in the top-level key, and is
    // missing from the object it came from.
    EXPECT_EQ(inventory["observable_items.suppliesItemList"], nlohmann::ordered_json::parse("[3, 3]"));
    EXPECT_FALSE(inventory["items"].contains("suppliesItemList"));
}

// Replaces the first scalar in the document by an array, which no scalar field accepts.
bool SpoilFirstScalar(nlohmann::ordered_json& j) {
    // Nulls are passed over. The search goes depth first in document order and stops at the first
    // hit: {"a":null,"b":[0,5]} becomes {"a":null,"b":[[1],5]}. A document holding only nulls or
    // empty containers gives false.
    if (j.is_primitive() && !j.is_null()) {
        j = nlohmann::ordered_json::array({1});
        return true;
    }
    for (auto& e : j)
        if (SpoilFirstScalar(e)) return true;
    return false;
}

// The spoilt files are intact down to the JSON syntax, so only the type check of a field can
// refuse them. Every kind of record has to treat that like any other damage.
TEST_F(RecordsTest, WrongTypedValueReadsAsAbsentAndIsSetAside) {
    NewGame();
    GlobalState::settings = std::make_shared<Settings>();
    // All eight records are written first, because each case needs an existing good file to spoil.
    Settings::SaveData();
    UserStatus::SaveData();
    SavedSlotInfoList::SaveData();
    Inventory::SaveData();
    Stage::SaveData();
    Commander::SaveData();
    AllyMinion::SaveData();
    GlobalState::savedSlot->RewardDaily()->SaveData();
    using T = StorageType::Type;
    struct Case {
        T type;
        int slot;
        std::function<bool()> loads;
    } cases[] = {
        {T::Settings, -1, [] { return Settings::Load() != nullptr; }},
        {T::UserStatus, -1, [] { return UserStatus::Load() != nullptr; }},
        {T::SavedSlotInfoList, -1, [] { return SavedSlotInfoList::Load() != nullptr; }},
        {T::Inventory, 0, [] { return Inventory::Load(0) != nullptr; }},
        {T::Stage, 0, [] { return Stage::Load(0) != nullptr; }},
        {T::Commander, 0, [] { return Commander::Load(0) != nullptr; }},
        {T::AllyMinion, 0, [] { return AllyMinion::Load(0) != nullptr; }},
        {T::RewardDaily, 0, [] { return save::RewardDaily::Load(0) != nullptr; }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(StorageType::Name(c.type));
        fs::path file = LocalStorage::FilePath(c.type, c.slot);
        ASSERT_TRUE(fs::exists(file));
        // The untouched file must load first; otherwise the failure after spoiling would prove
        // nothing.
        ASSERT_TRUE(c.loads());
        auto bytes = platform::Files::Read(file);
        // Unwraps the file layer by layer, from the length prefix through the cipher to the JSON;
        // the spoilt document is then wrapped again in reverse order.
        auto doc = nlohmann::ordered_json::parse(*LocalStorage::Decrypt(*LocalStorage::DecodeFile(*bytes)));
        ASSERT_TRUE(SpoilFirstScalar(doc));
        std::string spoilt = LocalStorage::EncodeFile(*LocalStorage::Encrypt(doc.dump()));
        ASSERT_TRUE(platform::Files::WriteAtomic(file, spoilt));
        EXPECT_FALSE(c.loads());
        EXPECT_FALSE(fs::exists(file));
        fs::path aside = file;
        aside += ".unreadable";
        EXPECT_EQ(platform::Files::Read(aside), spoilt);
    }
}

// Whole-number fields take only numbers that fit them; the rest raise, which sets the file aside.
// (A huge float was once cast before it was checked.)
TEST_F(RecordsTest, WholeNumberFieldsRefuseWhatDoesNotFit) {
    // A number written as a float is accepted when its value is whole, as 42.0 is, and both ends
    // of the 32-bit range are included.
    for (const char* fits : {"42", "-7", "42.0", "2147483647", "-2147483648"}) {
        int out = 0;
        EXPECT_NO_THROW(json::From(json::ojson::parse(fits), out)) << fits;
    }
    // The values just past either end are refused, in integer and in float notation, and so are
    // fractions, booleans and numbers in quotes.
    for (const char* refused : {"-5.55556e+66", "1e300", "2.5", "2147483648", "2147483648.0", "-2147483649",
                                "18446744073709551615", "true", "\"3\""}) {
        int out = 0;
        EXPECT_THROW(json::From(json::ojson::parse(refused), out), engine::Error) << refused;
    }
    std::int64_t wide = 0;
    // 9.3e18 is just above the 64-bit maximum of about 9.223e18.
    EXPECT_THROW(json::From(json::ojson::parse("9.3e18"), wide), engine::Error);
    // This is the largest unsigned 64-bit number, which a plain cast to a signed one would turn
    // into -1.
    EXPECT_THROW(json::From(json::ojson::parse("18446744073709551615"), wide), engine::Error);
    EXPECT_NO_THROW(json::From(json::ojson::parse("9223372036854775807"), wide));
    // The case the fuzzer found, as a whole record file: set aside, not read.
    EXPECT_THROW(UserStatus::FromJson(R"({"rubyCnt": -5.55556e+66})"), engine::Error);
}

TEST_F(RecordsTest, DailyMissionsCountOnlyOnceStarted) {
    NewGame();
    // The key joins the mission type and its parameter, with -1 when there is none. Row 0 has type
    // 7 and an empty Params list, hence "7/-1".
    GlobalState::indexedRewardsDaily = std::map<std::string, std::vector<data::RewardsDailyData>>{
        {"7/-1", {(*GlobalState::rewardsDailyData)[0]}}};
    auto& daily = *GlobalState::savedSlot->RewardDaily();
    // The missions have not been started yet, so this gain of 500 must leave no entry.
    GlobalState::savedSlot->Inventory()->wallet.SetGoldCnt(500);
    EXPECT_EQ(daily.clearedDailyMissionByType->count(data::RewardDailyTypeEnumData::EarnGold), 0u);
    // 16:00 is already past that day's 15:00, so the next reset falls on the following day.
    daily.OnResetMission(common::ParseIso("2026-03-01T16:00:00").value());
    EXPECT_EQ(common::FormatIso(daily.missionResetTime), "2026-03-02T15:00:00");
    GlobalState::savedSlot->Inventory()->wallet.SetGoldCnt(700);
    // Only the gain since the last amount counts, 700 - 500 = 200, not the full balance. That is
    // more than the 100 that row 0 asks for in ClearCnt.
    EXPECT_EQ(daily.clearedDailyMissionByType->at(data::RewardDailyTypeEnumData::EarnGold).at("-1"), 200);
    EXPECT_TRUE(daily.status->at(0).isDisplayed);
}

TEST_F(RecordsTest, AirborneRowIsTheLastDrawnAsTheAirborneUnit) {
    // Sets only the two fields the lookup is tested on; the others keep their defaults.
    auto row = [](int id, const char* drawing) {
        data::UnitAllyMinionData r;
        r.ID = id;
        r.PrfName = drawing;
        return r;
    };
    GlobalState::unitAllyMinionsDatas = std::vector<data::UnitAllyMinionData>{
        row(0, "min_ally_01"), row(1, "min_ally_airb"), row(2, "min_ally_02"), row(3, "min_ally_airb")};
    ASSERT_TRUE(save::AllyMinion::GetAirbourneData());
    EXPECT_EQ(save::AllyMinion::GetAirbourneData()->ID, 3);
    // The table is changed in place between lookups, so the answer must follow its present content
    // and not an earlier result. With row 3 gone, row 1 is the last match.
    GlobalState::unitAllyMinionsDatas->pop_back();
    EXPECT_EQ(save::AllyMinion::GetAirbourneData()->ID, 1);
    GlobalState::unitAllyMinionsDatas->erase(GlobalState::unitAllyMinionsDatas->begin() + 1);
    // No row with that drawing is left, so the result is empty rather than some other unit.
    EXPECT_FALSE(save::AllyMinion::GetAirbourneData());
}
