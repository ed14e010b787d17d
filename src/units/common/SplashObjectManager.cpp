/*
 * Counts frames while self-hiding is on and switches the object off at the limit; OnEnable
 * restarts the count.
 */
#include "units/common/SplashObjectManager.h"

#include "engine/scene/Object.h"

namespace units {

void SplashObjectManager::ControlHideObj() {
    if (!canHideControlInside) return;
    currentFrameCnt += 1;
    if (currentFrameCnt >= hideLimitFrame) Hide();
}

void SplashObjectManager::Hide() {
    object().SetActive(false);
}

} // namespace units
