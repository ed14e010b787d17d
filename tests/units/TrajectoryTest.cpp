#include "units/projectiles/Trajectory.h"

#include <gtest/gtest.h>

using namespace units;
using data::TrajectoryEnumData;
using engine::Vec2;
using engine::Vec3;

TEST(Trajectory, GroundLineFollowsWhereTheShotStarted) {
    EXPECT_TRUE(trajectory::StartsLower(-1, 0));
    EXPECT_FLOAT_EQ(trajectory::GroundLine(true, -1.2f, 0.5f), -1.2f); // from below: the shooter's y
    EXPECT_FLOAT_EQ(trajectory::GroundLine(false, -1.2f, 0.5f), 0.5f); // from above: the target's y
}

TEST(Trajectory, StraightShotsFlyLevelInsideTheBand) {
    struct Case {
        Vec2 shot, aim, v;
    } cases[] = {
        {{0, 0}, {4, 0.5f}, {8, 0}},       // inside the band, aim below its top: level
        {{0, 0}, {4, 2}, {8, 4}},          // aim above the band
        {{0, -1.5f}, {4, -1}, {8, 1}},     // from below the band
        {{0, 0.99f}, {1, -0.01f}, {2, 0}}, // near the band's top
    };
    for (auto& c : cases)
        EXPECT_EQ(trajectory::StraightVelocity(2, c.shot, c.aim), c.v) << c.shot.y;
}

TEST(Trajectory, ArcsEndBelowTheGroundLineAndMirrorForTheEnemy) {
    Vec3 start{0, 0, 0};
    Vec3 end = trajectory::CurveEnd(TrajectoryEnumData::ShellParabola, {9, 9}, 6, -1, 0);
    EXPECT_EQ(end, (Vec3{6, -1.2f, 0}));
    EXPECT_EQ(trajectory::CurveEnd(TrajectoryEnumData::GuidedMissile, {9, 3}, 6, -1, 0), (Vec3{9, 3, 0}));

    auto ally = trajectory::SetBezierCurves(start, end, 1, 2, true);
    EXPECT_EQ(ally.p2, (Vec3{1, 2, 0}));
    EXPECT_EQ(ally.p3, (Vec3{5, 2, 0}));
    auto enemy = trajectory::SetBezierCurves(start, {-6, -1.2f, 0}, 1, 2, false);
    EXPECT_EQ(enemy.p2, (Vec3{-1, 2, 0}));
    EXPECT_EQ(enemy.p3, (Vec3{-5, 2, 0}));

    EXPECT_EQ(trajectory::MakeArc(ally, 0), start);
    EXPECT_EQ(trajectory::MakeArc(ally, 1), end);
    EXPECT_EQ(trajectory::MakeArc(ally, 7), end); // clamped
    Vec3 mid = trajectory::MakeArc(ally, 0.5f);
    EXPECT_NEAR(mid.x, 3, 1e-5);
    EXPECT_GT(mid.y, 1); // it rises between its ends
}

TEST(Trajectory, EachKindMovesAsItShould) {
    const float step = 0.02f;
    {
        ShotFlight f;
        f.trajectory = TrajectoryEnumData::BulletStraight;
        f.velocity = {5, 1};
        Vec3 p = trajectory::StepFlight(f, step);
        EXPECT_NEAR(p.x, 0.1f, 1e-6);
        EXPECT_NEAR(p.y, 0.02f, 1e-6);
    }
    {
        // The balloon rises, slowing toward the top, until it reaches its aim's height; then it drifts.
        ShotFlight f;
        f.trajectory = TrajectoryEnumData::BalloonRiseAdvance;
        f.speed = 10;
        f.position = {0, 0, 0};
        f.topY = 4;
        f.distanceToTargetY = 4;
        f.targetY = 1;
        float lastRise = 1e9;
        while (!f.hasTargetTouchedY) {
            float before = f.position.y;
            trajectory::StepFlight(f, step);
            float rise = f.position.y - before;
            if (!f.hasTargetTouchedY) {
                EXPECT_LT(rise, lastRise);
                lastRise = rise;
            }
        }
        float x = f.position.x;
        trajectory::StepFlight(f, step);
        EXPECT_FLOAT_EQ(f.position.x - x, 0.2f);
    }
    {
        // Random path: the vertical speed falls by 0.2 every step, however long the step.
        ShotFlight f;
        f.trajectory = TrajectoryEnumData::RandomPath;
        f.speed = 2;
        f.velocity = {3, 1};
        trajectory::StepFlight(f, step);
        EXPECT_FLOAT_EQ(f.velocity.y, 0.8f);
        EXPECT_FLOAT_EQ(f.position.x, 0.12f);
        EXPECT_FLOAT_EQ(f.position.y, 0.016f);
    }
    {
        // Guided: follows its curve until t 0.45, then homes at a bounded speed and arrives.
        ShotFlight f;
        f.trajectory = TrajectoryEnumData::GuidedMissile;
        f.speed = 1;
        f.bulletHeight = 2;
        f.curves = trajectory::SetBezierCurves({0, 0, 0}, {4, 0, 0}, 1, 2, true);
        f.homingTarget = {4, 0, 0};
        for (int i = 0; i < 23; ++i)
            trajectory::StepFlight(f, step);
        EXPECT_GE(f.arcValue, 0.45f);
        Vec3 before = f.position;
        trajectory::StepFlight(f, step);
        EXPECT_LE((f.position - before).Length(), (1 + 2) * 2 * step + 1e-5f);
        for (int i = 0; i < 500; ++i)
            trajectory::StepFlight(f, step);
        EXPECT_EQ(f.position, (Vec3{4, 0, 0}));
    }
    {
        // Ally shots of kinds without motion stand; enemy ones keep what they hold.
        ShotFlight f;
        f.trajectory = TrajectoryEnumData::DOT;
        f.velocity = {1, 0};
        trajectory::StepFlight(f, 1);
        EXPECT_EQ(f.position, (Vec3{0, 0, 0}));
        f.allySide = false;
        trajectory::StepFlight(f, 1);
        EXPECT_EQ(f.position, (Vec3{1, 0, 0}));
    }
    EXPECT_NEAR(trajectory::GetAngle(0, 0, 1, 1), 45, 1e-4);
}
