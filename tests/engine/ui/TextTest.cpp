/*
 * Checks text from its tags up to the finished widget: parsing rich text, breaking it into lines,
 * then wrapping, shrinking, key lookup and fit in built scenes. The line breaking tests use
 * made-up letter widths so that exact breaks can be expected, while the widget tests use real
 * fonts and mostly check bounds. The text lookup is shared state, so a test that sets one clears
 * it at its end.
 */
#include "UiFixture.h"

#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"

using namespace engine;
using namespace testing_ui;

TEST(RichText, TagsColourAndSizeAndStrayClosersAreDropped) {
    struct Case {
        std::string text, plain;
    };
    // In the fourth row neither <b> nor a colour given as a word counts as a tag, so both stay as
    // letters. With no colour opened, the </color> after them is a stray closer and goes.
    const Case cases[] = {
        {"plain", "plain"},
        {"<color=#ff0000>red</color> and <size=40>big</size>", "red and big"},
        {"stray</color> close</size>", "stray close"},
        {"<b>kept</b> <color=red>kept</color>", "<b>kept</b> <color=red>kept"},
        {"a < b > c", "a < b > c"},
        {"<color=#00ff00>승리</color>", "승리"},
    };
    for (auto& c : cases)
        EXPECT_EQ(ui::StripRichTags(c.text), c.plain) << c.text;
    // Closers match by kind, not by nesting: </color> ends the red while the size opened inside it
    // runs on. So b is red at 20, c is at 40, d has no colour but is still at 40, and e is back to
    // 20.
    auto chars = ui::ParseRichText("a<color=#ff0000>b<size=40>c</color>d</size>e", 20);
    ASSERT_EQ(chars.size(), 5u);
    EXPECT_FALSE(chars[0].color);
    EXPECT_EQ(chars[1].color, Color::FromBytes(255, 0, 0));
    EXPECT_EQ(chars[2].size, 40);
    EXPECT_FALSE(chars[3].color);
    EXPECT_EQ(chars[3].size, 40);
    EXPECT_EQ(chars[4].size, 20);
}

namespace {
// Every letter 10 wide at size 10, so the breaks can be read off by eye.
ui::TextMeasure Fixed() {
    ui::TextMeasure m;
    m.advance = [](char32_t, char32_t, float size) { return size; };
    m.lineHeight = [](float size) { return size * 1.2f; };
    m.ascent = [](float size) { return size; };
    return m;
}
std::vector<std::string> Lines(std::string_view text, float width) {
    auto chars = ui::ParseRichText(text, 10);
    std::vector<std::string> out;
    // A line is a range of indices into the parsed letters, with end left out, so tags are already
    // gone and take up no width.
    for (auto& l : ui::BreakLines(chars, width, true, Fixed())) {
        std::u32string s;
        for (int i = l.begin; i < l.end; ++i)
            s.push_back(chars[i].ch);
        out.push_back(ui::EncodeUtf8(s));
    }
    return out;
}
} // namespace

TEST(TextWrap, BreaksAtSpacesThenBetweenHangulAndCutsOnlyOverlongWords) {
    using V = std::vector<std::string>;
    // "Deploy five" is 11 letters, 110 wide; adding " shield" would make 180. "shield soldiers"
    // would be 150, so those part too. The space at a break belongs to neither line.
    EXPECT_EQ(Lines("Deploy five shield soldiers", 120), (V{"Deploy five", "shield", "soldiers"}));
    EXPECT_EQ(Lines("방패병 다섯을 배치하라", 80), (V{"방패병 다섯을", "배치하라"}));
    EXPECT_EQ(Lines("가나다라마바사아", 30), (V{"가나다", "라마바", "사아"}));
    // With no space to break at, the 11 letters are cut every 4, as 40 holds four of them.
    EXPECT_EQ(Lines("Transporter", 40), (V{"Tran", "spor", "ter"}));
    // A closing newline opens one more, empty line, and empty text still gives one line, not none.
    EXPECT_EQ(Lines("one\ntwo\n", 1000), (V{"one", "two", ""}));
    EXPECT_EQ(Lines("", 100), (V{""}));
}

TEST_F(UiTest, TextWithRealFontsWrapsInsideItsRectAndShrinksToFit) {
    Object& root = Build(R"(<Canvas>
        <Text name="en" size="300 200" fontSize="28" text="Win within one hundred and eighty seconds of the battle"/>
        <Text name="ko" size="300 200" fontSize="28" font="title" text="백팔십 초 안에 전투에서 승리하고 보급품을 모두 지켜라"/>
        <Text name="fit" size="200 40" fontSize="40" shrink="true" minSize="12" wrap="false" text="Next battle begins now"/>
      </Canvas>)");
    for (auto name : {"en", "ko"}) {
        auto* t = At(root, name).Get<ui::Text>();
        auto& lines = t->Lines();
        // Two lines or more show that the text did wrap; the width check alone would also pass for
        // a text that is simply short.
        EXPECT_GE(lines.size(), 2u) << name;
        for (auto& l : lines)
            EXPECT_LE(l.width, 300.01f) << name;
        EXPECT_LE(t->PreferredHeight(), 200) << name;
    }
    auto* fit = At(root, "fit").Get<ui::Text>();
    EXPECT_LT(fit->ShownSize(), 40);
    EXPECT_GE(fit->ShownSize(), 12);
    EXPECT_LE(fit->PreferredWidth(), 200.01f);
}

TEST_F(UiTest, TextKeysResolveThroughTheLookupAndReadBackAsSet) {
    Object& root = Build(R"(<Canvas><Text name="t" size="300 50" text="GUI:101"/></Canvas>)");
    auto* t = At(root, "t").Get<ui::Text>();
    EXPECT_EQ(t->PlainText(), "GUI:101");
    // Static because the lookup returns its address, which must stay good for as long as the
    // lookup is set.
    static const std::string quit = "<color=#ff0000>Quit</color> game?";
    ui::SetTextLookup([](std::string_view key) { return key == "GUI:101" ? &quit : nullptr; });
    EXPECT_EQ(t->text, "GUI:101");
    EXPECT_EQ(t->PlainText(), "Quit game?");
    t->SetText("Plain words");
    EXPECT_EQ(t->PlainText(), "Plain words");
    ui::SetTextLookup({});
}

TEST_F(UiTest, FitCheckFindsTextsThatSpillOutOfTheirRectOrLackLetters) {
    Object& root = Build(R"(<Canvas>
        <Text name="fits" size="300 40" fontSize="28" text="Deploy"/>
        <Text name="tall" size="300 40" fontSize="28" text="Win within one hundred and eighty seconds"/>
        <Text name="wide" size="100 200" fontSize="28" wrap="false" text="Reinforcements"/>
        <Text name="shrunk" size="100 40" fontSize="28" shrink="true" minSize="8" wrap="false" text="Reinforcements"/>
        <Text name="floor" size="100 40" fontSize="28" shrink="true" minSize="24" wrap="false" text="Reinforcements"/>
        <Text name="hangul" size="300 40" fontSize="28" text="방패병"/>
        <Text name="runes" size="300 40" fontSize="28" text="a&#x16A0;b&#x16A0;"/>
      </Canvas>)");
    struct Case {
        const char* name;
        bool overflows;
        std::u32string missing;
    };
    // "shrunk" and "floor" differ only in minSize: going down to 8 fits the word into 100,
    // stopping at 24 does not. "runes" holds the same unknown letter twice but reports it once,
    // and a missing letter does not count as spilling over.
    const Case cases[] = {
        {"fits", false, U""}, {"tall", true, U""},    {"wide", true, U""},         {"shrunk", false, U""},
        {"floor", true, U""}, {"hangul", false, U""}, {"runes", false, U"\u16A0"},
    };
    for (auto& c : cases) {
        auto fit = At(root, c.name).Get<ui::Text>()->CheckFit();
        EXPECT_EQ(fit.overflows, c.overflows) << c.name;
        EXPECT_EQ(fit.missingLetters, c.missing) << c.name;
    }
}

TEST_F(UiTest, OnlyATextTheLookupKnowsIsAKey) {
    Object& root = Build(R"(<Canvas><Text name="k" size="300 50" text="GUI:7"/>
        <Text name="p" size="300 50" text="GUI:8"/></Canvas>)");
    static const std::string empty;
    // A key is told by the lookup returning a pointer rather than null, whatever the string behind
    // it holds. GUI:8 looks just like a key but gets null, so it is plain text.
    ui::SetTextLookup([](std::string_view key) { return key == "GUI:7" ? &empty : nullptr; });
    EXPECT_TRUE(At(root, "k").Get<ui::Text>()->IsKey());
    EXPECT_FALSE(At(root, "p").Get<ui::Text>()->IsKey());
    ui::SetTextLookup({});
}
