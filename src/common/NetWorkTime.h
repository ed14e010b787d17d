#pragma once
/// NetWorkTime: a screen's copy of the network time. It fetches the time when it starts, says
/// when the last fetch has delivered (`isUpdateTime`) and moves the attendance day of the account
/// record forward to the network's UTC day. A failed fetch leaves the time as it was.

#include "common/DateTime.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"

#include <string>

namespace common {

class NetWorkTime : public engine::Component {
public:
    static void Describe(engine::Type<NetWorkTime>& type) {
        type.Operation("GetCurrentTime", &NetWorkTime::GetCurrentTime);
        type.Operation("DevSetDate", &NetWorkTime::DevSetDate);
    }
    static inline engine::Ref<NetWorkTime> instance;

    /// Developer inputs shown in the inspector; the game reads none of them.
    struct DevDate {
        struct ChangeDate {
            int year = 0, month = 0, day = 0;
        };
        struct DevReadOnlyDate {
            std::string utc, greet;
        };
        bool isDevDate = false;
        bool isDevRewardIndex = false;
        int attenRewardIndex = 0;
        ChangeDate utc, greet, have;
        DevReadOnlyDate devReadOnly;
    };

    DateTime utcTime = MinDateTime();
    bool isUpdateTime = false;
    DateTime resetTime = MinDateTime();
    DevDate devDate;
    int TimeDifference = 0;

    void Awake() override;
    void Start() override;

    void GetCurrentTime();
    /// Offline: nothing. Otherwise proposes the held time's UTC day to the attendance record at
    /// once and, unless `isSetUTC`, fetches again (which applies the new day when it comes).
    void UpdateDate(bool isSetUTC = false);
    void DevSetDate() {}
    engine::Routine CoGetTime();
};

} // namespace common
