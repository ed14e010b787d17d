#pragma once
/// RewardAttendanceManager: the attendance calendar. It lays out the cycle's days, shows when the
/// day turns over in the player's own clock, and opens the reward box when today's reward is
/// still to be taken. Opening it lifts the lobby's touch blocker.

#include "common/DateTime.h"
#include "data/Enums.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"

#include <vector>

namespace economy::attendance {

class RewardAttendanceItem;

class RewardAttendanceManager : public engine::Component {
public:
    static void Describe(engine::Type<RewardAttendanceManager>& type) {
        type.Child("openBox", &RewardAttendanceManager::openBox, "OpenPop");
        type.Child("content", &RewardAttendanceManager::content,
                   "base/frame/body/ItemListBox/Scroll View/Viewport/Content");
        type.Child("title", &RewardAttendanceManager::title, "base/frame/body/Description/Title");
        type.Child("ampm", &RewardAttendanceManager::ampm, "base/frame/body/Description/AMPM");
        type.Child("time", &RewardAttendanceManager::time, "base/frame/body/Description/Time");
        type.Child("getBtn", &RewardAttendanceManager::getBtn, "base/frame/body/btnGet");
        type.Operation("OnGet", &RewardAttendanceManager::OnGet);
        type.Operation("CloseModal", &RewardAttendanceManager::CloseModal);
    }

    struct Day {
        data::AttendancRewardTypeEnumData type = data::AttendancRewardTypeEnumData::AdCoin;
        engine::Ref<engine::Object> item;
        engine::Ref<RewardAttendanceItem> itemCs;
    };

    std::vector<Day> items;
    engine::Ref<engine::Object> openBox, content;
    engine::Ref<engine::ui::Text> title, ampm, time, getBtn;
    common::DateTime resetTime;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetResetTimeTxt();
    void OnGet();
    void CloseModal();

private:
    engine::Routine CoGet();
    bool waiting_ = false;
};

} // namespace economy::attendance
