/*
 * Moves the battle camera after the commander and shakes it. Start launches CoMeasure, which finds
 * the camera and the commander, waits for the background, works out the limits and sets canCheck
 * last, since LateUpdate relies on all of these. Following and resetting share the test in
 * CommanderInside. A shake runs as its own routine beside the following, and its handle lets a new
 * shake or the battle's end stop it.
 */
#include "battle/camera/BattleCameraManager.h"

#include "battle/camera/FieldBackground.h"
#include "battle/commander/PlayerManager.h"
#include "battle/flow/BattleManager.h"
#include "battle/flow/BattleServices.h"
#include "battle/hud/BattleControllerManager.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/StaticInstance.h"
#include "engine/scene/World.h"

#include <cmath>

namespace battle {

engine::Vec3 Slerp(engine::Vec3 from, engine::Vec3 to, float t) {
    const float la = std::sqrt(from.x * from.x + from.y * from.y + from.z * from.z);
    const float lb = std::sqrt(to.x * to.x + to.y * to.y + to.z * to.z);
    // A vector of almost no length has no direction to turn from or to, and dividing by its length
    // would blow up.
    if (la < 1e-6f || lb < 1e-6f) return engine::Lerp(from, to, t);
    const engine::Vec3 a{from.x / la, from.y / la, from.z / la};
    const engine::Vec3 b{to.x / lb, to.y / lb, to.z / lb};
    // Rounding can push the product slightly past 1, where acos gives NaN.
    const float dot = std::clamp(a.x * b.x + a.y * b.y + a.z * b.z, -1.f, 1.f);
    const float angle = std::acos(dot);
    // Nearly parallel: the turn is lost in rounding, and a straight blend is the same path.
    if (angle < 1e-3f) return engine::Lerp(from, to, t);
    // The part of b square to a, so that a and it span the turn.
    engine::Vec3 ortho{b.x - a.x * dot, b.y - a.y * dot, b.z - a.z * dot};
    const float lo = std::sqrt(ortho.x * ortho.x + ortho.y * ortho.y + ortho.z * ortho.z);
    ortho = {ortho.x / lo, ortho.y / lo, ortho.z / lo};
    // From (2,0,0) to (0,4,0) with t 0.5, the length is 3 and the turn 45 degrees, giving about
    // (2.12, 2.12, 0).
    const float length = la + (lb - la) * t;
    const float c = std::cos(angle * t), s = std::sin(angle * t);
    return {(a.x * c + ortho.x * s) * length, (a.y * c + ortho.y * s) * length,
            (a.z * c + ortho.z * s) * length};
}

void BattleCameraManager::Describe(engine::Type<BattleCameraManager>& type) {
    type.Field("limitLeft", &BattleCameraManager::limitLeft);
    type.Field("limitRight", &BattleCameraManager::limitRight);
    type.Field("smoothFactor", &BattleCameraManager::smoothFactor);
    type.Field("bgBoundLeft", &BattleCameraManager::bgBoundLeft);
    type.Field("bgBoundRight", &BattleCameraManager::bgBoundRight);
    type.Field("canCheck", &BattleCameraManager::canCheck);
    type.Operation("ResetCameraPos", &BattleCameraManager::ResetCameraPos);
}

void BattleCameraManager::Awake() {
    engine::ClaimInstance(instance, this);
}

void BattleCameraManager::OnDestroy() {
    engine::ReleaseInstance(instance, this);
}

void BattleCameraManager::Start() {
    StartRoutine(CoMeasure());
}

engine::Routine BattleCameraManager::CoMeasure() {
    engine::render::Camera* camera = engine::render::Camera::Main();
    if (!camera) co_return;
    mainCamera = &camera->object();
    if (PlayerManager* commander = PlayerManager::instance.Get()) playerTransform = &commander->object();
    // The view keeps the layout's shape: 16:9 at the reference 1280x720.
    worldCameraHalfWidth = camera->orthographicSize * 1280.f / 720.f;
    // The background's edges can be measured only once the HUD reports it loaded.
    co_await engine::Until([] {
        auto* hud = BattleControllerManager::instance.Get();
        return hud && hud->isBGLoaded;
    });
    engine::Object* bg = engine::World::Get().Find("battleBG");
    if (auto* field = bg ? bg->Get<FieldBackground>() : nullptr) {
        bgBoundLeft = field->Left();
        bgBoundRight = field->Right();
    } else if (bg)
        if (auto* renderer = bg->Get<engine::render::SpriteRenderer>(); renderer && renderer->GetSprite()) {
            const engine::render::Sprite& sprite = *renderer->GetSprite();
            // A sprite 2000 pixels wide at 100 pixels per unit and scale 2 spans 40 units; with
            // its pivot at 0.5 and the object at x 0, the edges are -20 and 20. The absolute value
            // keeps the width positive for a mirrored background.
            const float width = sprite.size.x / sprite.pixelsPerUnit * std::abs(bg->transform.LossyScale().x);
            const float left = bg->transform.Position().x - sprite.pivot.x * width;
            bgBoundLeft = left;
            bgBoundRight = left + width;
        }
    // With edges at -20 and 20 and an orthographic size of 5, the half width is about 8.89 and the
    // limits are about -11.11 and 11.11. If no background was found, the edges keep their earlier
    // values.
    limitLeft = bgBoundLeft + worldCameraHalfWidth;
    limitRight = bgBoundRight - worldCameraHalfWidth;
    canCheck = true;
}

// Writes x whenever there is a commander, even one outside the limits, so x counts only when the
// result is true.
bool BattleCameraManager::CommanderInside(float& x) const {
    engine::Object* body = playerTransform.Get();
    if (!body) return false;
    x = body->transform.Position().x;
    return limitLeft < x && x < limitRight;
}

void BattleCameraManager::LateUpdate() {
    if (!canCheck || BattleServices::BossCinematic() || !mainCamera) return;
    engine::Transform& cam = mainCamera->transform;
    // Beyond a limit the camera is left where it is, not moved to the limit.
    if (float x = 0; CommanderInside(x)) {
        const engine::Vec3 p = cam.Position();
        // A smoothFactor of 0.5 turns through half the remaining angle on each late step.
        cam.SetPosition(Slerp(p, {x, p.y, p.z}, smoothFactor));
    }
    BattleManager* bm = BattleManager::instance.Get();
    if (isShake && bm &&
        (bm->currentBattleState == FightState::Victory || bm->currentBattleState == FightState::Defeat))
        StopRoutine(shake);
}

void BattleCameraManager::OnShake(float time, float amount) {
    // Must come before the new routine starts: CoShake takes its base height from the camera,
    // which a shake cut off midway leaves displaced.
    ResetCameraPos();
    StopRoutine(shake);
    isShake = true;
    shake = StartRoutine(CoShake(time, amount));
}

void BattleCameraManager::ResetCameraPos() {
    if (!mainCamera) return;
    engine::Transform& cam = mainCamera->transform;
    const engine::Vec3 p = cam.Position();
    float x = 0;
    // Jumps straight to the commander without smoothing when he is inside the limits; the height
    // returns to 0 and the depth is kept.
    cam.SetPosition({CommanderInside(x) ? x : p.x, 0, p.z});
}

engine::Routine BattleCameraManager::CoShake(float time, float amount) {
    float timer = 0;
    const float baseY = mainCamera ? mainCamera->transform.Position().y : 0;
    while (timer < time) {
        // Waiting here, ahead of the timer step, keeps a pause from using up the shake's time.
        co_await engine::Until([] {
            BattleManager* bm = BattleManager::instance.Get();
            return !bm || (bm->currentBattleState != FightState::Paused &&
                           bm->currentBattleState != FightState::AdPause);
        });
        // A point inside the unit circle, drawn by rejection so that it is uniform.
        float y = 0;
        // Only the height of the point is used; px just decides whether it lies in the circle,
        // which makes small offsets likelier than large ones.
        for (;;) {
            const float px = engine::Random::Range(-1.f, 1.f), py = engine::Random::Range(-1.f, 1.f);
            if (px * px + py * py <= 1) {
                y = py;
                break;
            }
        }
        if (mainCamera) {
            const engine::Vec3 p = mainCamera->transform.Position();
            // Offsets count from baseY, not from the current height, so they never add up and stay
            // within amount of it. The x is read afresh, so the following goes on during a shake.
            mainCamera->transform.SetPosition({p.x, baseY + amount * y, p.z});
        }
        timer += engine::Time::DeltaTime();
        co_await engine::Seconds(0);
    }
    isShake = false;
    ResetCameraPos();
}

} // namespace battle
