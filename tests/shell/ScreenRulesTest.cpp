// Rules of the slot, lobby and settings screens that need no scene.
#include "data/GlobalState.h"
#include "save/SavedSlotInfo.h"
#include "shell/settings/CustomerServiceManager.h"
#include "shell/settings/EventCodeManager.h"
#include "shell/slots/SlotItem.h"

#include <gtest/gtest.h>

using namespace shell;

namespace {

// The row starts value-initialised, so a field not set here is zero or empty. Only a side stage
// has to name its type.
data::StageStageData Row(data::DifficultyEnumData d, int chapter, int stage,
                         data::StageTypeEnumData type = data::StageTypeEnumData::Battle) {
    data::StageStageData row{};
    row.Difficulty = d;
    row.Chapter = chapter;
    row.StageNum = stage;
    row.StageType = type;
    return row;
}

save::SavedSlotInfo Slot(data::DifficultyEnumData d, int chapter, int stage) {
    save::SavedSlotInfo info;
    info.difficulty = d;
    info.chapter = chapter;
    info.stage = stage;
    return info;
}

} // namespace

TEST(SlotRow, ShowsTheBattleAfterTheLastClearedOne) {
    using D = data::DifficultyEnumData;
    // The table is shared global state, so the test resets it at the end. Its order matters: the
    // next stage is the next Battle row, across chapters and difficulties.
    data::GlobalState::stageStageDatas = std::vector<data::StageStageData>{
        Row(D::Normal, 1, 1), Row(D::Normal, 1, 2), Row(D::Normal, 1, 3, data::StageTypeEnumData::FireFight),
        Row(D::Normal, 2, 1), Row(D::Hard, 1, 1)};

    // Chapter 0, stage 0 matches no row, yet it gives the first battle; the unknown 9-9 below
    // gives nothing.
    auto fresh = SlotItem::NextStageOf(Slot(D::Normal, 0, 0));
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->chapter, 1);
    EXPECT_EQ(fresh->stage, 1);

    // Side stages are stepped over.
    auto next = SlotItem::NextStageOf(Slot(D::Normal, 1, 2));
    ASSERT_TRUE(next);
    EXPECT_EQ(next->chapter, 2);
    EXPECT_EQ(next->stage, 1);

    // 2-1 is the last Normal row, so the search runs on into Hard.
    auto hard = SlotItem::NextStageOf(Slot(D::Normal, 2, 1));
    ASSERT_TRUE(hard);
    EXPECT_EQ(hard->difficulty, D::Hard);

    // The last row still gives a result, flagged clearedAll, so an empty one is left to mean a
    // stage that was not found.
    auto last = SlotItem::NextStageOf(Slot(D::Hard, 1, 1));
    ASSERT_TRUE(last);
    EXPECT_TRUE(last->clearedAll);

    EXPECT_FALSE(SlotItem::NextStageOf(Slot(D::Hard, 9, 9))); // a stage the table no longer has
    data::GlobalState::stageStageDatas.reset();
}

TEST(SupportMail, EncodesSubjectAndBodySoNoFactAddsFields) {
    CustomerServiceManager::MailFacts facts{"help@kestrava.example", "0.1.0",  "7",      "off-line User",
                                            "a&b=c@x.org",           "Box ?x", "Linux 6"};
    auto link = CustomerServiceManager::MailLink(facts);
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix check.
    EXPECT_EQ(link.rfind("mailto:help@kestrava.example?subject=KVD-%5BError%5D&body=", 0), 0u) << link;
    auto body = link.substr(link.find("&body=") + 6);
    EXPECT_EQ(body.find_first_of("&=? \n"), std::string::npos) << body;
    EXPECT_NE(body.find("a%26b%3Dc%40x.org"), std::string::npos);

    // Decoding gives back the body as written.
    std::string decoded;
    // An escape is three characters long: for %26 the two hex digits give 0x26, the ampersand,
    // then i += 2 and the loop's own step move past it.
    for (size_t i = 0; i < body.size(); ++i) {
        if (body[i] == '%') {
            decoded += static_cast<char>(std::stoi(body.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            decoded += body[i];
        }
    }
    EXPECT_EQ(decoded, CustomerServiceManager::MailBody(facts));
    // Escapes are made per UTF-8 byte, so this one character becomes three.
    EXPECT_EQ(CustomerServiceManager::PercentEncode("한"), "%ED%95%9C");
}

TEST(EventCode, AcceptsOncePerVisitAndIsCaseSensitive) {
    std::string code = EventCodeManager::EventCode();
    EXPECT_EQ(code.size(), 13u);
    EventCodeManager visit;
    EXPECT_EQ(visit.Answer("nope"), 39);
    std::string upper = code;
    // The shift gives a capital only if the code starts with a lowercase letter.
    upper[0] = static_cast<char>(upper[0] - 'a' + 'A');
    EXPECT_EQ(visit.Answer(upper), 39);
    // The two wrong answers before this have not used up the visit; only an accepted code makes
    // the next try answer 40.
    EXPECT_EQ(visit.Answer(code), 38);
    EXPECT_EQ(visit.Answer(code), 40);
    EventCodeManager nextVisit;
    EXPECT_EQ(nextVisit.Answer(code), 38);
}
