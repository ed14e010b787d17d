// The drill's overlay as the game builds it (the real tables, layouts and scenes, headless): its
// pointers, gift crates, skip offer and the steps that undo what an earlier run of a phase did.
#include "app/Application.h"
#include "data/GlobalState.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/Binding.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "save/AllyMinion.h"
#include "save/Commander.h"
#include "save/Inventory.h"
#include "save/SavedSlot.h"
#include "save/SavedSlotInfo.h"
#include "save/SavedSlotInfoList.h"
#include "save/Stage.h"
#include "save/UserStatus.h"
#include "shell/audio/AudioManager.h"
#include "tutorial/Tutorial2Manager.h"
#include "tutorial/TutorialGiftBoxManager.h"
#include "tutorial/TutorialGiftListManager.h"
#include "tutorial/TutorialPointer.h"
#include "tutorial/TutorialSkipManager.h"
#include "tutorial/TutorialStepActions.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <unistd.h>

namespace fs = std::filesystem;
using data::GlobalState;
using P = data::PhaseTypeEnumData;
using R = data::TutorialRewardTypeEnumData;
using tutorial::Tutorial2Manager;

namespace {

class TutorialOverlay : public ::testing::Test {
protected:
    std::unique_ptr<app::Application> game;
    fs::path userDir;

    void Start(int width = 1280, int height = 720) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        app::Options options;
        options.assets = fs::path(std::getenv("KV_ASSETS"));
        userDir = fs::temp_directory_path() / ("kv-tutorial-" + std::to_string(::getpid()));
        fs::remove_all(userDir);
        options.userDir = userDir;
        options.headless = true;
        options.width = width;
        options.height = height;
        options.seed = 7;
        game = std::make_unique<app::Application>(options);
        ASSERT_TRUE(game->Start());
        // Loading is over once the tutorial has read its rows and the item indexes exist.
        for (int i = 0; i < 3000 && !Ready(); ++i)
            Frames(1);
        ASSERT_TRUE(Ready());
        NewSlot();
    }
    static bool Ready() {
        auto& t = Tutorial2Manager::instance;
        return t && !t->startIdDic.empty() && !GlobalState::comSkDicByLv.empty() && GlobalState::userStatus;
    }
    void TearDown() override {
        if (game) game->Quit();
        game.reset();
        fs::remove_all(userDir);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            game->Frame(1.0f / 60, false);
    }
    /// A slot made by this version, loaded as the save-slot screen loads a new game.
    void NewSlot() {
        save::SavedSlotInfo info;
        info.slotId = 0;
        info.createdVersion = KV_VERSION;
        GlobalState::savedSlotInfoList = std::make_shared<save::SavedSlotInfoList>(std::vector{info});
        GlobalState::currentSaveSlotId = 0;
        auto slot = std::make_shared<save::SavedSlot>();
        GlobalState::savedSlot = slot;
        slot->Commander()->SetData(nullptr);
        slot->AllyMinion()->SetData(nullptr);
        slot->Stage()->SetData(nullptr);
        slot->Inventory()->items.Init();
        slot->Inventory()->wallet.Init();
        GlobalState::isLoaded = true;
    }
    static Tutorial2Manager& T() { return *Tutorial2Manager::instance; }
    static engine::Object& Overlay(const std::string& path) {
        auto* o = T().object().Find(path);
        if (!o) throw std::runtime_error("no overlay object " + path);
        return *o;
    }
    static save::Inventory::Wallet& Wallet() { return GlobalState::savedSlot->Inventory()->wallet; }
    static int HeldItems() {
        int held = 0;
        for (auto& row : *GlobalState::itemItemInfoDatas)
            held += save::Inventory::GetItemQty(row.ID);
        return held;
    }
    static save::SavedSlotInfo& Slot() { return *GlobalState::savedSlotInfoList->GetListData(0); }
};

} // namespace

TEST(TutorialGift, CountsUpInEvenStepsAndEndsOnTheExactAmount) {
    struct Case {
        int value, divide;
        std::vector<int> shown;
    };
    std::vector<int> thousand;
    for (int i = 1; i <= 20; ++i)
        thousand.push_back(50 * i);
    thousand.push_back(1000);
    std::vector<int> small{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 25};
    for (const auto& c : std::vector<Case>{{1000, 20, thousand}, {25, 20, small}, {3, 20, {}}}) {
        auto shown = tutorial::TutorialGiftBoxManager::CountUpSteps(c.value, c.divide);
        ASSERT_EQ(shown.size(), 21u) << c.value;
        if (!c.shown.empty()) EXPECT_EQ(shown, c.shown) << c.value;
        EXPECT_EQ(shown.back(), c.value);
    }
}

TEST(TutorialPointerPlace, TheBubbleStaysOnScreenAndOffItsControl) {
    // Controls at the edges, the middle and the corners of three screen shapes (canvas units).
    for (engine::Vec2 canvas : {engine::Vec2{1280, 720}, engine::Vec2{1600, 720}, engine::Vec2{1280, 960}})
        for (engine::Rect target :
             {engine::Rect{0, 0, 100, 80}, engine::Rect{1100, 10, 180, 290}, engine::Rect{500, 300, 120, 60},
              engine::Rect{10, 620, 90, 90}, engine::Rect{canvas.x - 80, canvas.y - 80, 72, 72},
              engine::Rect{300, 60, 400, 560}}) {
            for (float hanging : {0.f, 56.f}) {
                // The bubble with the hold button hanging under it.
                auto b = tutorial::TutorialPointer::BubbleRect(target, {560, 170}, canvas, hanging);
                b.y -= hanging, b.h += hanging;
                SCOPED_TRACE(testing::Message() << canvas.x << "x" << canvas.y << " at " << target.x << ","
                                                << target.y << " hanging " << hanging);
                EXPECT_GE(b.x, 0);
                EXPECT_GE(b.y, 0);
                EXPECT_LE(b.x + b.w, canvas.x);
                EXPECT_LE(b.y + b.h, canvas.y);
                EXPECT_FALSE(b.Overlaps(target));
            }
        }
}

TEST_F(TutorialOverlay, PointerTakesTheTouchOnItsControlAtEveryWindowShape) {
    Start();
    engine::World::Get().LoadScene(static_cast<int>(data::SceneEnumData::Lobby));
    Frames(2);
    T().StartTutorial(P::Phase1);
    // The lobby row and the first bubble each pause for their row's time before they open.
    Frames(60);
    auto& step = Overlay("Box/Phase1/01_EnterBattleStart");
    ASSERT_TRUE(step.ActiveSelf());
    auto* target = engine::World::Get().Find("btn06");
    ASSERT_TRUE(target);
    for (engine::Vec2 window : {engine::Vec2{1280, 720}, engine::Vec2{2400, 1080}, engine::Vec2{1024, 768}}) {
        SCOPED_TRACE(testing::Message() << window.x << "x" << window.y);
        engine::ui::Canvas::SetHeadlessWindowSize(window);
        Frames(3);
        auto aim = tutorial::TutorialPointer::RectIn(*target, step);
        ASSERT_TRUE(aim);
        // A touch in the middle of the step's touch area lands on it, and that area is the control's.
        auto* tap = step.Find("tutContent/tap");
        auto at = engine::ui::EventSystem::TapPoint(*tap);
        ASSERT_TRUE(at);
        EXPECT_EQ(engine::ui::EventSystem::HitTest(*at), tap);
        auto tapRect = tutorial::TutorialPointer::RectIn(*tap, step);
        EXPECT_NEAR(tapRect->x + tapRect->w / 2, aim->x + aim->w / 2, 0.5f);
        EXPECT_NEAR(tapRect->y + tapRect->h / 2, aim->y + aim->h / 2, 0.5f);
        EXPECT_GE(tapRect->w, aim->w);
        EXPECT_GE(tapRect->h, aim->h);
        auto bubble = tutorial::TutorialPointer::RectIn(*step.Find("tutContent/tutPopup"), step);
        EXPECT_FALSE(bubble->Overlaps(*aim));
    }
    EXPECT_EQ(engine::ErrorCount(), 0);
}

TEST_F(TutorialOverlay, TheGiftSummaryStepsRingTheRewardChime) {
    Start();
    auto& audio = *shell::AudioManager::instance;
    for (int i = 0; i < 300 && audio.sfxDic.empty(); ++i)
        Frames(1);
    const std::string& chime = audio.sfxDic.at(data::SFXKeyEnumData::TutorialRewardDingDong);
    auto chimed = [&] {
        for (auto& source : audio.sfxBoxList)
            if (source && source->Clip() == chime) return true;
        return false;
    };
    for (const char* step :
         {"Box/Phase2/10_Reward2InterimResultModal", "Box/Phase4/12_Reward4InterimResultModal"}) {
        audio.OnClearSFXPool();
        Frames(1);
        ASSERT_FALSE(chimed());
        Overlay(step).SetActive(true);
        Frames(30);
        EXPECT_TRUE(chimed()) << step;
        Overlay(step).SetActive(false);
    }
    EXPECT_EQ(engine::ErrorCount(), 0);
}

TEST_F(TutorialOverlay, GiftCrateOpensClosedAtEveryShowing) {
    Start();
    // A crate shown once (another slot's gift, or a replayed phase) offers its draw again, in
    // place of the gift box it came from.
    auto& step = Overlay("Box/Phase2/09_AllyMinionLv1ItemReward");
    step.Find("tutGiftBox")->Get<tutorial::TutorialGiftBoxManager>()->id =
        T().rewardsTutorialDic.at(R::AllyMinionLv1Item);
    step.SetActive(true);
    auto& crate = Overlay("Box/Phase2/09_AllyMinionLv1ItemReward/tutGiftBox/tutGiftPopup");
    auto* list = crate.Get<tutorial::TutorialGiftListManager>();
    auto* box = step.Find("tutGiftBox")->Get<tutorial::TutorialGiftBoxManager>();
    for (int showing = 0; showing < 2; ++showing) {
        box->OnBoxTap();
        EXPECT_TRUE(crate.ActiveSelf()) << showing;
        // The crate takes the box's place: its ribbon is the only one on screen.
        EXPECT_FALSE(step.Find("tutGiftBox/popupGift")->ActiveSelf()) << showing;
        EXPECT_TRUE(crate.Find("before")->ActiveSelf()) << showing;
        EXPECT_FALSE(crate.Find("after")->ActiveSelf()) << showing;
        T().rewards.comItemList = {GlobalState::itemItemInfoDatas->at(0)};
        list->ShowItemList();
        Frames(30);
        // Four slots, four drawn unit items (repeats allowed), each shown with its icon.
        ASSERT_EQ(T().rewards.minItemList.size(), 4u);
        EXPECT_TRUE(T().rewards.comItemList.empty());
        for (auto& item : T().rewards.minItemList)
            EXPECT_TRUE(
                item.Type == data::TypeEnumData::UnitFood || item.Type == data::TypeEnumData::UnitTool ||
                item.Type == data::TypeEnumData::CommonFood || item.Type == data::TypeEnumData::CommonTool);
        for (auto& slot : crate.Find("itemZoneDummy")->Children())
            EXPECT_TRUE(slot->Child(1).ActiveSelf());
        EXPECT_TRUE(crate.Find("after")->ActiveSelf());
        crate.SetActive(false);
    }
    EXPECT_EQ(engine::ErrorCount(), 0);
}

TEST_F(TutorialOverlay, SkipReplacesMoneyGivesBothCratesAndASecondSkipStartsOver) {
    Start();
    auto& box = *T().skipBox;
    auto* skip = box.Get<tutorial::TutorialSkipManager>();
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        NewSlot();
        Wallet().SetGoldCnt(100);
        Wallet().SetAdCnt(3);
        box.SetActive(true);
        // The crates' quantities are the overlay crate's slot count, not a count still to come.
        EXPECT_EQ(box.Find("popupSkip02/Items/box1/giftOn/txt")->Get<engine::ui::Text>()->text, "4");
        EXPECT_EQ(box.Find("popupSkip02/Items/box3/giftOn/txt")->Get<engine::ui::Text>()->text, "4");
        skip->OnSkip();
        // A skip starts from wrapped boxes and with its gifts not yet given, in every run.
        EXPECT_FALSE(skip->canReward);
        EXPECT_TRUE(box.Find("popupSkip02/Items/box0/giftOn")->ActiveSelf());
        // OK while the gifts are still coming: a message, nothing recorded.
        skip->OnModalClose();
        EXPECT_TRUE(box.ActiveSelf());
        EXPECT_EQ(Slot().GetCurrentPhase(), P::Phase1);
        Frames(90);
        ASSERT_TRUE(skip->canReward);
        EXPECT_EQ(Wallet().GoldCnt(), 1000);
        EXPECT_EQ(Wallet().AdCnt(), 3);
        EXPECT_TRUE(Wallet().CanSave());
        EXPECT_EQ(HeldItems(), 8);
        EXPECT_FLOAT_EQ(box.Find("popupSkip02/progress/Slider")->Get<engine::ui::Slider>()->value, 20);
        skip->OnModalClose();
        EXPECT_FALSE(box.ActiveSelf());
        EXPECT_EQ(Slot().GetCurrentPhase(), P::None);
        EXPECT_FALSE(GlobalState::userStatus->tutorial.firstPhaseClear.count(P::Phase4));
        Frames(120);
    }
    EXPECT_EQ(engine::ErrorCount(), 0);
}

TEST_F(TutorialOverlay, OnlyTheOfferSkipsAndThePlayButtonLeavesTheStepAlone) {
    Start();
    // The overlay's own skip records no phase, so no control may lead to it.
    for (auto* button : T().object().GetAllInChildren<engine::ui::Button>(true)) {
        auto binding = engine::ui::Binding::Parse(button->onClick);
        if (binding.operation != "OnSkip") continue;
        auto* target = binding.Target(button->object());
        ASSERT_TRUE(target) << button->object().Path();
        EXPECT_NE(dynamic_cast<tutorial::TutorialSkipManager*>(target), nullptr) << button->object().Path();
    }
    // Playing the drill closes the offer and nothing else.
    engine::World::Get().LoadScene(static_cast<int>(data::SceneEnumData::Lobby));
    Frames(2);
    GlobalState::userStatus->tutorial.firstPhaseClear[P::Phase4] = true;
    T().StartTutorial(P::Phase1);
    Frames(60);
    ASSERT_TRUE(T().skipBox->ActiveSelf());
    T().skipBox->Get<tutorial::TutorialSkipManager>()->OnModalClose();
    EXPECT_FALSE(T().skipBox->ActiveSelf());
    EXPECT_TRUE(Overlay("Box/Phase1/01_EnterBattleStart").ActiveSelf());
    EXPECT_EQ(Slot().GetCurrentPhase(), P::Phase1);
    EXPECT_EQ(engine::ErrorCount(), 0);
}

TEST_F(TutorialOverlay, UndoingAStepReturnsItsGoldOnlyWhenItTakesSomethingBack) {
    Start();
    using tutorial::TutorialStepActions;
    auto& allies = *GlobalState::savedSlot->AllyMinion();
    auto& unit = data::RowAt(GlobalState::unitAllyMinionsDatas, 3, "UnitAllyMinion");
    int unlockGold = data::RowAt(GlobalState::unitAllyMinion_UnLocksDatas, unit.UnLockID, "").GoldCnt;
    ASSERT_GT(unlockGold, 0);
    for (bool unlocked : {true, false}) {
        Wallet().SetGoldCnt(10);
        auto stat = allies.statDic.Dictionary().at(3);
        stat.isUnLock = unlocked;
        allies.statDic.Set(3, stat);
        EXPECT_EQ(TutorialStepActions::LockInfantryAgain(), unlocked ? unlockGold : 0);
        EXPECT_EQ(Wallet().GoldCnt(), 10 + (unlocked ? unlockGold : 0));
        EXPECT_FALSE(allies.statDic.Dictionary().at(3).isUnLock);
    }

    // The population tactic goes back only from its second level, with the medal and the gold
    // that level cost.
    auto& commander = *GlobalState::savedSlot->Commander();
    auto quality = data::TacticsTypeEnumData::CommanderQuality;
    auto& second = data::RowAt(GlobalState::unitCommanderStat_TacticsDatas, 41, "");
    for (int level : {1, 2, 3}) {
        SCOPED_TRACE(level);
        auto info = commander.tacticsInfo.Dictionary().at(quality);
        info.tacticsLv = level;
        commander.tacticsInfo.Set(quality, info);
        Wallet().SetGoldCnt(10);
        Wallet().SetMedalCnt(0);
        EXPECT_EQ(TutorialStepActions::ResetPopulationTactic(), level == 2);
        EXPECT_EQ(Wallet().MedalCnt(), level == 2 ? 1 : 0);
        EXPECT_EQ(Wallet().GoldCnt(), 10 + (level == 2 ? second.Gold : 0));
        EXPECT_EQ(commander.tacticsInfo.Dictionary().at(quality).tacticsLv, level == 2 ? 1 : level);
    }
    EXPECT_EQ(engine::ErrorCount(), 0);
}

TEST_F(TutorialOverlay, AHoldStepClosesOnlyAfterAFullHold) {
    Start();
    engine::World::Get().LoadScene(static_cast<int>(data::SceneEnumData::AllyMinionUpgrade));
    Frames(2);
    // Into the upgrade screen's first step, a hold.
    T().OnPlay(T().startIdDic.at(P::Phase2) + 2);
    Frames(90);
    auto& step = Overlay("Box/Phase2/02_UnitInfoModal");
    ASSERT_TRUE(step.ActiveSelf());
    // Let go a little early: the step stays and its bar empties.
    T().OnPressDown();
    Frames(80);
    T().OnPressUp();
    Frames(2);
    EXPECT_TRUE(step.ActiveSelf());
    EXPECT_FALSE(T().condition.close.isPress);
    EXPECT_FLOAT_EQ(T().timerImg->fillAmount, 0);
    // Hold for the whole time: it closes and the next step opens.
    T().OnPressDown();
    Frames(95);
    EXPECT_FALSE(step.ActiveSelf());
    EXPECT_TRUE(Overlay("Box/Phase2/03_SelectInfantry").ActiveSelf());
    EXPECT_EQ(engine::ErrorCount(), 0);
}

TEST_F(TutorialOverlay, ShippedStepsFitTheOverlayAndTheirActions) {
    Start();
    using F = data::FlowTypeEnumData;
    const auto& rows = T().flowDataList;
    ASSERT_FALSE(rows.empty());
    // Flow types whose step does something before it can show.
    const std::set<F> opening = {F::Lobby_ShowBattleStart,
                                 F::Lobby_ShowUnitUpgrade,
                                 F::Lobby_ShowCommanderUpgrade,
                                 F::EnterBattleStart,
                                 F::EnterUnitUpgrade,
                                 F::EnterCommanderUpgrade,
                                 F::Stage1_1Modal,
                                 F::EnterBattle,
                                 F::ShieldSoldierAppear,
                                 F::VictoryAdCoinModal,
                                 F::UnitInfoModal,
                                 F::AirborneCallInfoModal,
                                 F::HideBattleResultButtons,
                                 F::GoldReward,
                                 F::AllyMinionLv1ItemReward,
                                 F::AdCoinReward,
                                 F::AllyCommanderLv1ItemReward,
                                 F::RubyReward};
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        SCOPED_TRACE(testing::Message() << "row " << row.ID);
        EXPECT_EQ(row.ID, static_cast<int>(i));
        // Each row has its step object, also the phase's end.
        auto* phase = T().phaseList.at(static_cast<size_t>(row.PhaseType) - 1).obj.Get();
        ASSERT_LT(row.Index, phase->ChildCount());
        if (opening.count(row.FlowType)) EXPECT_EQ(row.Open2Event, data::Open2EventEnumData::Wait);
        // A phase ends with its End row; leaving the commander screen comes right before it, or
        // the lobby it returns to would start phase 4 again.
        bool last = i + 1 == rows.size() || rows[i + 1].PhaseType != row.PhaseType;
        EXPECT_EQ(row.FlowType == F::End, last);
        if (row.FlowType == F::ExitCommanderUpgrade) EXPECT_EQ(rows.at(i + 1).FlowType, F::End);
        // The victory screen stops game time: its steps wait in real time only.
        if (row.FlowType == F::VictoryAdCoinModal || row.FlowType == F::UseAdCoin)
            EXPECT_EQ(row.WaitCloseTime, 0);
        // The way out of the lobby shows the lobby itself.
        if (row.FlowType == F::EnterBattleStart || row.FlowType == F::EnterUnitUpgrade ||
            row.FlowType == F::EnterCommanderUpgrade)
            EXPECT_FALSE(row.isBg);
        // A pointing step closes through its control; a hold step through its held button.
        auto& content = phase->Child(row.Index);
        if (row.Close2Event == data::Close2EventEnumData::Click && content.ChildCount() > 0)
            EXPECT_TRUE(content.Child(0).Find("tap") || content.Child(0).Find("tutPopup/btnOK"));
    }
    EXPECT_EQ(engine::ErrorCount(), 0);
}
