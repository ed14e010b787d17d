// Text keys of the layouts: a key naming a missing row, an empty row or a row written in one
// language only is named with its file; good keys, label lists and plain texts pass.
#include "data/GlobalState.h"
#include "data/TextKeys.h"

#include <gtest/gtest.h>

using namespace data;
using G = GlobalState;

namespace {

// Each row's ID is its position in the list, so the n in a key such as GUI:n picks the nth pair
// given here, counted from 0.
template <class Row> Table<Row> Rows(const std::vector<std::pair<std::string, std::string>>& texts) {
    std::vector<Row> rows;
    for (auto& [kr, en] : texts) {
        Row row{};
        row.ID = static_cast<int>(rows.size());
        row.KR = kr;
        row.EN = en;
        rows.push_back(row);
    }
    return rows;
}

struct TextKeys : testing::Test {
    // These copies are taken when the fixture is constructed, before SetUp replaces the shared
    // static tables; TearDown puts them back so that later tests in the process don't see these
    // rows.
    Table<LocalizationGUITextData> gui = G::localizationGUITextDatas;
    Table<LocalizationTimedMessageData> timed = G::localizationTimedMessageDatas;
    void SetUp() override {
        // One row for each outcome: 0 has both languages, 1 has neither, 2 lacks English and 3
        // lacks Korean.
        G::localizationGUITextDatas =
            Rows<LocalizationGUITextData>({{"확인", "OK"}, {"", ""}, {"취소", ""}, {"", "Later"}});
        G::localizationTimedMessageDatas = Rows<LocalizationTimedMessageData>({{"골드 부족", "No gold"}});
    }
    void TearDown() override {
        G::localizationGUITextDatas = gui;
        G::localizationTimedMessageDatas = timed;
    }
};

} // namespace

TEST_F(TextKeys, NamesEveryKeyWithoutTextInBothLanguages) {
    const char* xml = R"xml(<Scene>
  <Text name="a" text="GUI:0"/><Button name="b" text="GUI:1"/><Dialog title="GUI:2"/>
  <Text name="c" text="GUI:3"/><Text name="d" text="GUI:9"/><Text name="e" text="Timed:0"/>
  <Text name="f" text="12:30"/><Text name="g" text="Score: 10"/><Button onClick="Open(1)"/>
  <LocalizationManager labels="/Canvas/x GUIText 0; /Canvas/y GUIText 1; /Canvas/z 3 7"/>
</Scene>)xml";
    // The whole list is compared, so order counts and an extra fault fails the test: GUI:0,
    // Timed:0, 12:30 and the label entry for row 0 must add nothing. The label entry "3 7" names
    // no table and is looked up as GUI text row 7.
    const std::vector<std::string> expected = {
        "Scenes/A.xml: GUI:1: LocalizationGUIText row 1 is empty",
        "Scenes/A.xml: GUI:2: LocalizationGUIText row 2 has no English text",
        "Scenes/A.xml: GUI:3: LocalizationGUIText row 3 has no Korean text",
        "Scenes/A.xml: GUI:9: LocalizationGUIText has no row 9",
        "Scenes/A.xml: GUIText 1: LocalizationGUIText row 1 is empty",
        "Scenes/A.xml: 3 7: LocalizationGUIText has no row 7",
    };
    EXPECT_EQ(CheckTextKeys("Scenes/A.xml", xml), expected);
}

TEST_F(TextKeys, AMissingTableIsAFault) {
    // Row 0 was good until now, so the fault comes from the table being absent.
    G::localizationGUITextDatas = std::nullopt;
    ASSERT_TRUE(TextRowFault("GUI", 0));
    EXPECT_EQ(*TextRowFault("GUI", 0), "LocalizationGUIText has no row 0");
    EXPECT_FALSE(TextRowFault("Timed", 0));
    EXPECT_FALSE(TextRowFault("Nothing", 0));
}
