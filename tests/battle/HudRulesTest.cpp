#include "battle/hud/HudRules.h"

#include <gtest/gtest.h>

using namespace battle;

TEST(HudRules, ClockAndCounterTexts) {
    // One label's text written over from second to second, as the battle's clock does.
    const std::pair<float, const char*> clock[] = {{605, "<color=#B75523>10:05</color>"},
                                                   {65.7f, "<color=#F8B62D>1:05</color>"},
                                                   {480, "<color=#B75523>8:00</color>"},
                                                   {479.99f, "<color=#F8B62D>7:59</color>"},
                                                   {599.9f, "<color=#B75523>9:59</color>"}};
    std::string text = "left over";
    for (auto& [seconds, shown] : clock) {
        ClockText(seconds, "F8B62D", "B75523", text);
        EXPECT_EQ(text, shown) << seconds;
    }
    EXPECT_EQ(PeopleCountText(5), "05");
    EXPECT_EQ(PeopleCountText(0), "00");
    EXPECT_EQ(PeopleCountText(10), "10");
}

TEST(HudRules, MarkerAndRewardRoll) {
    EXPECT_FLOAT_EQ(MarkerLocalX(20, -20, 20, 150), 150);
    EXPECT_FLOAT_EQ(MarkerLocalX(-20, -20, 20, 150), -150);
    EXPECT_FLOAT_EQ(MarkerLocalX(0, -20, 20, 150), 0);
    EXPECT_FLOAT_EQ(MarkerLocalX(-10, -20, 20, 150), -75);

    std::vector<float> ranges{40, 70, 90, 100};
    struct Case {
        int draw, item;
    } cases[] = {{0, 0}, {39, 0}, {40, 1}, {69, 1}, {70, 2}, {89, 2}, {90, 3}, {99, 3}};
    for (auto& c : cases)
        EXPECT_EQ(RewardIndexForDraw(c.draw, ranges), c.item) << c.draw;
    EXPECT_EQ(RewardIndexForDraw(0, {0, 50, 80, 100}), 1); // an entry of 0 percent never wins
}

TEST(HudRules, DamageDigits) {
    auto d = LayOutDamage(-37, 0.26f);
    EXPECT_TRUE(d.negative);
    EXPECT_FALSE(d.miss);
    EXPECT_FALSE(d.used[0]);
    EXPECT_EQ(d.digit[1], 3);
    EXPECT_EQ(d.digit[2], 7);
    EXPECT_FLOAT_EQ(d.x[1], -0.13f);
    EXPECT_FLOAT_EQ(d.x[2], 0.13f);

    auto heal = LayOutDamage(5, 0.26f);
    EXPECT_FALSE(heal.negative);
    EXPECT_TRUE(heal.used[2] && !heal.used[1]);
    EXPECT_FLOAT_EQ(heal.x[2], 0);

    EXPECT_TRUE(LayOutDamage(0, 0.26f).miss);

    auto hundred = LayOutDamage(-100, 0.26f);
    EXPECT_TRUE(hundred.used[0] && hundred.used[1] && hundred.used[2]);
    EXPECT_FLOAT_EQ(hundred.x[0], -0.26f);

    auto big = LayOutDamage(-12345, 0.26f);
    EXPECT_EQ(big.digit[0], 9);
    EXPECT_EQ(big.digit[2], 9);
}

TEST(HudRules, NumbersInACrowdAreSetApart) {
    // A melee's numbers land on a few bars at once: after separating, no two overlap, and the
    // oldest keeps its place.
    std::vector<engine::Rect> boxes;
    boxes.reserve(40);
    for (int i = 0; i < 40; ++i)
        boxes.push_back({0.05f * static_cast<float>(i % 3), 0.04f * static_cast<float>(i % 4), 0.45f, 0.34f});
    auto first = boxes[0];
    std::vector<engine::Vec2> moves;
    SeparateNumbers(boxes, 0.02f, moves);
    EXPECT_EQ(boxes[0], first);
    EXPECT_EQ(moves[0].x, 0);
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j)
            EXPECT_FALSE(boxes[i].Overlaps(boxes[j])) << i << " and " << j;
    // Numbers that arrive one at a time among numbers already apart land where the whole pass
    // puts them.
    std::vector<engine::Rect> oneByOne;
    for (int i = 0; i < 40; ++i) {
        oneByOne.push_back(
            {0.05f * static_cast<float>(i % 3), 0.04f * static_cast<float>(i % 4), 0.45f, 0.34f});
        EXPECT_EQ(SeparateNewest(oneByOne, 0.02f), moves[static_cast<size_t>(i)]) << i;
    }
    EXPECT_EQ(oneByOne, boxes);
    // Numbers of different widths: a wide one far to the left still reaches under a narrow one.
    std::vector<engine::Rect> mixed;
    for (int i = 0; i < 30; ++i) {
        float w = i % 5 == 0 ? 1.6f : 0.3f;
        mixed.push_back({0.07f * static_cast<float>(i % 6) - (w > 1 ? 1.2f : 0),
                         0.05f * static_cast<float>(i % 3), w, 0.34f});
    }
    SeparateNumbers(mixed, 0.02f, moves);
    for (size_t i = 0; i < mixed.size(); ++i)
        for (size_t j = i + 1; j < mixed.size(); ++j)
            EXPECT_FALSE(mixed[i].Overlaps(mixed[j])) << i << " and " << j;
    EXPECT_FLOAT_EQ(OverlapShare({0, 0, 1, 1}, {0.5f, 0, 1, 1}), 0.5f);
    EXPECT_FLOAT_EQ(OverlapShare({0, 0, 1, 1}, {2, 0, 1, 1}), 0);
}
