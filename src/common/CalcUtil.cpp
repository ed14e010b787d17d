#include "common/CalcUtil.h"

#include "engine/core/Random.h"
#include "engine/scene/World.h"

namespace common {

void CalcUtil::Awake() {
    if (instance && instance != this) {
        engine::World::Get().Destroy(object());
        return;
    }
    instance = this;
    engine::World::Get().KeepAcrossLoads(object());
}

void CalcUtil::OnDestroy() {
    if (instance == this) instance = nullptr;
}

float CalcUtil::GetDeviation(float cnt, float percent) {
    float v = cnt * percent;
    return v > 0 ? v : 0;
}

} // namespace common
