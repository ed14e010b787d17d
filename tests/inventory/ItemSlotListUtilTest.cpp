// The item catalogue: levels, mixability across the two recipe tables, and count changes.
#include "inventory/ItemSlotListUtil.h"

#include "data/GlobalState.h"
#include "save/Inventory.h"
#include "save/SavedSlot.h"

#include <gtest/gtest.h>

using namespace data;
using inventory::ItemSlotListUtil;

namespace {
// Four items cover the cases: soup has a recipe in both tables, two flour in the unit one and one
// salt in the commander one; flour has a row with no ingredients; salt and gift have no recipe
// row.
class ItemSlotListUtilTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto item = [](int id, const char* key, TypeEnumData type) {
            ItemItemInfoData r;
            r.ID = id;
            r.Key = key;
            r.Type = type;
            return r;
        };
        GlobalState::itemItemInfoDatas = std::vector<ItemItemInfoData>{
            item(0, "flour", TypeEnumData::UnitFood), item(1, "soup", TypeEnumData::CommonFood),
            item(2, "salt", TypeEnumData::CommanderFood), item(3, "gift", TypeEnumData::CommanderGift)};
        for (auto& r : *GlobalState::itemItemInfoDatas)
            GlobalState::itemInfoDic[r.Key] = r;
        ItemMinFdData soupUnit;
        soupUnit.Key = "soup";
        soupUnit.Level = 2;
        soupUnit.SlotID1 = "flour";
        soupUnit.SlotCount1 = 2;
        GlobalState::minFdDic["soup"] = soupUnit;
        ItemMinFdData flour;
        flour.Key = "flour";
        flour.Level = 1;
        GlobalState::minFdDic["flour"] = flour;
        ItemComFdData soupCom;
        soupCom.Key = "soup";
        soupCom.SlotID1 = "salt";
        soupCom.SlotCount1 = 1;
        GlobalState::comFdDic["soup"] = soupCom;
        // A new slot for each test drops the counts the previous test added; the tables above are
        // just written again with the same values.
        GlobalState::savedSlot = std::make_shared<save::SavedSlot>();
    }
};
} // namespace

TEST_F(ItemSlotListUtilTest, CommonFoodNeedsBothRecipesHeld) {
    // The common item's level comes from its unit-food row. An item without a level and an unknown
    // ID both give empty text.
    EXPECT_EQ(ItemSlotListUtil::GetItemLevel(1), "2");
    EXPECT_EQ(ItemSlotListUtil::GetItemLevel(3), "");
    EXPECT_EQ(ItemSlotListUtil::GetItemLevel(99), "");
    // An item with no recipe reports true, so a true result does not prove that a recipe exists.
    EXPECT_TRUE(ItemSlotListUtil::GetIsMix(3));
    EXPECT_FALSE(ItemSlotListUtil::GetIsMix(1));
    ItemSlotListUtil::PlusItemCount("flour", 2);
    EXPECT_FALSE(ItemSlotListUtil::GetIsMix(1)); // the commander-food half is still missing
    ItemSlotListUtil::PlusItemCount(2, 1);
    EXPECT_TRUE(ItemSlotListUtil::GetIsMix(1));
    EXPECT_TRUE(ItemSlotListUtil::GetItemMixCntState(1).empty());
    EXPECT_FALSE(ItemSlotListUtil::GetItemMixCntState("nothing"));
}

TEST_F(ItemSlotListUtilTest, RemovingCountsRefusesMoreThanHeldAndDropsEmptyEntries) {
    ItemSlotListUtil::PlusItemCount("flour", 3);
    // Removal is all or nothing: asking for 5 of 3 leaves 3, not zero.
    ItemSlotListUtil::MinusItemCount("flour", 5);
    EXPECT_EQ(ItemSlotListUtil::GetItemCount("flour"), 3);
    ItemSlotListUtil::MinusItemCount(0, 3);
    EXPECT_EQ(ItemSlotListUtil::GetItemCount(0), 0);
    // Reaching zero erases the entry, so code that walks the counts won't meet this item.
    EXPECT_FALSE(GlobalState::savedSlot->Inventory()->items.minItemFdCount.ContainsKey(0));
    // Unit-food recipes always list their first two slots, empty or not; common items list none.
    EXPECT_EQ(ItemSlotListUtil::GetItemSlotKeys(0), (std::vector<std::string>{"", ""}));
    // An empty slot asks for nothing and so counts as met.
    EXPECT_EQ(ItemSlotListUtil::GetItemMixCntState(0), (std::vector<bool>{true, true}));
    EXPECT_TRUE(ItemSlotListUtil::GetItemSlotKeys(1).empty());
}
