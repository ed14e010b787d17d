/*
 * Builds the calendar's cells from the reward table and guards the way to the reward box. Awake
 * lays everything out once, and OnEnable asks for the network time and rewrites the texts on each
 * opening. Pressing the button asks for the time again, and a coroutine waits for the answer
 * before it compares the attendance dates. Nothing is paid here: the box that opens does that.
 */
#include "economy/attendance/RewardAttendanceManager.h"

#include "common/NetWorkTime.h"
#include "common/ShortMessage.h"
#include "data/EnumInfo.h"
#include "data/GlobalState.h"
#include "economy/attendance/RewardAttendanceItem.h"
#include "economy/shop/ShopText.h"
#include "platform/Network.h"
#include "save/UserStatus.h"
#include "shell/audio/AudioManager.h"
#include "shell/lobby/QuickBtnManager.h"

#include <fmt/format.h>

namespace economy::attendance {

using data::GlobalState;
namespace text = shop::text;

void RewardAttendanceManager::Awake() {
    // The calendar is laid out from the table once, as the screen loads.
    items.clear();
    auto& rows = GlobalState::rewardsAttendanceData;
    for (int i = 0; i < content->ChildCount(); ++i) {
        auto& cell = content->Child(i);
        Day day;
        day.item = &cell;
        if (rows && i < static_cast<int>(rows->size()))
            day.type = (*rows)[static_cast<size_t>(i)].AttendancRewardType;
        // Names and table rows count from 0 while the visible label counts from 1, so the first
        // cell is named "0_" plus its kind and reads "1".
        cell.SetName(fmt::format("{}_{}", i, data::EnumName(day.type)));
        if (cell.ChildCount() > 0) {
            auto& first = cell.Child(0);
            auto* cs = first.Get<RewardAttendanceItem>();
            // A cell that already carries the component keeps it, so no second one is added.
            if (!cs) cs = &first.Add<RewardAttendanceItem>();
            cs->Setup(i);
            day.itemCs = cs;
        }
        if (auto* label = cell.Find("day"))
            if (auto* t = label->Get<engine::ui::Text>()) t->SetText(fmt::format("{}", i + 1));
        items.push_back(std::move(day));
    }
    openBox->SetActive(false);
    resetTime = common::ToLocal(common::DateTime{});
}

void RewardAttendanceManager::OnEnable() {
    shell::AudioManager::Play(data::SFXKeyEnumData::PopupOpen);
    if (auto& quick = shell::QuickBtnManager::instance)
        if (quick->dontTouchMe && quick->dontTouchMe->ActiveSelf()) quick->dontTouchMe->SetActive(false);
    if (platform::Network::IsReachable()) {
        if (common::NetWorkTime::instance) common::NetWorkTime::instance->GetCurrentTime();
    } else {
        text::ShortMessage(common::Message::Offline);
    }
    SetResetTimeTxt();
}

void RewardAttendanceManager::OnDisable() {
    // A flag left set would make OnGet ignore every press after the screen is reopened.
    waiting_ = false;
    shell::AudioManager::Play(data::SFXKeyEnumData::PopupClose);
}

void RewardAttendanceManager::SetResetTimeTxt() {
    text::Write(getBtn, text::Gui(120));
    text::Write(title, text::Guide(133));
    // The hour is read from the 24-hour text: "15:00:00" gives PM and "15:00", and "09:00:00"
    // gives AM and "09:00".
    auto clock = common::FormatPattern(resetTime, "HH:mm:ss");
    int hour = std::stoi(clock.substr(0, 2));
    text::Write(ampm, hour < 12 ? "AM" : "PM");
    text::Write(time, clock.substr(0, 5));
}

void RewardAttendanceManager::OnGet() {
    shell::AudioManager::Play(data::SFXKeyEnumData::OK);
    if (!platform::Network::IsReachable()) {
        text::ShortMessage(common::Message::Offline);
        return;
    }
    if (!common::NetWorkTime::instance) return;
    common::NetWorkTime::instance->GetCurrentTime();
    // Repeated presses during the wait must not start a second coroutine.
    if (!waiting_) StartRoutine(CoGet());
}

engine::Routine RewardAttendanceManager::CoGet() {
    waiting_ = true;
    // The instance is looked up again at each poll, and its disappearance also ends the wait, so
    // the coroutine cannot hang on a clock that is gone.
    co_await engine::Until(
        [] { return !common::NetWorkTime::instance || common::NetWorkTime::instance->isUpdateTime; });
    waiting_ = false;
    auto& atten = GlobalState::userStatus->rewardAtten;
    // Equal dates mean that today's reward has been taken; the reward box repeats this test before
    // it pays.
    if (atten.HaveDate() == atten.GreetDate())
        text::ShortMessage(common::Message::AlreadyReceived);
    else
        openBox->SetActive(true);
}

void RewardAttendanceManager::CloseModal() {
    // The lobby opens the popup that holds this screen, so closing hides that popup.
    if (auto* popup = object().Parent()) popup->SetActive(false);
}

} // namespace economy::attendance
