/*
 * Works out which alarm dots to light and runs the fold state of the menu. CheckUpdate gets a
 * time, from the NetWorkTime clock when there is one and from the time service otherwise, and it
 * ends up in arrivedTime_. CoCheckUpdateDate waits for that value and hands it to ApplyUpdate,
 * which refreshes isCheck, may open the attendance popup and redraws the dots. OnMenuBtn steps
 * currentState and redraws them too, so the dots depend on both isCheck and currentState.
 */
#include "shell/lobby/QuickBtnManager.h"

#include "common/DateTime.h"
#include "common/NetWorkTime.h"
#include "data/GlobalState.h"
#include "save/RewardDaily.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"
#include "platform/Services.h"
#include "save/SavedSlot.h"
#include "save/SavedSlotInfo.h"
#include "save/SavedSlotInfoList.h"
#include "save/UserStatus.h"
#include "shell/TextKey.h"
#include "shell/audio/AudioManager.h"
#include "shell/ScreenToast.h"
#include "shell/scenes/MgmtScene.h"

namespace shell {

using data::GlobalState;

namespace {

constexpr int kMailboxUnavailable = 44;
constexpr int kFirstItemLabel = 115;

void Show(engine::Object& dot, bool shown) {
    if (dot.ActiveSelf() != shown) dot.SetActive(shown);
}

} // namespace

void QuickBtnManager::Awake() {
    if (instance) return;
    // During a tutorial phase the quick menu stays away altogether.
    if (save::SavedSlotInfoList::CurrentPhase() != data::PhaseTypeEnumData::None) {
        // Returns before instance is set, so a hidden menu does not register itself.
        object().SetActive(false);
        return;
    }
    instance = this;
    for (auto* dot : {alramMenu.Get(), alramAttendance.Get(), alramDaily.Get(), alramPost.Get()})
        dot->SetActive(false);
}

void QuickBtnManager::Start() {
    currentState = State::Standby;
    isAnimating = false;
    CheckUpdate();
    SetText();
}

void QuickBtnManager::Update() {
    // The step from Close to Standby in OnMenuBtn sets isAnimating; this clears it on the next
    // update so the button answers again.
    if (currentState == State::Standby) isAnimating = false;
}

void QuickBtnManager::SetText() {
    txtAttendance->SetText(TextKey::Gui(kFirstItemLabel + 0));
    txtDaily->SetText(TextKey::Gui(kFirstItemLabel + 1));
    txtPost->SetText(TextKey::Gui(kFirstItemLabel + 2));
    txtSavedSlot->SetText(TextKey::Gui(kFirstItemLabel + 3));
}

void QuickBtnManager::CheckUpdate() {
    auto& services = platform::Services::Get();
    // Offline, the flags and dots keep their last values.
    if (!services.Network().IsReachable()) return;
    // Forgets the earlier time, so a routine still waiting takes the new answer, not an old one.
    arrivedTime_.reset();
    // The answer may come after this component is gone, so the callback holds a Ref and tests it
    // first.
    engine::Ref<QuickBtnManager> self = this;
    if (auto& clock = common::NetWorkTime::instance) {
        // The run-long clock moves the attendance day on as the time arrives, so the check below
        // sees today's date.
        clock->GetCurrentTime();
        StartRoutine(CoWaitClock());
    } else {
        services.Time().Fetch([self](platform::TimeAnswer answer) {
            if (!self) return;
            // Whatever the outcome, the lobby goes on with the best time it has.
            self->arrivedTime_ = answer.utc ? *answer.utc : std::chrono::system_clock::now();
        });
    }
    // A routine already waiting picks up the new time as well, so a second CheckUpdate need not
    // start another.
    if (!waiting_) StartRoutine(CoCheckUpdateDate());
}

engine::Routine QuickBtnManager::CoWaitClock() {
    co_await engine::Until(
        [] { return !common::NetWorkTime::instance || common::NetWorkTime::instance->isUpdateTime; });
    if (auto& clock = common::NetWorkTime::instance) arrivedTime_ = clock->utcTime;
}

engine::Routine QuickBtnManager::CoCheckUpdateDate() {
    waiting_ = true;
    co_await engine::Until([this] { return arrivedTime_.has_value(); });
    waiting_ = false;
    if (const auto& arrived = arrivedTime_) ApplyUpdate(*arrived);
}

void QuickBtnManager::ApplyUpdate(std::chrono::system_clock::time_point utcNow) {
    if (auto& status = GlobalState::userStatus) {
        auto& atten = status->rewardAtten;
        // The reward counts as due while the two dates differ; without a userStatus the flag keeps
        // its value.
        isCheck.attendance = atten.GreetDate() != atten.HaveDate();
    }
    // The attendance screen lifts the touch blocker once it has set itself up; a lobby whose
    // attendance popup holds no screen must never be left blocked.
    if (isCheck.attendance && !modalAttendance->ActiveSelf() && modalAttendance->ChildCount() > 0) {
        dontTouchMe->SetActive(true);
        OpenMenuItem(static_cast<int>(QuickType::AttendanceReward));
    }
    if (GlobalState::savedSlot)
        isCheck.daily = GlobalState::savedSlot->RewardDaily()->OnCheckDailyMissionUpdated(
            std::chrono::floor<std::chrono::seconds>(utcNow));
    CheckedDotMark(currentState);
}

// With only a daily mission waiting, Standby and Close show the menu dot and the daily dot, while
// Open shows the daily dot alone.
void QuickBtnManager::CheckedDotMark(State state) {
    bool any = isCheck.attendance || isCheck.daily || isCheck.post;
    Show(*alramMenu, any && state != State::Open);
    Show(*alramAttendance, isCheck.attendance);
    Show(*alramDaily, isCheck.daily);
    Show(*alramPost, isCheck.post);
}

// Presses run Standby, Open, Close, Standby, and None stays put. Opening is the one step that does
// not block further presses through isAnimating.
void QuickBtnManager::OnMenuBtn() {
    if (isAnimating) return;
    switch (currentState) {
    case State::Standby:
        currentState = State::Open;
        AudioManager::Play(data::SFXKeyEnumData::QuickButtonOpen);
        break;
    case State::Open:
        currentState = State::Close;
        AudioManager::Play(data::SFXKeyEnumData::QuickButtonClose);
        // The block lasts until Animating gets a value other than 1, or until the state is set to
        // Standby and Update clears it.
        isAnimating = true;
        break;
    case State::Close:
        currentState = State::Standby;
        isAnimating = true;
        break;
    case State::None:
        break;
    }
    if (menuBtnAnim->HasParameter("state")) menuBtnAnim->SetInteger("state", static_cast<int>(currentState));
    // The dots follow the fold at once, so an open menu never shows the button's dot.
    CheckedDotMark(currentState);
}

void QuickBtnManager::OpenMenuItem(int typeNum) {
    switch (static_cast<QuickType>(typeNum)) {
    case QuickType::AttendanceReward:
        modalAttendance->SetActive(true);
        break;
    case QuickType::DailyReward:
        modalDaily->SetActive(true);
        break;
    case QuickType::Mailbox:
        ShowToast(kMailboxUnavailable);
        break;
    case QuickType::SaveSlot:
        if (MgmtScene::instance)
            MgmtScene::instance->MoveScene(static_cast<int>(data::SceneEnumData::SaveSlot));
        break;
    default:
        break;
    }
}

} // namespace shell
