/*
 * Moves a text upward at a speed that shrinks every frame and destroys its object 0.6 seconds
 * after Start.
 */
#include "battle/hud/FloatingTxt.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"

namespace battle {

float SlowedRise(float upSpeed) {
    return upSpeed - 0.1f * upSpeed;
}

void FloatingTxt::Start() {
    StartRoutine(CoRemove());
    // Takes off up to 3, so the default 5 becomes a speed between 2 and 5.
    upSpeed -= engine::Random::Range(0.f, 3.f);
}

engine::Routine FloatingTxt::CoRemove() {
    co_await engine::Seconds(0.6f);
    engine::World::Get().Destroy(object());
}

void FloatingTxt::Update() {
    upSpeed = SlowedRise(upSpeed);
    auto p = transform().Position();
    p.y += upSpeed * engine::Time::DeltaTime();
    transform().SetPosition(p);
}

} // namespace battle
