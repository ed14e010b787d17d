// A style given to a built widget at run time: its fields (and its base's) take the style's
// values, attributes the widget lacks are passed over, and an unknown style changes nothing.
#include "UiFixture.h"

#include "engine/ui/Text.h"

#include <fstream>

using namespace engine;
using namespace testing_ui;

TEST_F(UiTest, StyleAppliedAtRunTimeSetsTheFieldsItNames) {
    std::filesystem::create_directories(root / "Styles");
    std::ofstream(root / "Styles/look.xml") << R"(<Styles>
  <Style name="big" fontSize="30"/>
  <Style name="lit" base="big" color="#f8b62d" sprite="ui/none"/>
</Styles>)";
    SceneLoader::Reload();
    auto& text = *Build(R"(<Text name="caption" color="#000000" fontSize="12" text="x"/>)").Get<ui::Text>();

    EXPECT_TRUE(SceneLoader::ApplyStyle(text, "lit"));
    EXPECT_EQ(text.color, Color::FromBytes(0xf8, 0xb6, 0x2d));
    EXPECT_EQ(text.fontSize, 30.0f);

    const Color before = text.color;
    EXPECT_FALSE(SceneLoader::ApplyStyle(text, "missing"));
    EXPECT_EQ(text.color, before);
    EXPECT_EQ(ErrorCount(), 1);
    ResetErrorCount();
}
