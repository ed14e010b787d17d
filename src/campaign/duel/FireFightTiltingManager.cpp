/*
 * Offsets tiltWrapper vertically by random amounts for a set time and flashes once at the start.
 * OnShake is the way in: it cancels a running shake, returns the wrapper to rest and starts the
 * two routines. Rest means y = 0, and x is kept throughout.
 */
#include "campaign/duel/FireFightTiltingManager.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/StaticInstance.h"

#include <algorithm>
#include <cmath>

namespace campaign::duel {

void FireFightTiltingManager::Awake() {
    engine::ClaimInstance(instance, this);
}

void FireFightTiltingManager::OnDestroy() {
    engine::ReleaseInstance(instance, this);
}

void FireFightTiltingManager::ResetCameraPos() {
    auto p = tiltWrapper->transform.anchoredPosition;
    tiltWrapper->transform.SetAnchoredPosition({p.x, 0});
}

void FireFightTiltingManager::OnShake(float time, float amount) {
    // The fields act as minimums: with the defaults, a call with 0.2 and 15 shakes for 0.5 seconds
    // at amplitude 15.
    float duration = std::max(camShakeTime, time);
    float amplitude = std::max(camShakeAmount, amount);
    // CoShake takes the current position as its centre, so a leftover offset from an interrupted
    // shake would shift the new one.
    ResetCameraPos();
    StopRoutine(corutineShake);
    isShake = true;
    flash->SetActive(true);
    StartRoutine(CoFlash());
    corutineShake = StartRoutine(CoShake(duration, amplitude));
}

engine::Routine FireFightTiltingManager::CoFlash() {
    co_await engine::Seconds(flashTime);
    flash->SetActive(false);
}

engine::Routine FireFightTiltingManager::CoShake(float duration, float amplitude) {
    engine::Vec2 start = tiltWrapper->transform.anchoredPosition;
    float elapsed = 0;
    while (elapsed < duration) {
        // The height of a random point inside the unit circle.
        float angle = engine::Random::Range(0.0f, 6.2831853f);
        // The square root spreads the points evenly over the circle's area instead of crowding its
        // centre. The offset never exceeds the amplitude either way.
        float radius = std::sqrt(engine::Random::Value());
        tiltWrapper->transform.SetAnchoredPosition({start.x, start.y + amplitude * radius * std::sin(angle)});
        co_await engine::NextFrame();
        elapsed += engine::Time::DeltaTime();
    }
    isShake = false;
    ResetCameraPos();
}

} // namespace campaign::duel
