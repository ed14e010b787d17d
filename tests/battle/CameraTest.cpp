// The camera's follow step: a turn towards the commander's x at the camera's depth.
#include "battle/camera/BattleCameraManager.h"

#include <gtest/gtest.h>

namespace {

TEST(CameraFollow, SlerpTurnsAndBlendsLengths) {
    struct Case {
        engine::Vec3 from, to;
        float t;
        engine::Vec3 want;
    } cases[] = {
        {{0, 0, -10}, {4, 0, -10}, 0, {0, 0, -10}},
        {{0, 0, -10}, {4, 0, -10}, 1, {4, 0, -10}},
        {{5, 0, -10}, {5, 0, -10}, 0.5f, {5, 0, -10}},
        // A quarter turn at equal lengths goes halfway round the arc, not along the chord.
        {{10, 0, 0}, {0, 0, 10}, 0.5f, {7.0710678f, 0, 7.0710678f}},
    };
    for (const auto& c : cases) {
        engine::Vec3 got = battle::Slerp(c.from, c.to, c.t);
        EXPECT_NEAR(got.x, c.want.x, 1e-4f);
        EXPECT_NEAR(got.y, c.want.y, 1e-4f);
        EXPECT_NEAR(got.z, c.want.z, 1e-4f);
    }
    // Halfway from (0, 0, -10) to (4, 0, -10): the camera moves less than half the gap in x.
    engine::Vec3 half = battle::Slerp({0, 0, -10}, {4, 0, -10}, 0.5f);
    EXPECT_GT(half.x, 1.9f);
    EXPECT_LT(half.x, 2.05f);
}

} // namespace
