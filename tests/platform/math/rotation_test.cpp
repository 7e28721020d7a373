/*
 * Pins down the order and signs of the rotation helpers by turning known axes and comparing where
 * they end up.
 */
#include <gtest/gtest.h>

#include "platform/math/quat.h"
#include "tests/harness/vector_matchers.h"

namespace kvr::test {
namespace {

TEST(Rotation, EulerTurnsAboutZThenXThenY) {
    EXPECT_THAT(Euler(52, 35, 0) * WorldForward, IsNear({0.353f, -0.788f, 0.504f}));
    EXPECT_THAT(Euler(0, 90, 0) * WorldForward, IsNear(WorldRight));
    // Right turns to up about Z, up to forward about X, and forward back to right about Y. Another
    // order ends elsewhere.
    EXPECT_THAT(Euler(90, 90, 90) * WorldRight, IsNear(WorldRight));
    // Angles come back from 0 to 360, so -35 reads as 325.
    EXPECT_THAT(EulerAngles(Euler(52, -35, 10)), IsNear({52, 325, 10}));
}

TEST(Rotation, LookingAndTurningReachTheirDirection) {
    for (const Vec3 direction : {Vec3(1, -2, 3), WorldUp, -WorldUp, -WorldForward}) {
        EXPECT_THAT(LookRotation(direction) * WorldForward, IsNear(Normalized(direction)));
        // The right axis stays level even when looking straight up or down.
        EXPECT_NEAR((LookRotation(direction) * WorldRight).y, 0, 1e-5);
        EXPECT_THAT(FromToRotation(WorldUp, direction) * WorldUp, IsNear(Normalized(direction)));
    }
}

TEST(Rotation, DegenerateInputsGiveNoTurn) {
    EXPECT_EQ(LookRotation(Vec3(0)), NoRotation);
    EXPECT_EQ(FromToRotation(WorldUp, Vec3(0)), NoRotation);
    // The factor 7 is held at 1, so the turn stops at its end even from a zero quaternion.
    EXPECT_THAT(Slerp(Quat(0, 0, 0, 0), Euler(0, 90, 0), 7) * WorldForward, IsNear(WorldRight));
}

}  // namespace
}  // namespace kvr::test
