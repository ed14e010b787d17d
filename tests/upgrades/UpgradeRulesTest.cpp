/*
 * Pins the numeric rules for tactics, forging and ally levels by calling free functions with
 * literal inputs, so no game state has to be set up. Most tests walk a table of cases in which
 * inputs and expected results share a row, and the streamed values tell which row failed. The
 * tactics refund and the ally side limit read stat tables built in memory, where row order carries
 * meaning. In the refusal checks -1 means nothing stands in the way, while 0 is a real refusal
 * code.
 */
#include "upgrades/allies/AllyLevelRules.h"
#include "upgrades/commander/ForgeRules.h"
#include "upgrades/commander/TacticsRules.h"

#include <gtest/gtest.h>

namespace {

using data::TacticsTypeEnumData;
using namespace upgrades;

std::vector<data::UnitCommanderStat_TacticsData> TwoTactics() {
    // Tactic 0 has three levels (rows 0-2), tactic 1 two levels (rows 3-4).
    std::vector<data::UnitCommanderStat_TacticsData> rows(5);
    // The arrays run parallel to the rows: a sixth row needs an entry in each, a larger vector, a
    // new loop bound and a look at the i < 3 split.
    const int lv[] = {1, 2, 3, 1, 2}, gold[] = {0, 100, 250, 0, 400}, medal[] = {0, 1, 3, 0, 2};
    for (int i = 0; i < 5; ++i) {
        rows[i].ID = i;
        rows[i].Lv = lv[i];
        rows[i].TacticsID = i < 3 ? 0 : 1;
        rows[i].Gold = gold[i];
        rows[i].Medal = medal[i];
    }
    return rows;
}

// The ID names the tactic's first row and stays there as the level rises. Level 3 of tactic 0 sums
// rows 0 to 2: 0 + 100 + 250 = 350 gold and 0 + 1 + 3 = 4 medals.
TEST(TacticsRules, RefundCountsEveryLevelUpToTheCurrentOne) {
    auto rows = TwoTactics();
    struct Case {
        int statID, lv, max;
        long long gold;
        int medal;
    };
    for (const Case& c :
         {Case{0, 1, 3, 0, 0}, Case{0, 2, 3, 100, 1}, Case{0, 3, 3, 350, 4}, Case{3, 2, 2, 400, 2}}) {
        auto r = GetRefundAssets(rows, c.statID, c.lv, c.max);
        EXPECT_EQ(r.gold, c.gold) << c.statID << " lv " << c.lv;
        EXPECT_EQ(r.medal, c.medal) << c.statID << " lv " << c.lv;
    }
}

TEST(TacticsRules, UpgradeRefusalsComeInOrder) {
    // Gold and medals are zero here too, so getting 8 shows that the flag is tested before either
    // of them.
    EXPECT_EQ(TacticsUpgradeRefusal(true, 0, 0, 0), 8);
    EXPECT_EQ(TacticsUpgradeRefusal(false, 0, 0, 5), 0); // no gold even for a free row
    EXPECT_EQ(TacticsUpgradeRefusal(false, 99, 100, 5), 0);
    EXPECT_EQ(TacticsUpgradeRefusal(false, 100, 100, 0), 7);
    EXPECT_EQ(TacticsUpgradeRefusal(false, 100, 100, 1), -1); // exact gold, one medal for a row asking 3
}

TEST(TacticsRules, AngerSkillsOpenInOrder) {
    struct Case {
        TacticsTypeEnumData type;
        int lv, unlocked;
        bool allowed;
        int after, message;
    };
    // An opening tactic needs the level below its own already unlocked and then raises it: level 3
    // with 2 held gives 3. BulletShower needs its own level held and leaves it unchanged. A
    // refusal also leaves it unchanged, with message 10 when 0 is held and 9 when 1 is held.
    const Case cases[] = {
        {TacticsTypeEnumData::MinigunUnlock, 2, 1, true, 2, -1}, // opens the second level
        {TacticsTypeEnumData::MinigunUnlock, 2, 0, false, 0, 10},
        {TacticsTypeEnumData::BulletShower, 2, 1, false, 1, 9},
        {TacticsTypeEnumData::BulletShower, 2, 2, true, 2, -1},
        {static_cast<TacticsTypeEnumData>(16), 3, 0, false, 0, 10},
        {static_cast<TacticsTypeEnumData>(15), 3, 1, false, 1, 9},
        {static_cast<TacticsTypeEnumData>(15), 3, 2, true, 3, -1},
        {TacticsTypeEnumData::SwordAuraUnlock, 1, 0, true, 0, -1}, // never tested, never raises
        {TacticsTypeEnumData::PowerWalking, 0, 0, true, 0, -1},
    };
    for (const Case& c : cases) {
        auto v = ValidateAngerSkill(c.type, c.lv, c.unlocked);
        EXPECT_EQ(v.allowed, c.allowed) << static_cast<int>(c.type);
        EXPECT_EQ(v.unlockedLv, c.after) << static_cast<int>(c.type);
        EXPECT_EQ(v.message, c.message) << static_cast<int>(c.type);
    }
}

TEST(TacticsRules, UnlockedAngerLevelIsRebuiltFromTheOpeningTactics) {
    EXPECT_EQ(UnlockedAngerLevel({{1, true}, {2, false}, {3, false}}), 1);
    EXPECT_EQ(UnlockedAngerLevel({{1, true}, {2, true}, {3, false}}), 2);
    // After a reset every opening tactic is back below its maximum.
    EXPECT_EQ(UnlockedAngerLevel({{1, false}, {2, false}, {3, false}}), 0);
}

TEST(ForgeRules, LabelsAndRolls) {
    // Nine labels serve levels 1 to 10.
    EXPECT_EQ(ForgeHighlightForLevel(1, 9), 0);
    EXPECT_EQ(ForgeHighlightForLevel(9, 9), 8);
    // Level 10 would give index 9, one past the nine labels, so it stays on the last one.
    EXPECT_EQ(ForgeHighlightForLevel(10, 9), 8);
    EXPECT_TRUE(ForgeSucceeds(99, 0, 1)); // level 1 always succeeds
    // The roll must be strictly below the chance: 69 passes against 70, 70 does not, and a chance
    // of 0 fails even on a roll of 0.
    EXPECT_TRUE(ForgeSucceeds(69, 70, 4));
    EXPECT_FALSE(ForgeSucceeds(70, 70, 4));
    EXPECT_FALSE(ForgeSucceeds(0, 0, 2));
}

TEST(ForgeRules, GiftRefusals) {
    struct Case {
        int paid, shown, highlight, lv, labels;
        bool train;
        int message;
    };
    // Five labels serve levels up to 6, hence the refusal at level 6. The train flag only chooses
    // between 13 and 14 when nothing is shown.
    const Case cases[] = {
        {3, 9, 2, 5, 4, false, 21}, // four labels take three gifts, checked before anything else
        {0, 0, 2, 3, 5, false, 13}, {0, 0, 2, 3, 5, true, 14},
        {2, 5, 0, 3, 5, false, 26}, // the chance is already the first label's
        {0, 5, 4, 6, 5, false, 8},  // at the last level
        {1, 5, 1, 3, 5, false, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ForgeGiftInRefusal(c.paid, c.shown, c.highlight, c.lv, c.labels, c.train), c.message);
    EXPECT_EQ(ForgeGiftOutRefusal(0, 3), 22);
    EXPECT_EQ(ForgeGiftOutRefusal(1, 20), 8);
    EXPECT_EQ(ForgeGiftOutRefusal(1, 3), -1);
    // Without the flag the number passed comes back; with it the result is 7 whatever that number
    // was.
    EXPECT_EQ(ForgeFailArticle(false, 5), 5);
    EXPECT_EQ(ForgeFailArticle(true, 0), 7);
}

TEST(AllyLevelRules, PanelAndHiredLevels) {
    struct Case {
        int att, attMax, hp, hpMax, panel, hired;
        bool attAtMax;
    };
    // Both levels are normally the lower of the two sides, but a maxed side stops counting. The
    // hired level is told only about a maxed attack, which is why 7 and 5 give 5 there.
    const Case cases[] = {
        {4, 30, 4, 30, 4, 4, false},    {3, 30, 5, 30, 3, 3, false},
        {7, 30, 5, 5, 7, 5, false}, // HP maxed at 5: panel shows 7, an unlock counts 5
        {10, 10, 12, 30, 12, 12, true}, {6, 30, 2, 30, 2, 2, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AllyUnitLevel(c.att, c.attMax, c.hp, c.hpMax), c.panel) << c.att << "/" << c.hp;
        EXPECT_EQ(AllyHiredLevel(c.att, c.hp, c.attAtMax), c.hired) << c.att << "/" << c.hp;
    }
}

// The argument is a row index, compared with the row after it, so a unit's rows must stay
// adjacent.
TEST(AllyLevelRules, SideEndsAtTheLastRowOfItsUnit) {
    std::vector<data::UnitAllyMinionStat_HPData> rows(4);
    for (int i = 0; i < 4; ++i)
        rows[i].AllyMinionID = i < 2 ? 0 : 1;
    EXPECT_FALSE(AllySideAtMax(rows, 0));
    EXPECT_TRUE(AllySideAtMax(rows, 1)); // next row is another unit's
    EXPECT_FALSE(AllySideAtMax(rows, 2));
    EXPECT_TRUE(AllySideAtMax(rows, 3)); // past the table
}

TEST(AllyLevelRules, StagesSoundsAndSpans) {
    // 15 is one full ten plus 5, hence "2-5". An exact multiple of ten stays in the chapter it
    // completes, as stage 10.
    EXPECT_EQ(ClearedStageText(15), "2-5");
    EXPECT_EQ(ClearedStageText(10), "1-10");
    EXPECT_EQ(ClearedStageText(20), "2-10");
    EXPECT_EQ(ClearedStageText(0), "0-10");
    EXPECT_EQ(AllyLevelUpSound(4, 5), data::SFXKeyEnumData::UpgradeSuccess);
    EXPECT_EQ(AllyLevelUpSound(5, 5), data::SFXKeyEnumData::UpgradeSuccess);
    // Only a level above the second argument changes the sound; an equal one does not.
    EXPECT_EQ(AllyLevelUpSound(6, 5), data::SFXKeyEnumData::MinionTotalLevelUp);
    auto span = DamageSpan(10, 0.3);
    EXPECT_DOUBLE_EQ(span.first, 7);
    EXPECT_DOUBLE_EQ(span.second, 13);
    EXPECT_EQ(DamageSpan(-4, 0.3).first, -4); // no deviation below zero
    EXPECT_EQ(GeneralNumber(7), "7");
    EXPECT_EQ(GeneralNumber(1.25), "1.25");
}

} // namespace
