/*
 * Draws one day of the calendar and keeps its marks in step with the account's attendance record.
 * Setup fills the picture and amount from the day's table row, and Refresh derives the marks by
 * comparing the cell's id with the record's reward index. Update polls that index and redraws only
 * when it has moved.
 */
#include "economy/attendance/RewardAttendanceItem.h"

#include "data/GlobalState.h"
#include "economy/attendance/AttendanceRules.h"
#include "economy/shop/ShopText.h"
#include "save/UserStatus.h"

namespace economy::attendance {

using data::GlobalState;
namespace text = shop::text;

void RewardAttendanceItem::Awake() {
    for (auto* o : {gotBox.Get(), gotImg.Get(), sequenceBox.Get()})
        if (o) o->SetActive(false);
    // An id of -1 means no day is assigned yet; the calendar then calls Setup itself.
    if (id != -1) Setup(id);
}

void RewardAttendanceItem::Setup(int day) {
    id = day;
    row = data::RowAt(GlobalState::rewardsAttendanceData, day, "RewardsAttendance");
    type = row.AttendancRewardType;
    text::Write(qty, std::to_string(row.Qty));
    if (itemImg) {
        auto& item = data::RowAt(GlobalState::itemItemInfoDatas, row.RewardItem, "ItemItemInfo");
        itemImg->SetSprite(text::ItemSprite(CellSprite(item.FileName, item.Key)));
    }
}

void RewardAttendanceItem::OnEnable() {
    if (GlobalState::userStatus) rewardIndex = GlobalState::userStatus->rewardAtten.RewardIndex();
    Refresh();
}

void RewardAttendanceItem::Update() {
    if (!GlobalState::userStatus) return;
    int now = GlobalState::userStatus->rewardAtten.RewardIndex();
    if (now == rewardIndex) return;
    rewardIndex = now;
    Refresh();
}

void RewardAttendanceItem::Refresh() {
    if (!GlobalState::userStatus) return;
    auto& atten = GlobalState::userStatus->rewardAtten;
    bool isToday = id == atten.RewardIndex();
    // With the index at 4, cells 0 to 3 are marked taken, and cell 4 only once both dates match.
    bool taken = isToday && atten.GreetDate() == atten.HaveDate();
    text::Show(sequenceBox, isToday);
    text::Show(gotImg, taken || id < atten.RewardIndex());
    text::Show(gotBox, taken || id < atten.RewardIndex());
}

} // namespace economy::attendance
