/*
 * Checks the yaw and pitch rotator and the sun built on it. Angles are in radians, and pointer
 * movement changes them by 0.005 per unit.
 */
#include <gtest/gtest.h>

#include "math/Matrix.h"
#include "voxel/SimpleRotator.h"
#include "voxel/Sun.h"

namespace Quendra {
namespace {

TEST(SimpleRotator, ItsVectorsAreTheAxesPitchedAndThenYawed) {
  const SimpleRotator rotator(7, -0.8f);
  // Transform multiplies a row vector from the left, so the X rotation, the pitch, acts first.
  const Matrix turn = Matrix::CreateRotationX(-0.8f) * Matrix::CreateRotationY(7);
  const auto distance = [&](Vector3 actual, Vector3 axis) {
    return Vector3::Distance(actual, Vector3::Transform(axis, turn));
  };
  EXPECT_LT(distance(rotator.GetForward(), Vector3::UnitZ), 1e-6f);
  EXPECT_LT(distance(rotator.GetUp(), Vector3::UnitY), 1e-6f);
  EXPECT_LT(distance(rotator.GetRight(), Vector3::UnitX), 1e-6f);
  // 7 is more than a full turn and must not be wrapped.
  EXPECT_EQ(rotator.GetLeftRightAngle(), 7);
}

TEST(SimpleRotator, ADragIsAbsoluteAndAStepIsRelative) {
  SimpleRotator rotator(1, 0.5f);
  rotator.StartDrag({10, 10});
  rotator.Update(Vector2(30, -30));
  // Repeating the position changes nothing, because a drag is measured from its start: 1 + 20 ×
  // 0.005 = 1.1 and 0.5 - 40 × 0.005 = 0.3.
  rotator.Update(Vector2(30, -30));
  EXPECT_FLOAT_EQ(rotator.GetLeftRightAngle(), 1.1f);
  EXPECT_FLOAT_EQ(rotator.GetUpDownAngle(), 0.3f);

  rotator.Update(20, 40);
  EXPECT_FLOAT_EQ(rotator.GetLeftRightAngle(), 1.2f);
  EXPECT_FLOAT_EQ(rotator.GetUpDownAngle(), 0.5f);
}

TEST(SimpleRotator, AnglesStopAtTheirLimits) {
  SimpleRotator rotator;
  rotator.LimitLeftRight = true;
  rotator.MinLeftRight = -1;
  rotator.MaxLeftRight = 1;
  for (float sign : {1.0f, -1.0f}) {
    // 900 units are 4.5 radians, past both limits from either side. The pitch limit is always on
    // and lies 0.01 short of a quarter turn.
    rotator.Update(sign * 900, sign * 900);
    EXPECT_EQ(rotator.GetLeftRightAngle(), sign);
    EXPECT_EQ(rotator.GetUpDownAngle(), sign * 1.5607964f);
  }
}

TEST(Sun, StandsBackFromItsTargetAndRisesToTheHorizonOnceMoved) {
  Sun sun(-0.19634955f, 0.3926991f);
  sun.TargetPosition = {10, 0, 0};
  EXPECT_LT(Vector3::Distance(sun.GetCenter(), {190.2f, 382.7f, -906.1f}), 0.1f);

  Sun low(0, -0.5f);
  // The constructor keeps an angle below the horizon; the first setter call, even for the other
  // angle, raises it to 0.
  EXPECT_EQ(low.GetUpDownAngle(), -0.5f);
  low.SetLeftRightAngle(0);
  EXPECT_EQ(low.GetUpDownAngle(), 0);
}

}  // namespace
}  // namespace Quendra
