#include "data/GlobalState.h"
#include "economy/shop/ShopRules.h"

#include <gtest/gtest.h>

using namespace economy::shop;
using T = data::ShopItemTypeEnumData;

namespace {
data::StoreGoldData Pool(float rate, T type) {
    data::StoreGoldData row{};
    row.Rate = rate;
    row.ShopItemType = type;
    return row;
}
} // namespace

TEST(ShopRules, GambleRollLandsInTheFirstPoolThatReachesIt) {
    auto rates = GoldItemRates({Pool(35, T::UnitFood), Pool(15, T::CommanderFood), Pool(30, T::UnitTool),
                                Pool(10, T::CommanderTool), Pool(10, T::CommanderSkill)});
    ASSERT_EQ(rates.size(), 5u);
    EXPECT_FLOAT_EQ(rates[4].range, 100);
    struct Case {
        int roll;
        T pool;
    } cases[] = {{0, T::UnitFood},  {35, T::UnitFood},      {36, T::CommanderFood},  {50, T::CommanderFood},
                 {80, T::UnitTool}, {81, T::CommanderTool}, {100, T::CommanderSkill}};
    for (auto& c : cases)
        EXPECT_EQ(PoolOfRoll(rates, c.roll), c.pool) << c.roll;
    // Rates summing below 100 let a high roll fall to unit food.
    auto shortRates = GoldItemRates({Pool(40, T::CommanderSkill), Pool(40, T::UnitTool)});
    EXPECT_EQ(PoolOfRoll(shortRates, 90), T::UnitFood);
}

TEST(ShopRules, PurchaseChecks) {
    EXPECT_EQ(CheckRubyToGold(0, 5000, 9999999999), message::None);
    EXPECT_EQ(CheckRubyToGold(9999994999, 5000, 9999999999), message::None); // lands on the cap
    EXPECT_EQ(CheckRubyToGold(9999995000, 5000, 9999999999), message::GoldAtMax);
    // The charge is the price, whatever sale price the button shows.
    EXPECT_EQ(CheckAdCoinBuy(4, 5, 0, 1, 99), message::ShortAdCoin);
    EXPECT_EQ(CheckAdCoinBuy(5, 5, 98, 1, 99), message::None);
    EXPECT_EQ(CheckAdCoinBuy(5, 5, 98, 2, 99), message::ItemAtMax);
    using S = data::ShopTypeEnumData;
    EXPECT_FALSE(IsBoughtOut(S::Medal, 29, 30, false));
    EXPECT_TRUE(IsBoughtOut(S::Medal, 34, 30, false)); // a pack may carry the count past the cap
    EXPECT_TRUE(IsBoughtOut(S::InfinityBar, 0, 30, true));
    EXPECT_FALSE(IsBoughtOut(S::Minion, 99, 30, true));
}

TEST(ShopRules, Labels) {
    EXPECT_EQ(PercentLabel(5), "5 ");
    EXPECT_EQ(PercentLabel(10), "10");
    EXPECT_EQ(ZeroPadded(5), "05");
    EXPECT_EQ(ZeroPadded(18), "18");
    EXPECT_EQ(GetZeroSingleNumber(10), "");
    EXPECT_FLOAT_EQ(ContentHeight(200, 5), 600);
    EXPECT_FLOAT_EQ(ContentHeight(200, 0), 0);
}

TEST(ShopRules, DrawsFindTheMadeItemOfTheRecipe) {
    data::ItemItemInfoData bread{}, bolt{}, gear{};
    bread.ID = 3, bread.Key = "bread";
    bolt.ID = 7, bolt.Key = "bolt";
    gear.ID = 9, gear.Key = "gear";
    data::GlobalState::itemInfoDic = {{"bread", bread}, {"bolt", bolt}, {"gear", gear}};
    data::ItemMinFdData fd{};
    fd.Key = "bread";
    data::ItemMinToData to{};
    to.Key = "bolt";
    data::ItemMinToData to2{};
    to2.Key = "gear";
    data::GlobalState::itemMinToDatas = std::vector<data::ItemMinToData>{to, to2};
    data::GlobalState::minFdDicByLv = {{2, {fd}}};
    data::GlobalState::minToDicByLv = {{2, {to, to2}}};

    // The gamble takes any level of the kind: the draw picks by position in the whole list.
    EXPECT_EQ(GambleItem(T::UnitTool, [](int, int high) { return high - 1; }), 9);
    EXPECT_EQ(GambleItem(T::CommanderSkill, [](int, int) { return 0; }), -1); // no recipes

    using S = data::ShopTypeEnumData;
    EXPECT_EQ(BoxItem(S::Minion, 2, [](int, int) { return 0; }), 3); // food
    int calls = 0;                                                   // the family first (tool), then the row
    EXPECT_EQ(BoxItem(S::Minion, 2, [&calls](int, int) { return calls++ == 0 ? 1 : 0; }), 7);
    EXPECT_EQ(BoxItem(S::Minion, 1, [](int, int) { return 0; }), -1); // no items at that level
    EXPECT_EQ(BoxItem(S::Medal, 2, [](int, int) { return 0; }), -1);
}
