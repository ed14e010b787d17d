// The tutorial's phase bookkeeping: which phase a slot is in, who gets the tutorial at all, and
// what a phase's last row records and pays.
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "save/Fixture.h"
#include "save/Inventory.h"
#include "save/SavedSlot.h"
#include "save/SavedSlotInfoList.h"
#include "save/UserStatus.h"
#include "tutorial/Register.h"
#include "tutorial/Tutorial2Manager.h"
#include "tutorial/TutorialManager.h"

#include <gtest/gtest.h>

using data::GlobalState;
using P = data::PhaseTypeEnumData;
using tutorial::Tutorial2Manager;

// The answer follows the order of the phases, not the latest one finished: with only Phase2 done
// it is still Phase1. Once all four are done it is None.
TEST(TutorialPhases, CurrentPhaseIsTheFirstUnfinishedOne) {
    struct Case {
        std::vector<P> finished;
        P current;
    };
    for (const auto& c : std::vector<Case>{{{}, P::Phase1},
                                           {{P::Phase1}, P::Phase2},
                                           {{P::Phase2}, P::Phase1},
                                           {{P::Phase1, P::Phase2, P::Phase3}, P::Phase4},
                                           {{P::Phase1, P::Phase2, P::Phase3, P::Phase4}, P::None}}) {
        save::SavedSlotInfo info;
        for (auto p : c.finished)
            info.SetPhaseData(p, true);
        EXPECT_EQ(info.GetCurrentPhase(), c.current) << c.finished.size();
    }
}

// The comparison is strict, so the threshold itself gets no tutorial, nor does a slot with a
// missing or empty version. "1.1.0" passes at its third character, where 1 is greater than 0.
TEST(TutorialPhases, VersionsAfterTheThresholdAsTextGetTheTutorial) {
    struct Case {
        std::optional<std::string> created;
        bool gets;
    };
    for (const auto& c : std::vector<Case>{{std::nullopt, false},
                                           {"", false},
                                           {"1.0.9", false},
                                           {"1.0.10", false}, // sorts before 1.0.9 as text
                                           {"1.0.8", false},
                                           {"1.1.0", true},
                                           {"2.0", true}})
        EXPECT_EQ(Tutorial2Manager::IsNewerThanThreshold(c.created, "1.0.9"), c.gets)
            << c.created.value_or("-");
}

namespace {

// IDs equal row positions, and the last row of each phase has FlowType 14. Phases 1 and 2 have two
// rows each, phases 3 and 4 only that last one, so the phases start at IDs 0, 2, 4 and 5. The
// tests pass these IDs to OnPlay as plain numbers.
constexpr const char* kFlow = R"([
{"ID":0,"PhaseType":1,"FlowType":0,"Index":0,"GuideMessageID":150,"Close2Event":1},
{"ID":1,"PhaseType":1,"FlowType":14,"Index":1,"GuideMessageID":-1,"AnalyticsValue":"end"},
{"ID":2,"PhaseType":2,"FlowType":15,"Index":0,"GuideMessageID":160,"Close2Event":1},
{"ID":3,"PhaseType":2,"FlowType":14,"Index":1,"GuideMessageID":-1},
{"ID":4,"PhaseType":3,"FlowType":14,"Index":0,"GuideMessageID":-1},
{"ID":5,"PhaseType":4,"FlowType":14,"Index":0,"GuideMessageID":-1}])";

// Puts the tutorial into a hand-built world with small tables of its own, so a test can drive the
// manager directly and look at the save data it changes.
class TutorialEngine : public fixture::Install {
protected:
    Tutorial2Manager* t = nullptr;

    void SetUp() override {
        Install::SetUp();
        Write("JsonData/TutorialFlow.txt", kFlow);
        // The slot versions used below lie on either side of both version texts here: "0.8.5"
        // sorts before them and "1.0.0" after them.
        Write("JsonData/TutorialDefaultValue.txt",
              R"([{"TutorialDefaultKey":0,"Value":"1.5"},{"TutorialDefaultKey":1,"Value":"3"},
{"TutorialDefaultKey":2,"Value":"0.9.0"},{"TutorialDefaultKey":3,"Value":"1.0"}])");
        // The import reads the files just written, so it has to follow them. A returned value is
        // an error.
        ASSERT_FALSE(data::ImportTables().has_value());
        GlobalState::isLoaded = true;
        GlobalState::currentSaveSlotId = 0;
        // One slot at index 0, matching currentSaveSlotId. Slot() relies on this entry being
        // there.
        GlobalState::savedSlotInfoList =
            std::make_shared<save::SavedSlotInfoList>(std::vector<save::SavedSlotInfo>(1));
        GlobalState::savedSlot = std::make_shared<save::SavedSlot>();
        GlobalState::userStatus = std::make_shared<save::UserStatus>();
        tutorial::RegisterTutorialComponents();
        engine::World::Get().Clear();
        auto& root = engine::World::Get().Create("Tutorial");
        auto& box = engine::World::Get().Create("Box", &root);
        // Each phase object has its steps as children in the order of the rows' Index, so a row
        // with Index 1 belongs to the child "01".
        for (const char* phase : {"Phase1", "Phase2", "Phase3", "Phase4"}) {
            auto& p = engine::World::Get().Create(phase, &box);
            engine::World::Get().Create("00", &p);
            engine::World::Get().Create("01", &p);
        }
        engine::World::Get().Create("SkipBox", &root);
        t = &root.Add<Tutorial2Manager>();
        // The tests read the manager's lookup tables without calling anything first, so frames are
        // run here to let it start up.
        engine::Engine::Get().Frame(1.0f / 60, false);
        engine::Engine::Get().Frame(1.0f / 60, false);
    }
    void TearDown() override {
        // Undoes SetUp in reverse, clearing the world before the base fixture is torn down.
        // isLoaded is global and would otherwise stay true for the next test.
        engine::World::Get().Clear();
        GlobalState::isLoaded = false;
        Install::TearDown();
    }
    save::SavedSlotInfo& Slot() { return *GlobalState::savedSlotInfoList->GetListData(0); }
};

} // namespace

TEST_F(TutorialEngine, SetUpIndexesPhasesAndOnlyNewSlotsStart) {
    EXPECT_EQ(Tutorial2Manager::instance.Get(), t);
    EXPECT_EQ((t->startIdDic),
              (std::map<P, int>{{P::Phase1, 0}, {P::Phase2, 2}, {P::Phase3, 4}, {P::Phase4, 5}}));
    // A row without a message keeps its -1, so a position in this list is still the row's Index.
    EXPECT_EQ(*t->GetPhaseGuideMsgList(P::Phase2), (std::vector<int>{160, -1}));
    EXPECT_EQ(t->defaultValue.at(data::TutorialDefaultKeyEnumData::LongPressTime), "1.5");

    // A slot from before the tutorial finishes every phase and shows no step.
    Slot().createdVersion = "0.8.5";
    t->StartTutorial(P::Phase1);
    EXPECT_EQ(Slot().GetCurrentPhase(), P::None);
    EXPECT_EQ(t->id, -1);
    EXPECT_FALSE(Tutorial2Manager::PhaseRunning());
    // Loads the list again from storage, which shows that the finished phases were saved and not
    // just set in memory.
    auto saved = save::SavedSlotInfoList::Load();
    ASSERT_TRUE(saved && saved->GetListData(0));
    EXPECT_EQ(saved->GetListData(0)->GetCurrentPhase(), P::None);

    // A finished slot asks for phase 0: nothing starts.
    Slot().createdVersion = "1.0.0";
    t->StartTutorial(P::None);
    EXPECT_EQ(t->id, -1);
    EXPECT_EQ(engine::ErrorCount(), 0);
}

TEST_F(TutorialEngine, PhaseEndsRecordThePhaseAndPayItsGiftsOnce) {
    Slot().createdVersion = "1.0.0";
    // This holds before anything is started, because it depends on the slot still having an
    // unfinished phase, not on the row being played.
    EXPECT_TRUE(Tutorial2Manager::PhaseRunning());
    // Phase1 is still open in this slot, but the phase passed in decides: play begins at row 2.
    t->StartTutorial(P::Phase2);
    EXPECT_EQ(t->id, 2);
    EXPECT_EQ(t->phaseType, P::Phase2);

    const auto& food = GlobalState::itemItemInfoDatas->at(0);
    // The rewards are filled in by hand, in place of the gift steps that this small table leaves
    // out.
    t->rewards.minItemList = {food};
    t->rewards.ruby = 20;
    // Row 3 is the last row of Phase2. Playing it records the phase twice, in the slot and in the
    // user's status across slots, and puts the item into the inventory.
    t->OnPlay(3);
    EXPECT_TRUE(Slot().phaseClear.count(P::Phase2));
    EXPECT_TRUE(GlobalState::userStatus->tutorial.firstPhaseClear.count(P::Phase2));
    EXPECT_EQ(save::Inventory::GetItemQty(food.ID), 1);
    // Row 3 has Index 1, so this is its own step object: an ending row shows nothing.
    EXPECT_FALSE(t->GetPhaseObj()->Child(1).ActiveSelf());

    // Phase 4's rubies come with the first slot that ever finishes it, never again.
    int rubies = GlobalState::userStatus->RubyCnt();
    // Row 5 is the only row of Phase4, so playing it ends the phase at once.
    t->OnPlay(5);
    EXPECT_EQ(GlobalState::userStatus->RubyCnt(), rubies + 20);
    // Clearing the slot's record makes it look like a new slot, while the user's firstPhaseClear
    // remains and holds back a second payment.
    Slot().phaseClear.erase(P::Phase4);
    t->OnPlay(5);
    EXPECT_EQ(GlobalState::userStatus->RubyCnt(), rubies + 20);

    // Past the table only the row is stored.
    t->OnPlay(99);
    EXPECT_EQ(t->id, 99);
    // Row 99 doesn't exist, so the phase is still the one that row 5 set.
    EXPECT_EQ(t->phaseType, P::Phase4);
    EXPECT_EQ(engine::ErrorCount(), 0);
}

TEST_F(TutorialEngine, SettingsHideTheStepsAndASecondOverlayRemovesItself) {
    t->GetPhaseObj();
    t->SetAllHide(P::Phase1);
    // Hiding also moves the tutorial to the first row of the phase, here 0.
    EXPECT_EQ(t->id, 0);
    for (auto& step : engine::World::Get().Find("Tutorial/Box/Phase1")->Children())
        EXPECT_FALSE(step->ActiveSelf());

    auto& second = engine::World::Get().Create("Tutorial");
    second.Add<Tutorial2Manager>();
    // The first overlay must stay the instance as soon as the second is added. The second one's
    // removal is checked only after a frame has run.
    EXPECT_EQ(Tutorial2Manager::instance.Get(), t);
    engine::Engine::Get().Frame(1.0f / 60, false);
    EXPECT_EQ(engine::World::Get().FindComponents<Tutorial2Manager>(true).size(), 1u);

    // The first tutorial's leftover marks the old lessons done as it is made, then goes.
    auto& old = engine::World::Get().Create("TutorialManager");
    old.Add<tutorial::TutorialManager>();
    engine::Engine::Get().Frame(1.0f / 60, false);
    // The seven old lessons are the flags 0 to 6.
    for (int i = 0; i < 7; ++i)
        EXPECT_TRUE(GlobalState::userStatus->tutorial.Flag(i)) << i;
    EXPECT_TRUE(engine::World::Get().FindComponents<tutorial::TutorialManager>(true).empty());
    EXPECT_FALSE(tutorial::TutorialManager::instance);
    // Every flag is set by now, so there is nothing left to mark and the call returns false.
    EXPECT_FALSE(tutorial::TutorialManager::MarkAllDone());
    EXPECT_EQ(engine::ErrorCount(), 0);
}
