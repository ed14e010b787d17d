#pragma once
/// TimeUtil: the run-long service that asks the network for the current time (the "date" header
/// of the time site set in the services' settings) and hands it to a caller. Daily missions
/// trust it rather than the phone's clock. Callers start the returned routines on their own
/// component; a failed fetch is logged and calls nobody back.

#include "common/DateTime.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"

#include <functional>
#include <string>

namespace common {

class TimeUtil : public engine::Component {
public:
    static void Describe(engine::Type<TimeUtil>&) {}
    static inline engine::Ref<TimeUtil> instance;

    /// The world-time service's answer.
    struct TimeData {
        std::string datetime;
        std::string unixtime;
        std::string utc_datetime;
    };

    void Awake() override;

    engine::Routine OnGetRealDateTimeFromAPI(std::function<void(DateTime)> callback);
    /// Offline: (minimum date-time, false) after one frame; then, offline or not, the fetch's
    /// time with true should it succeed.
    engine::Routine ChkNetworkAndGetRealDateTime(std::function<void(DateTime, bool)> callback);
    /// Asks the world-time service (its address is a setting) and hands over its UTC text.
    engine::Routine GetRealDateTimeFromWorldTimeAPI(std::function<void(std::string)> callback);
    /// The date at the start of a world-time text joined with its first hh:mm:ss.
    static DateTime ParseDateTime(const std::string& text);
};

} // namespace common
