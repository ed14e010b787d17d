// The shared utilities: the currency bar, screen labels, task waits and network-time texts.
#include "save/Fixture.h"

#include "common/CalcUtil.h"
#include "common/LocalizationManager.h"
#include "common/LocalizationUtil.h"
#include "common/ShortMessage.h"
#include "common/TimeUtil.h"
#include "common/WaitForTaskGeneric.h"
#include "engine/Engine.h"
#include "engine/scene/World.h"
#include "save/Inventory.h"
#include "save/SavedSlot.h"
#include "save/SavedSlotInfoList.h"
#include "save/Settings.h"
#include "save/UserStatus.h"
#include "save/WalletManager.h"

using namespace save;
using data::GlobalState;
using engine::World;
using engine::ui::Text;

namespace {

// Gives each test small localization tables, one empty save slot and a scene object carrying the
// text lookup. The state is global, so tests that need it must use this fixture.
class CommonTest : public fixture::Install {
protected:
    void SetUp() override {
        Install::SetUp();
        Write("JsonData/LocalizationGUIText.txt",
              R"([{"ID":0,"KR":"확인","EN":"OK"},{"ID":1,"KR":"취소","EN":"Cancel"}])");
        Write("JsonData/LocalizationType.txt", R"([{"ID":0,"KR":"보병","EN":"Infantry"}])");
        Write("JsonData/LocalizationItem.txt", R"([{"ID":0,"KR":"푸딩","EN":"Pudding"}])");
        // A failed import ends SetUp here, and gtest then skips the test body instead of running
        // it on missing tables.
        ASSERT_FALSE(data::ImportTables().has_value());
        GlobalState::settings = std::make_shared<Settings>();
        GlobalState::currentSaveSlotId = 0;
        // The list needs one entry so that the current slot ID 0 has something to refer to.
        GlobalState::savedSlotInfoList = std::make_shared<SavedSlotInfoList>(std::vector<SavedSlotInfo>(1));
        GlobalState::savedSlot = std::make_shared<SavedSlot>();
        GlobalState::userStatus = std::make_shared<UserStatus>();
        World::Get().Create("texts").Add<common::LocalizationUtil>();
    }
    void TearDown() override {
        // Scene objects go first, while the state that the base fixture installed is still there;
        // this mirrors the order in SetUp.
        World::Get().Clear();
        Install::TearDown();
    }
    // Walks a path below the parent, creates the nodes that are missing and puts a Text on the
    // last one. "Gold/Cnt" makes Gold under the parent and Cnt under Gold; a node that already
    // exists is reused, so paths can share parents.
    static Text& AddText(engine::Object& parent, const std::string& path) {
        engine::Object* at = &parent;
        size_t start = 0;
        while (start <= path.size()) {
            size_t slash = path.find('/', start);
            std::string part =
                path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
            auto* next = at->Find(part);
            at = next ? next : &World::Get().Create(part, at);
            // No further slash means this part was the last. This is the normal way out of the
            // loop.
            if (slash == std::string::npos) break;
            start = slash + 1;
        }
        return at->Add<Text>();
    }
};

} // namespace

TEST(WalletManager, ConvertCurrencyGroupsAndCutsTowardsZero) {
    struct Case {
        std::int64_t gold;
        // Below a million the number is only grouped. From there it is shown in thousands with one
        // decimal that is cut: 1,234,567 becomes 1,234.5k. Rounding would turn 999,999,999 into
        // 1,000,000.0k. From a billion on the text stays at 1,000.0M, even for seven billion.
        const char* shown;
    } cases[] = {{0, "0"},
                 {999'999, "999,999"},
                 {1'000'000, "1,000.0k"},
                 {1'234'567, "1,234.5k"},
                 {999'999'999, "999,999.9k"},
                 {1'000'000'000, "1,000.0M"},
                 {7'000'000'000, "1,000.0M"}};
    for (auto& c : cases)
        EXPECT_EQ(WalletManager::ConvertCurrency(c.gold), c.shown) << c.gold;
}

TEST(CalcUtil, SpreadBoundIsNeverNegativeAndSightStaysWithinItsPercent) {
    EXPECT_EQ(common::CalcUtil::GetDeviation(-10, 0.3f), 0);
    EXPECT_EQ(common::CalcUtil::GetDeviation(0, 0.3f), 0);
    EXPECT_FLOAT_EQ(common::CalcUtil::GetDeviation(100, 0.3f), 30);
    EXPECT_EQ(common::CalcUtil::GetDeviateProjSight(5, 0), 5);
    // The sight is drawn at random, so many draws are checked against the limits 5 - 0.5 and 5 +
    // 0.5 instead of one exact value.
    for (int i = 0; i < 200; ++i) {
        float sight = common::CalcUtil::GetDeviateProjSight(5, 0.5f);
        EXPECT_GE(sight, 4.5f);
        EXPECT_LE(sight, 5.5f);
    }
}

TEST_F(CommonTest, BarShowsThePlayingWalletAndWarnsAboveTheGoldCap) {
    auto& bar = World::Get().Create("bar");
    auto& gold = AddText(bar, "Gold/Cnt");
    auto& ruby = AddText(bar, "Ruby/Cnt");
    auto& wallet = GlobalState::savedSlot->Inventory()->wallet;
    wallet.Init();
    GlobalState::isLoaded = true;
    // Set before the bar exists, so the text checked below shows that the bar reads the wallet
    // when it is added.
    wallet.SetGoldCnt(1'500'000);
    bar.Add<WalletManager>(); // without an ad-coin text: that one is optional
    EXPECT_EQ(gold.text, "1,500.0k");
    EXPECT_EQ(ruby.text, "0");

    // The counter runs on across messages, so the test compares it with its earlier value and not
    // with 1.
    int before = common::ShortMessage::ShownCount(15);
    wallet.SetGoldCnt(6'000'000'000LL); // cap 5,000,000,000 in the fixture
    // Six billion is cut to one above the cap of five billion, so being over the cap remains
    // visible in the stored count.
    EXPECT_EQ(wallet.GoldCnt(), 5'000'000'001LL);
    EXPECT_EQ(gold.text, "1,000.0M");
    EXPECT_EQ(common::ShortMessage::ShownCount(15), before + 1);

    // Another slot's wallet, read for a reward, leaves the bar alone.
    Inventory other;
    other.wallet.Init();
    other.wallet.SetGoldCnt(42);
    EXPECT_EQ(gold.text, "1,000.0M");
    WalletManager::instance->SetADCoinCnt(5); // no text: nothing happens
}

TEST_F(CommonTest, LabelsFillInTheSettingLanguageWhenEnabled) {
    auto& screen = World::Get().Create("screen");
    // The labels are filled on enabling, so the screen stays off until the list is complete.
    screen.SetActive(false);
    auto& ok = AddText(screen, "btnOK/txt");
    auto& kind = AddText(screen, "txtKind");
    auto& manager = screen.Add<common::LocalizationManager>();
    // Languages other than English read Korean; an unknown table number reads the type texts.
    GlobalState::settings->SetLang(data::LangCodeEnumData::FR);
    manager.labelObjects = {
        common::LocalizationManager::SetLocalObject(*screen.Find("btnOK/txt"), "ok", {}, 0)};
    // The sheet is chosen on the stored entry; ID 0 of the GUI texts is the OK label.
    manager.labelObjects[0].sheet = common::LocalizationManager::LabelObject::Sheet::GUIText;
    manager.labelObjects.push_back(common::LocalizationManager::SetLocalObject(
        *screen.Find("txtKind"), "kind", static_cast<common::LocalizationManager::LabelObject::Sheet>(7), 0));
    screen.SetActive(true);
    EXPECT_EQ(ok.text, "확인");
    EXPECT_EQ(kind.text, "보병");

    // A change of language shows at the next filling, not before.
    GlobalState::settings->SetLang(data::LangCodeEnumData::EN);
    EXPECT_EQ(ok.text, "확인");
    // Switching the screen off and on is what triggers the next filling.
    screen.SetActive(false);
    screen.SetActive(true);
    EXPECT_EQ(ok.text, "OK");
    // A key is a table prefix and an ID. Without that form the lookup returns nothing and does not
    // throw.
    EXPECT_EQ(common::LocalizationUtil::instance->FindKeyText("GUI:1"), "Cancel");
    EXPECT_EQ(common::LocalizationUtil::instance->FindKeyText("Play"), std::nullopt);

    // Filled by its owner: enabling does nothing.
    manager.isCallByExternal = true;
    // Blanked first, so any filling that still happened would show.
    ok.text = "";
    screen.SetActive(false);
    screen.SetActive(true);
    EXPECT_EQ(ok.text, "");
    // None of the localization tables written in SetUp has an ID 5, and a missing row is an error
    // here, not an empty label.
    EXPECT_THROW(manager.SetStaticLocalizationObject(
                     {common::LocalizationManager::SetLocalObject(*screen.Find("txtKind"), "bad", {}, 5)}),
                 engine::Error);
}

TEST(WaitForTask, CallsBackOnceWhenTheTaskEnds) {
    struct Case {
        const char* name;
        std::function<void(platform::TaskOf<int>&)> end;
        int successes, failures;
    } cases[] = {
        {"done", [](auto& t) { t.Finish(7); }, 1, 0},
        {"cancelled", [](auto& t) { t.Cancel(); }, 1, 0},
        {"faulted", [](auto& t) { t.Fail("no network"); }, 0, 1},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto task = std::make_shared<platform::TaskOf<int>>();
        int ok = 0, failed = 0;
        std::string error;
        common::WaitForTaskGeneric<int> wait(
            task, [&](auto&) { ++ok; },
            [&](const std::string& e) {
                ++failed;
                error = e;
            });
        EXPECT_TRUE(wait.KeepWaiting());
        c.end(*task);
        EXPECT_FALSE(wait.KeepWaiting());
        // Polling again after the end must not call back a second time; the counts below would
        // show 2.
        EXPECT_FALSE(wait.KeepWaiting());
        EXPECT_EQ(ok, c.successes);
        EXPECT_EQ(failed, c.failures);
        if (failed) EXPECT_EQ(error, "no network");
    }
}

TEST(TimeUtil, ParseDateTimeJoinsTheLeadingDateWithTheFirstTime) {
    // The fraction and the offset are dropped, leaving whole seconds.
    auto t = common::TimeUtil::ParseDateTime("2024-03-05T07:08:09.123456+00:00");
    EXPECT_EQ(common::FormatIso(t), "2024-03-05T07:08:09");
    EXPECT_THROW(common::TimeUtil::ParseDateTime("soon"), engine::Error);
}

// Saved dates are read back only when every character is a digit or a separator of the format: the
// date library once turned seconds written as "." into a NaN and converted that.
TEST(DateTime, SavedDatesReadOnlyInTheirOwnShape) {
    EXPECT_EQ(common::FormatIso(*common::ParseIso("2026-03-01T16:00:05")), "2026-03-01T16:00:05");
    // A fraction and a closing Z are accepted but do not appear in the result.
    EXPECT_EQ(common::FormatIso(*common::ParseIso("2026-03-01T16:00:05.250Z")), "2026-03-01T16:00:05");
    // Each string breaks the shape in one place: a dot, "?", "&" or minus among the digits, "z"
    // where "T" belongs, or no text at all.
    for (const char* bad : {"1970-01-01T00:00:.", "1970-01-01T00:00:0.", "3940-01-01T00:00:?00",
                            "1970-01-&01T00:00", "1970-01-01z00:00:00", "", "2026-03-01T16:00:-5"})
        EXPECT_FALSE(common::ParseIso(bad)) << bad;
    EXPECT_TRUE(common::ParsePattern("2026/03/01 16:00:05", "yyyy/MM/dd HH:mm:ss"));
    EXPECT_FALSE(common::ParsePattern("2026/03/01 16:00:.", "yyyy/MM/dd HH:mm:ss"));
    // Both the separators and the length differ from the pattern, so nothing is read from it.
    EXPECT_FALSE(common::ParsePattern("2026-03-01", "yyyy/MM/dd"));
}
