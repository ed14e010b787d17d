#pragma once
/// CalcUtil: random spread of unit values (a damage spread bound and a jittered sight range).
/// One instance lives for the run; later copies remove themselves.

#include "engine/scene/Component.h"
#include "engine/scene/Type.h"

namespace common {

class CalcUtil : public engine::Component {
public:
    static inline CalcUtil* instance = nullptr;
    static void Describe(engine::Type<CalcUtil>&) {}
    void Awake() override;
    void OnDestroy() override;

    /// cnt × percent, or 0 when that is not positive.
    static float GetDeviation(float cnt, float percent = 0.3f);
    /// A sight range moved by a random amount within ±percent (both ends possible).
    static float GetDeviateProjSight(float projSight, float percent = 0.3f);
};

} // namespace common
