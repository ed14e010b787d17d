/*
 * Claims the shared instance in Awake and releases it in OnDestroy, while both calculations are
 * static and need no instance.
 */
#include "common/CalcUtil.h"

#include "engine/core/Random.h"
#include "engine/scene/StaticInstance.h"
#include "engine/scene/World.h"

namespace common {

void CalcUtil::Awake() {
    engine::ClaimKeptInstance(instance, this);
}

void CalcUtil::OnDestroy() {
    engine::ReleaseInstance(instance, this);
}

float CalcUtil::GetDeviation(float cnt, float percent) {
    float v = cnt * percent;
    return v > 0 ? v : 0;
}

// The jitter is added in the sight's own units: 5 with 0.3 gives 4.7 to 5.3.
float CalcUtil::GetDeviateProjSight(float projSight, float percent) {
    return projSight + engine::Random::Range(-percent, percent);
}

} // namespace common
