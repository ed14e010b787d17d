#include "battle/missions/SubMissionBook.h"
#include "engine/core/Error.h"
#include "data/GlobalState.h"

#include <gtest/gtest.h>

using battle::SubMissionBook;
using data::FunctionEnumData;

namespace {
// Row i of the sub-mission table is detector i, with text row i.
void Tables() {
    // One number serves as row ID, detector and text row, so the leading number of a cell such as
    // "8/50" names the detector under test directly.
    constexpr int kDetectors = 12;
    std::vector<data::StageSubMissionData> rows;
    rows.reserve(kDetectors);
    for (int i = 0; i < kDetectors; ++i)
        rows.push_back({i, static_cast<FunctionEnumData>(i), i});
    data::GlobalState::stageSubMissionDatas = rows;
}
SubMissionBook Book(const std::string& cell,
                    const std::optional<std::map<int, bool>>& stored = std::nullopt) {
    // The table has to be in place before Build runs, because the cell only holds a row number
    // into it.
    Tables();
    SubMissionBook book;
    SubMissionBook::Texts texts;
    // Row 0 has one mark and the other rows two, which is enough for the longest cell used here.
    // Filling more values than there are marks throws.
    texts.submission = [](int row) {
        return row == 0 ? std::string("Clear within [N] seconds") : "goal [N] [N]";
    };
    texts.allyUnitName = [](int unit) { return "unit" + std::to_string(unit); };
    book.Build({cell}, stored, texts);
    return book;
}
} // namespace

TEST(SubMissions, TextsFillTheirMarks) {
    EXPECT_EQ(Book("0/120").missionDatas[0].missionText, "Clear within 120 seconds");
    // The first parameter passes through allyUnitName (5 becomes "unit5"), while the second stays
    // a plain count.
    EXPECT_EQ(Book("2/5&3").missionDatas[0].missionText, "goal unit5 3");
    EXPECT_EQ(SubMissionBook::FillText("a [N] b [N]", {"1"}), "a 1 b [N]");
    EXPECT_THROW(SubMissionBook::FillText("a [N]", {"1", "2"}), engine::Error);
}

TEST(SubMissions, TheTwelveDetectors) {
    // Each case: the cell, the start value, an event, the value after it, whether it toasted.
    struct Case {
        const char* cell;
        bool start;
        std::function<void(SubMissionBook&)> event;
        bool after;
        int toasts;
    };
    // The pairs pin down each boundary. 119.5 beats a limit of 120 but 120 itself does not; 3
    // calls stay under a cap of 4 but 4 calls lose the goal; a fall from 5 allies to 4 is one
    // loss, allowed under 2, while 5 to 3 is two and fails.
    const Case cases[] = {
        {"0/120", false, [](SubMissionBook& b) { b.DetectTimeAttack1(119.5f); }, true, 1},
        {"0/120", false, [](SubMissionBook& b) { b.DetectTimeAttack1(120); }, false, 0},
        {"1/60", false, [](SubMissionBook& b) { b.DetectTimeAttack2(61); }, true, 1},
        {"2/5&3", false,
         [](SubMissionBook& b) {
             // Only two of these calls are for unit 5, one short of the three needed; the call for
             // unit 4 must not count.
             for (int unit : {5, 4, 5})
                 b.DetectCallAllyUnit1(unit);
         },
         false, 0},
        {"2/5&3", false,
         [](SubMissionBook& b) {
             // Unit 5 is called four times. The third call achieves the goal and the fourth must
             // not toast again.
             for (int unit : {5, 5, 4, 5, 5})
                 b.DetectCallAllyUnit1(unit);
         },
         true, 1},
        {"3/4", true, [](SubMissionBook& b) { b.DetectCallAllyUnit2(3); }, true, 0},
        {"3/4", true, [](SubMissionBook& b) { b.DetectCallAllyUnit2(4); }, false, 0},
        {"4/2", false, [](SubMissionBook& b) { b.DetectAirbourne1(2); }, true, 1},
        {"5", true, [](SubMissionBook& b) { b.DetectAirbourne2(1); }, false, 0},
        {"6", false, [](SubMissionBook& b) { b.DetectBreakEnemyTransporter1(0); }, true, 1},
        {"6", false, [](SubMissionBook& b) { b.DetectBreakEnemyTransporter1(1); }, false, 0},
        {"7", true, [](SubMissionBook& b) { b.DetectBreakEnemyTransporter2(); }, false, 0},
        {"8/50", true,
         [](SubMissionBook& b) {
             b.DetectCommHPClear(40, 100, false); // lost
             b.DetectCommHPClear(55, 100, false); // regained silently
             b.DetectCommHPClear(55, 100, true);  // already achieved: no toast
         },
         true, 0},
        {"8/50", true, [](SubMissionBook& b) { b.DetectCommHPClear(40, 100, true); }, false, 0},
        {"9/2", true, [](SubMissionBook& b) { b.DetectDieAllyUnit(5, 4); }, true, 0},
        {"9/2", true, [](SubMissionBook& b) { b.DetectDieAllyUnit(5, 3); }, false, 0},
        {"10/2&3", false,
         [](SubMissionBook& b) {
             // Three reports in a row may give only one toast in total, even though the goal stays
             // met.
             b.DetectPowerSkill({0, 2, 0});
             b.DetectPowerSkill({0, 3, 0});
             b.DetectPowerSkill({0, 4, 0});
         },
         true, 1},
        {"11/5", false, [](SubMissionBook& b) { b.DetectCommKill(5); }, true, 1},
        {"11/5", false, [](SubMissionBook& b) { b.DetectCommKill(4); }, false, 0},
    };
    for (const Case& c : cases) {
        SubMissionBook book = Book(c.cell);
        int toasts = 0;
        // Hooked up after Build, so a goal that merely starts achieved is not counted as a toast.
        book.onAchieved = [&](const battle::SubMissionData&) { ++toasts; };
        EXPECT_EQ(book.missionDatas[0].isSuccess, c.start) << c.cell;
        c.event(book);
        EXPECT_EQ(book.missionDatas[0].isSuccess, c.after) << c.cell;
        EXPECT_EQ(toasts, c.toasts) << c.cell;
    }
}

TEST(SubMissions, AStoredWinCarriesOverButAStoredLossDoesNot) {
    // Lost last time: a goal that starts achieved starts achieved again and can still be earned.
    EXPECT_TRUE(Book("5", std::map<int, bool>{{5, false}}).missionDatas[0].isSuccess);
    EXPECT_FALSE(Book("4/2", std::map<int, bool>{{4, false}}).missionDatas[0].isSuccess);
    // Without the stored win this goal starts unachieved, so the flag can only come from the
    // stored map.
    EXPECT_TRUE(Book("4/2", std::map<int, bool>{{4, true}}).missionDatas[0].isSuccess);
}

TEST(SubMissions, DetectorsIgnoreStagesWithoutThemAndRejectBadParameters) {
    SubMissionBook book = Book("0/120");
    book.DetectCommKill(100); // no such goal: nothing happens
    EXPECT_EQ(book.GetSubMissionData(FunctionEnumData::CommKill), nullptr);
    // Building accepts the unreadable number; it is rejected only when the detector needs it,
    // which is why this line stands outside the EXPECT_THROW.
    SubMissionBook bad = Book("0/soon");
    EXPECT_THROW(bad.DetectTimeAttack1(1), engine::Error);
}
