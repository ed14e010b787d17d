#include "campaign/holding/HoldingCheck.h"

#include <gtest/gtest.h>

using namespace campaign;

TEST(HoldingCheck, ResultRowSumsEverySaleOfItsItem) {
    ItemQtyNow held{"Bread", "bread", 4, 97};
    std::vector<ItemSaleInfo> sales{
        {"Bread", "bread", 4, 98, 30}, {"Tyre", "tyre", 9, 99, 80}, {"Bread", "bread", 4, 99, 30}};
    auto row = BuildResultRow(held, sales, 95);
    EXPECT_TRUE(row.sold);
    EXPECT_EQ(row.saleGold, 60);
    EXPECT_EQ(row.item.qty, 99); // the last record's count
    EXPECT_TRUE(row.alert);

    auto unsold = BuildResultRow({"Oil", "oil", 5, 94}, sales, 95);
    EXPECT_FALSE(unsold.sold);
    EXPECT_EQ(unsold.saleGold, 0);
    EXPECT_FALSE(unsold.alert);
}

TEST(HoldingCheck, BoxLine) {
    struct Case {
        int held;
        bool lost;
        bool count, arrow, notice;
    } cases[] = {
        {3, false, false, false, false},  // well below the warning count
        {96, false, false, false, false}, // at the warning count, below the cap
        {100, false, true, false, false}, // at the cap, nothing lost
        {9, true, true, true, true},      // boxes lost while few are held: still told
        {100, true, true, true, true},
    };
    for (auto& c : cases) {
        auto line = BuildBoxLine(c.held, c.lost, 95, 100);
        EXPECT_EQ(line.countShown, c.count) << c.held << " " << c.lost;
        EXPECT_EQ(line.arrowShown, c.arrow) << c.held << " " << c.lost;
        EXPECT_EQ(line.lostShown, c.notice) << c.held << " " << c.lost;
    }
}
