#pragma once
/// Trajectory: how a minion shot flies, as plain functions of its state and the step time, so the
/// shot components only read and write their transforms. Ally shots curve up and to the right,
/// enemy shots mirror them.

#include "data/Enums.h"
#include "engine/core/Math.h"

#include <functional>

namespace units {

/// Control points of a cubic curve, kept in the order the game declares them.
struct BezierCurves {
    engine::Vec3 p1, p2, p4, p3;
};

/// The flying state of one shot, advanced by `StepFlight`.
struct ShotFlight {
    data::TrajectoryEnumData trajectory = data::TrajectoryEnumData::None;
    bool allySide = true;
    engine::Vec3 position;
    engine::Vec2 velocity; // the straight kinds (per second); random path: its own units
    float speed = 0;
    float arcValue = 0;
    BezierCurves curves;
    // Balloon.
    float topY = 0;
    float distanceToTargetY = 1;
    float targetY = 0;
    bool hasTargetTouchedY = false;
    // Guided missile homing.
    engine::Vec3 homingTarget;
    float bulletHeight = 0;
};

namespace trajectory {

/// The ground line a shot explodes below: the shooter's y when it fired from below its aim, else the
/// aim's y. Returns whether it started lower.
bool StartsLower(float shotY, float targetVectorY);
float GroundLine(bool startsLower, float unitPosY, float targetPosY);

/// Velocity of a straight shot: speed x (aim - shot), flown level inside the flat band (-1, 1)
/// when the aim lies below its top.
engine::Vec2 StraightVelocity(float speed, engine::Vec2 shot, engine::Vec2 aim);

/// Where a curved shot ends: guided at the target's aim, others 0.2 below the ground line.
engine::Vec3 CurveEnd(data::TrajectoryEnumData kind, engine::Vec2 targetPos, float targetVectorX,
                      float groundLocY, float z);
BezierCurves SetBezierCurves(engine::Vec3 start, engine::Vec3 end, float width, float height, bool allySide);
/// The cubic curve at t, t clamped to [0, 1].
engine::Vec3 MakeArc(const BezierCurves& curves, float t);

/// Random path set-up: sideways speed and a first vertical speed drawn from the aim.
engine::Vec2 RandomPathVelocity(float shotX, engine::Vec2 targetVector, float width,
                                const std::function<float(float, float)>& draw);

/// One physics step of the kind's motion; returns the new position.
engine::Vec3 StepFlight(ShotFlight& flight, float step);

/// Degrees of the direction from a to b.
float GetAngle(float startX, float startY, float endX, float endY);

} // namespace trajectory
} // namespace units
