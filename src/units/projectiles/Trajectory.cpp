/*
 * Computes the starting velocities, curves and per-step motion of minion shots without touching
 * any scene object. The set-up functions give a velocity or control points, which the caller
 * stores in a ShotFlight, and StepFlight then advances that state once per physics step. Arc
 * progress, the balloon's turning point and the random path's fall persist in the state between
 * calls.
 */
#include "units/projectiles/Trajectory.h"

#include <algorithm>
#include <cmath>

namespace units::trajectory {

using data::TrajectoryEnumData;
using engine::Vec2;
using engine::Vec3;

namespace {
constexpr float kBandMax = 1, kBandMin = -1;
constexpr float kDegrees = 57.29578f;
} // namespace

bool StartsLower(float shotY, float targetVectorY) {
    return shotY < targetVectorY;
}

float GroundLine(bool startsLower, float unitPosY, float targetPosY) {
    return startsLower ? unitPosY : targetPosY;
}

Vec2 StraightVelocity(float speed, Vec2 shot, Vec2 aim) {
    // The direction is not normalised, so flight time depends on speed alone: from (0, 2) to (6,
    // 5) at speed 2 the velocity is (12, 6) and the aim is reached in half a second.
    Vec2 v = (aim - shot) * speed;
    if (kBandMin < shot.y && shot.y < kBandMax && aim.y < kBandMax) v.y = 0;
    return v;
}

Vec3 CurveEnd(TrajectoryEnumData kind, Vec2 targetPos, float targetVectorX, float groundLocY, float z) {
    if (kind == TrajectoryEnumData::GuidedMissile) return {targetPos.x, targetPos.y, z};
    // Ending 0.2 below the ground line makes the shell cross it, which the strict "below" tests of
    // the callers need.
    return {targetVectorX, groundLocY - 0.2f, z};
}

// For an ally shot from (0, 0) to (10, 0) with width 2 and height 3, the inner points are (2, 3)
// and (8, 3). The enemy side flips the sign of the width, as its shots fly left.
BezierCurves SetBezierCurves(Vec3 start, Vec3 end, float width, float height, bool allySide) {
    float side = allySide ? 1.f : -1.f;
    float top = std::max(start.y, end.y) + height;
    BezierCurves c;
    c.p1 = start;
    c.p2 = {start.x + side * width, start.y + height, start.z};
    c.p3 = {end.x - side * width, top, start.z};
    c.p4 = {end.x, end.y, start.z};
    return c;
}

// Repeated interpolation between neighbouring points: for (0, 0), (2, 3), (8, 3), (10, 0) at t =
// 0.5 it gives (3, 2.25) and (7, 2.25), then (5, 2.25).
Vec3 MakeArc(const BezierCurves& c, float t) {
    t = std::clamp(t, 0.f, 1.f);
    Vec3 a = engine::Lerp(c.p1, c.p2, t), b = engine::Lerp(c.p2, c.p3, t), d = engine::Lerp(c.p3, c.p4, t);
    Vec3 ab = engine::Lerp(a, b, t), bd = engine::Lerp(b, d, t);
    return engine::Lerp(ab, bd, t);
}

Vec2 RandomPathVelocity(float shotX, Vec2 targetVector, float width,
                        const std::function<float(float, float)>& draw) {
    // With the shot at x 8, a target at (2, 3) and width 1, x is drawn from 5 to 7 and y from -3
    // to 1.
    return {std::fabs(targetVector.x - shotX) + draw(-width, width), draw(-targetVector.y, 1)};
}

Vec3 StepFlight(ShotFlight& f, float step) {
    Vec3& p = f.position;
    switch (f.trajectory) {
    case TrajectoryEnumData::BulletStraight:
    case TrajectoryEnumData::Burst:
    case TrajectoryEnumData::FloorDiagonal:
    case TrajectoryEnumData::DropOnTarget:
    case TrajectoryEnumData::InPlace:
        p.x += f.velocity.x * step;
        p.y += f.velocity.y * step;
        break;
    case TrajectoryEnumData::ShellParabola:
        f.arcValue += step * f.speed;
        p = MakeArc(f.curves, f.arcValue);
        break;
    case TrajectoryEnumData::BalloonRiseAdvance:
        if (!f.hasTargetTouchedY && p.y < f.targetY) {
            // Climbing slows toward the top: with speed 2 and 10 units to climb, it rises at 2 per
            // second at the start and 1 halfway. Once targetY is reached the flag keeps it moving
            // sideways for good.
            p.y += f.speed * (f.topY - p.y) / f.distanceToTargetY * step;
        } else {
            f.hasTargetTouchedY = true;
            p.x += f.speed * step;
        }
        break;
    case TrajectoryEnumData::RandomPath:
        // Taken off per call and not scaled by the step, so a vertical speed of 1 is used up after
        // five steps.
        f.velocity.y -= 0.2f;
        p.x += f.velocity.x * f.speed * step;
        p.y += f.velocity.y * step;
        break;
    case TrajectoryEnumData::GuidedMissile:
        // arcValue stops growing once it passes 0.45, so homing, once begun, lasts for the rest of
        // the flight.
        if (f.arcValue < 0.45f) {
            f.arcValue += step * f.speed;
            p = MakeArc(f.curves, f.arcValue);
        } else {
            Vec3 goal{f.homingTarget.x, f.homingTarget.y, p.z};
            Vec3 d = goal - p;
            float len = d.Length(), most = (f.speed + 2) * f.bulletHeight * step;
            // Travel per step is capped, at 0.3 for speed 8, height 1.5 and step 0.02; a goal
            // within that reach is taken exactly, so the missile does not overshoot it.
            p = len <= most || len == 0 ? goal : p + d * (most / len);
        }
        break;
    default:
        // Enemy shots of other kinds keep the velocity they hold; ally shots stand.
        if (!f.allySide) {
            p.x += f.velocity.x * step;
            p.y += f.velocity.y * step;
        }
        break;
    }
    return p;
}

float GetAngle(float startX, float startY, float endX, float endY) {
    return std::atan2(endY - startY, endX - startX) * kDegrees;
}

} // namespace units::trajectory
