#pragma once
/// RewardAttendanceItem: one day of the attendance calendar. It shows the day's reward and
/// follows the account's attendance record: today's marker, and the taken mark on past days and
/// on today once its reward is taken.

#include "data/Rows.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace economy::attendance {

class RewardAttendanceItem : public engine::Component {
public:
    static void Describe(engine::Type<RewardAttendanceItem>& type) {
        type.Field("id", &RewardAttendanceItem::id);
        type.Child("itemImg", &RewardAttendanceItem::itemImg, "itemImg");
        type.Child("gotBox", &RewardAttendanceItem::gotBox, "baseAreadyGet");
        type.Child("gotImg", &RewardAttendanceItem::gotImg, "GotImg");
        type.Child("sequenceBox", &RewardAttendanceItem::sequenceBox, "today");
        type.Child("qty", &RewardAttendanceItem::qty, "baseCount/count");
        type.Child("sequence", &RewardAttendanceItem::sequence, "today/tag/todayTxt");
    }

    int id = -1;
    int rewardIndex = 0;
    engine::Ref<engine::ui::Image> itemImg;
    engine::Ref<engine::Object> gotBox, gotImg, sequenceBox;
    engine::Ref<engine::ui::Text> qty, sequence;
    data::AttendancRewardTypeEnumData type = data::AttendancRewardTypeEnumData::AdCoin;
    data::RewardsAttendanceData row;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    /// Shows day `day`'s reward; the calendar calls it while it sets itself up.
    void Setup(int day);
    void Refresh();
};

} // namespace economy::attendance
