/*
 * Pins the edge cases of free helper functions for text, whole numbers, interpolation, angles,
 * circles, rotations and named properties. The tests call the helpers directly and share no state.
 * Results of trigonometry are mostly compared with a tolerance, the rest exactly.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/util/KelUtil.h"
#include "engine/util/PropertyTable.h"
#include "math/Matrix.h"
#include "support/IsCloseTo.h"

namespace Kelvane::KelUtil {
namespace {

TEST(KelUtil, AppendsPaddedNumbersOfAnyLength) {
  const auto append = [](int number, int minDigits) {
    std::string text = ">";
    return AppendNumber(text, number, minDigits);
  };
  EXPECT_EQ(append(0, 0), ">0");
  // The sign does not count towards the four digits, so 42 becomes 0042 behind the minus.
  EXPECT_EQ(append(-42, 4), ">-0042");
  // INT_MIN has no positive counterpart in int, so negating it as an int would overflow.
  EXPECT_EQ(append(INT_MIN, -3), ">-2147483648");
  EXPECT_EQ(append(7, 40), ">" + std::string(39, '0') + "7");
}

TEST(KelUtil, TruncatesByCharacters) {
  EXPECT_EQ(TruncateString("äbcdéf", 3), "äbc...");
  EXPECT_EQ(TruncateString("äbcdéf", 6), "äbcdéf");
}

TEST(KelUtil, ModTakesTheSignOfTheDivisor) {
  EXPECT_EQ(Mod(-7, 3), 2);
  EXPECT_EQ(Mod(7, -3), -2);
  // Adding the divisor to this remainder would overflow, so it may be added only when the signs
  // differ.
  EXPECT_EQ(Mod(INT_MAX - 1, INT_MAX), INT_MAX - 1);
  EXPECT_EQ(Mod(-0.5f, 2.0f), 1.5f);
  EXPECT_THROW(Mod(1, 0), std::invalid_argument);
}

TEST(KelUtil, EveryPowerOfTwoIsItsOwnNext) {
  // Starts at 4 because 2 - 1 is itself a power, and ends at 1 << 29 so that doubling still fits.
  for (int power = 4; power < 1 << 30; power *= 2) {
    EXPECT_EQ(GetNextPowerOfTwo(power - 1), power);
    EXPECT_EQ(GetNextPowerOfTwo(power), power);
    EXPECT_EQ(GetNextPowerOfTwo(power + 1), power * 2);
  }
  EXPECT_EQ(GetNextPowerOfTwo(0), 0);
  EXPECT_EQ(GetNextPowerOfTwo(1), 1);
  EXPECT_THROW(GetNextPowerOfTwo(INT_MAX), std::overflow_error);
}

TEST(KelUtil, InterpolatesByStep) {
  EXPECT_EQ(Interpolate(10, 20, 1, 4), 12.5f);
  EXPECT_NEAR(InterpolateExp(10, 20, 1, 5), 16.3212f, 1e-4f);
}

TEST(KelUtil, AnglesWrapAndTurnTheShortWay) {
  EXPECT_NEAR(AngularDifference(0.1f, TwoPi - 0.1f), -0.2f, 1e-5f);
  // The short way is -0.4, half of it is -0.2, and 0.1 - 0.2 stays negative.
  EXPECT_NEAR(LerpAngle(0.1f, TwoPi - 0.3f, 0.5f), -0.1f, 1e-5f);
  EXPECT_FLOAT_EQ(ToPositiveAngle(-PiOver2), 3 * PiOver2);
  // In float, TwoPi - 1e-9 rounds to TwoPi itself, which the result must still stay below.
  EXPECT_LT(ToPositiveAngle(-1e-9f), TwoPi);
  EXPECT_EQ(GetAngle({1, 0}), TwoPi);
  EXPECT_NEAR(GetAngle({0, -1}), PiOver2, 1e-5f);
  EXPECT_NEAR(GetAngle(GetAngleUnitVector(4)), 4, 1e-5f);
}

TEST(KelUtil, ACircleMeetsOnlyTheSegmentNotItsLine) {
  EXPECT_TRUE(IntersectLineCircle({5, 1}, 1, {0, 0}, {10, 0}));
  EXPECT_FALSE(IntersectLineCircle({12, 0}, 1, {0, 0}, {10, 0}));
  EXPECT_FALSE(IntersectLineCircle({0, 0}, 1, {0, 0}, {0, 0}));
}

TEST(KelUtil, GetRotationTurnsOneDirectionIntoTheOther) {
  // The pairs include equal and opposite directions, whose cross product is zero and gives no axis
  // to turn about.
  const Vector3 directions[] = {{2, 0, 0}, {-1, 0, 0}, {0, 3, 0}, {0, -1, 0}, {1, 2, -2}};
  for (const Vector3 from : directions) {
    for (const Vector3 to : directions) {
      const Matrix turn = Matrix::CreateFromQuaternion(GetRotation(from, to));
      EXPECT_THAT(Vector3::Transform(Vector3::Normalize(from), turn),
                  Testing::IsCloseTo(Vector3::Normalize(to)));
    }
  }
}

TEST(KelUtil, ReachesPropertiesByName) {
  int size = 1;
  PropertyTable brush;
  brush.Add<int>(
      "Size", [&] { return size; }, [&](int value) { size = value; });
  SetPropertyValue(brush, "Size", 5);
  EXPECT_EQ(GetPropertyValue<int>(brush, "Size"), 5);
  EXPECT_THROW(GetPropertyValue<float>(brush, "Size"), std::bad_any_cast);
  EXPECT_THROW(SetPropertyValue(brush, "Shape", 5), std::out_of_range);
}

}  // namespace
}  // namespace Kelvane::KelUtil
