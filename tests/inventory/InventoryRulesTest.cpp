// The inventory rules that need no scene: the box draw, the opener's figures, the supplies grid's
// counter, scroll and overflow, the dialog choice, refusals, source order and small texts.
#include "data/GlobalState.h"
#include "inventory/modals/ItemModalRules.h"
#include "inventory/supplies/SupplyRules.h"

#include <gtest/gtest.h>

#include <map>

using namespace inventory;
using data::GlobalState;
using data::TypeEnumData;

// Cases sit on both sides of most bounds. Levels change at 50 and 80, families at 35, 70 and
// somewhere from 81 to 90, so roll 50 is already level 2 but still a unit tool.
TEST(SupplyDraw, RollsSplitLevelsAndFamiliesAtTheirBounds) {
    struct Case {
        int roll, level;
        DrawFamily family;
    };
    for (auto c : std::vector<Case>{{0, 1, DrawFamily::UnitFood},
                                    {34, 1, DrawFamily::UnitFood},
                                    {35, 1, DrawFamily::UnitTool},
                                    {49, 1, DrawFamily::UnitTool},
                                    {50, 2, DrawFamily::UnitTool},
                                    {69, 2, DrawFamily::UnitTool},
                                    {70, 2, DrawFamily::CommanderFood},
                                    {79, 2, DrawFamily::CommanderFood},
                                    {80, 3, DrawFamily::CommanderTool},
                                    {90, 3, DrawFamily::CommanderSkill},
                                    {99, 3, DrawFamily::CommanderSkill}}) {
        EXPECT_EQ(DrawLevelFor(c.roll), c.level) << c.roll;
        EXPECT_EQ(DrawFamilyFor(c.roll), c.family) << c.roll;
    }
}

TEST(SupplyDraw, DrawsOnlyListedItemsAndFailsOnAnEmptyList) {
    // These tables are shared by the whole process, so entries left by another test could be drawn
    // here.
    GlobalState::itemInfoDic.clear();
    GlobalState::minFdDicByLv.clear();
    GlobalState::minToDicByLv.clear();
    GlobalState::comFdDicByLv.clear();
    GlobalState::comToDicByLv.clear();
    GlobalState::comSkDicByLv.clear();
    // Only unit food of level 1 exists: every other roll fails without trying elsewhere.
    data::ItemMinFdData a, b;
    a.Key = "bread";
    b.Key = "beans";
    GlobalState::minFdDicByLv[1] = {a, b};
    // The level list holds only keys; the drawn ID comes from the item table through the same key.
    data::ItemItemInfoData bread, beans;
    bread.ID = 4;
    bread.Key = "bread";
    beans.ID = 7;
    beans.Key = "beans";
    GlobalState::itemInfoDic = {{"bread", bread}, {"beans", beans}};
    std::mt19937 rng(12345);
    std::map<int, int> seen;
    int failures = 0;
    // About 350 successes are expected with a standard deviation near 17, so the tolerance of 60
    // below is roughly three and a half deviations. The fixed seed makes the count repeatable with
    // the same standard library.
    for (int i = 0; i < 2000; ++i) {
        DrawResult r = DrawSupplyItem(rng);
        // A negative ID marks a failed draw, and the error then holds the message.
        if (r.itemId < 0) {
            ++failures;
            EXPECT_EQ(r.error, "1~3단계 레벨에 해당하는 아이템이 없음");
        } else {
            ++seen[r.itemId];
        }
    }
    EXPECT_EQ(seen.size(), 2u);
    // 35 % unit food times 50 % level 1: about one draw in six succeeds.
    EXPECT_NEAR(2000 - failures, 2000 * 0.175, 60);
    // Equal seeds must give equal items, which holds only if the draw takes its randomness from
    // the generator passed in.
    std::mt19937 again(12345);
    std::mt19937 first(12345);
    EXPECT_EQ(DrawSupplyItem(again).itemId, DrawSupplyItem(first).itemId);
}

// An empty gauge has no step at all. A value on a bound stays in the lower step: 0.3 is still step
// 1 and 0.6 still step 2, while 0.61 is step 3. A full gauge gives step 4.
TEST(Opener, GaugeBoundsBelongToTheLowerStepAndStandbyFollowsBoxesAndBar) {
    EXPECT_FALSE(OpenStepFor(0));
    EXPECT_EQ(OpenStepFor(0.05f), FreemanAnimState::openStep1_Ani);
    EXPECT_EQ(OpenStepFor(0.3f), FreemanAnimState::openStep1_Ani);
    EXPECT_EQ(OpenStepFor(0.6f), FreemanAnimState::openStep2_Ani);
    EXPECT_EQ(OpenStepFor(0.61f), FreemanAnimState::openStep3_Ani);
    EXPECT_EQ(OpenStepFor(1), FreemanAnimState::openStep4_Ani);
    // With no boxes the two flags don't matter. Otherwise the first flag chooses between the T and
    // F poses and the second chooses the Ready form.
    EXPECT_EQ(StandbyFor(0, true, true), FreemanAnimState::standNone_Ani);
    EXPECT_EQ(StandbyFor(2, true, false), FreemanAnimState::standbyT_Ani);
    EXPECT_EQ(StandbyFor(2, true, true), FreemanAnimState::standbyTReady_Ani);
    EXPECT_EQ(StandbyFor(2, false, false), FreemanAnimState::standbyF_Ani);
    EXPECT_EQ(StandbyFor(2, false, true), FreemanAnimState::standbyFReady_Ani);
    EXPECT_EQ(data::ParseEnum<FreemanAnimState>("standbyTReady_Ani"), FreemanAnimState::standbyTReady_Ani);
}

TEST(SuppliesGrid, CounterHasALeadingZeroAndTheFourthRowScrolls) {
    EXPECT_EQ(SuppliesCounterText(3, 30), "03 30");
    EXPECT_EQ(SuppliesCounterText(0, 99), "00 99");
    EXPECT_EQ(SuppliesCounterText(10, 99), "10 99");
    // At six a row, 99 places make 17 rows. Eighteen finds fill three rows and leave the view at
    // the top; the 19th has three rows above it, hence 1 - 3/17. The 99th has sixteen above it.
    EXPECT_FLOAT_EQ(SuppliesScrollFor(18, 99), 1);
    EXPECT_FLOAT_EQ(SuppliesScrollFor(19, 99), 1 - 3.0f / 17);
    EXPECT_FLOAT_EQ(SuppliesScrollFor(99, 99), 1 - 16.0f / 17);
    // Four a row on a narrow window: the 13th find opens the fourth row of 25.
    EXPECT_FLOAT_EQ(SuppliesScrollFor(12, 99, 4), 1);
    EXPECT_FLOAT_EQ(SuppliesScrollFor(13, 99, 4), 1 - 3.0f / 25);
}

TEST(SuppliesGrid, PutAwayStoresUpToTheMaximumAndCountsTheRestAsOverflow) {
    // Held: item 1 at 98, item 2 at 50, item 3 not held, item 9 is a gift (never tested).
    std::map<int, int> held = {{1, 98}, {2, 50}, {9, 99}};
    // Looking up with find leaves the map unchanged, and an item not held is reported as no value
    // instead of zero.
    auto heldOf = [&](int id) -> std::optional<int> {
        auto it = held.find(id);
        return it == held.end() ? std::nullopt : std::optional<int>(it->second);
    };
    auto counted = [](int id) { return id != 9; };
    // Lines come out in the order items first appear: 1, 3, 2, 9. Item 1 is found three times with
    // room for one, so one is stored and two overflow. Item 3 has no held count and starts from
    // zero. Item 9 is exempt from the limit, so both are stored although 99 are held.
    auto lines = PlanPutAway({1, 3, 1, 2, 1, 3, 9, 9}, 99, heldOf, counted);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].itemId, 1);
    EXPECT_EQ(lines[0].store, 1);
    EXPECT_EQ(lines[0].overflow, 2);
    EXPECT_EQ(lines[1].itemId, 3);
    EXPECT_EQ(lines[1].store, 2);
    EXPECT_EQ(lines[1].overflow, 0);
    EXPECT_EQ(lines[2].store, 1);
    EXPECT_EQ(lines[3].itemId, 9);
    EXPECT_EQ(lines[3].store, 2);
    EXPECT_EQ(lines[3].overflow, 0);
    // A second attempt over the same grid counts afresh: the same overflow, not more.
    auto again = PlanPutAway({1, 3, 1, 2, 1, 3, 9, 9}, 99, heldOf, counted);
    EXPECT_EQ(again[0].overflow, 2);
}

TEST(ItemDialogs, ChoiceFollowsKindAndLevel) {
    using W = ItemOpening::What;
    struct Case {
        TypeEnumData type;
        const char* level;
        W what;
        shell::Modal kind;
    };
    // Level 1 leads to the sources and level 7 to nothing. Between them the layout grows with the
    // level: three slots at 2 and 3, five at 4, seven at 5.
    for (auto c :
         std::vector<Case>{{TypeEnumData::UnitFood, "1", W::Lv1Sources, shell::Modal::ItemMix3Slot},
                           {TypeEnumData::UnitFood, "2", W::Mix, shell::Modal::ItemMix3Slot},
                           {TypeEnumData::UnitTool, "4", W::Mix, shell::Modal::ItemMix5Slot},
                           {TypeEnumData::UnitTool, "5", W::Mix, shell::Modal::ItemMix7Slot},
                           {TypeEnumData::UnitFood, "7", W::Nothing, shell::Modal::ItemMix3Slot},
                           {TypeEnumData::CommanderSkill, "3", W::Mix, shell::Modal::ItemMix3Slot}}) {
        auto o = OpeningFor(c.type, c.level);
        EXPECT_EQ(o.what, c.what) << c.level;
        // The kind is meaningful only for a mix; in the other rows it is a filler.
        if (o.what == W::Mix) EXPECT_EQ(o.kind, c.kind) << c.level;
    }
    // A level-3 unit ingredient opens the other four-slot layout from a four-slot dialog.
    EXPECT_EQ(NestedTemplateFor(TypeEnumData::UnitFood, "3", 4), 3);
    EXPECT_EQ(NestedTemplateFor(TypeEnumData::UnitFood, "3", 6), 1);
    EXPECT_EQ(NestedTemplateFor(TypeEnumData::UnitFood, "6", 4), 2);
    EXPECT_EQ(NestedTemplateFor(TypeEnumData::CommanderTool, "3", 2), 0);
    // An unknown level gives -1, so the result must be checked before it is used as an index.
    EXPECT_EQ(NestedTemplateFor(TypeEnumData::UnitTool, "9", 2), -1);
}

// Here -1 means go ahead and any other value names the refusal, so 0 is a refusal too. Money equal
// to the price is enough: 10 against 10 passes, 9 does not.
TEST(ItemDialogs, RefusalsComeBeforeAnyPayment) {
    EXPECT_EQ(MixRefusal(99, 99, {true, true}, 1000, 10), 12); // at the maximum, all held
    EXPECT_EQ(MixRefusal(3, 99, {true, false}, 1000, 10), 12);
    EXPECT_EQ(MixRefusal(3, 99, {true, true}, 9, 10), 0);
    EXPECT_EQ(MixRefusal(3, 99, {true, true}, 10, 10), -1);
    EXPECT_EQ(AdBuyRefusal(0, 0, 99), 32);
    EXPECT_EQ(AdBuyRefusal(1, 99, 99), 6);
    EXPECT_EQ(AdBuyRefusal(1, 98, 99), -1);
}

TEST(ItemDialogs, SourcesRankByPercentThenStageAndSkipStagesThatMissTheItem) {
    // Each reward reads as item ID, slash, percent.
    std::map<int, std::vector<std::string>> rewards = {
        {12, {"5/30", "6/70"}}, {40, {"5/50"}}, {7, {"6/10", "5/30", "5/90"}}, {3, {"6/100"}}};
    auto of = [&](int stage) -> std::optional<std::vector<std::string>> {
        auto it = rewards.find(stage);
        return it == rewards.end() ? std::nullopt : std::optional(it->second);
    };
    std::vector<int> missing;
    // The list has a stray space, a repeated 12 and a trailing comma, none of which adds a source.
    // For item 5, stage 40 leads with 50 percent; stages 7 and 12 tie at 30, so the lower number
    // goes first. Stage 3 rewards only item 6 and is reported as missing.
    auto sources = OrderSources(5, "12,40, 7,3,12,", of, &missing);
    ASSERT_EQ(sources.size(), 3u);
    EXPECT_EQ(sources[0].stageId, 40);
    EXPECT_EQ(sources[1].stageId, 7);
    EXPECT_EQ(sources[1].percent, 30); // the first entry for the item counts
    EXPECT_EQ(sources[2].stageId, 12);
    EXPECT_EQ(missing, std::vector<int>{3});
    EXPECT_TRUE(OrderSources(5, "", of).empty());
}

TEST(ItemDialogs, SmallTexts) {
    EXPECT_EQ(MixCountText(3, 1), "<color=#B6D09D>3</color>");
    EXPECT_EQ(MixCountText(3, 2), "<color=#b55523>3</color>");
    EXPECT_EQ(MixCountText(3, 7), "3</color>");
    EXPECT_EQ(RecipeLine("", 2, false), "");
    EXPECT_EQ(RecipeLine("Salt", 2, true), "Salt x 2");
    EXPECT_EQ(RecipeLine("Salt", 2, false), "<color=#6E5E49>Salt x 2</color>");
    EXPECT_EQ(SellQtyText(1, 7), "1/ 7");
    // Only full rows count: 13 items at six a row give 2. The height makes room for one row more,
    // 3 x (100 + 10) = 330. Zero columns give zero rows instead of a division by zero.
    EXPECT_EQ(GridRows(13, 6), 2);
    EXPECT_EQ(GridRows(13, 0), 0);
    EXPECT_FLOAT_EQ(GridContentHeight(100, 10, GridRows(13, 6)), 330);
    auto c = CategoriesFor(TypeEnumData::CommonTool);
    EXPECT_TRUE(c.allyMinion && c.tool && !c.commander && !c.food);
    EXPECT_TRUE(CategoriesFor(TypeEnumData::CommanderSkill).weapon);
    // A commander gift belongs to no category, so every flag stays off.
    auto none = CategoriesFor(TypeEnumData::CommanderGift);
    EXPECT_FALSE(none.allyMinion || none.commander || none.food || none.tool || none.weapon);
}
