/*
 * Checks vector arithmetic and the conversion of floating-point numbers to int and byte. Much of
 * it concerns values that ordinary comparisons and casts handle badly: NaN, infinities and numbers
 * out of range.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "math/Convert.h"
#include "math/Vector3.h"
#include "support/IsCloseTo.h"

namespace Kelvane {
namespace {

using Testing::IsCloseTo;

TEST(Vector, ProductsLengthsAndDistances) {
  EXPECT_EQ(Vector3::Cross({1, 2, 3}, {4, 5, 7}), Vector3(-1, 5, -3));
  EXPECT_EQ(Vector3::Dot({1, 2, 3}, {4, 5, 7}), 35);
  EXPECT_EQ(Vector3::Distance({1, 1, 1}, {3, 4, 7}), 7);
  EXPECT_EQ(Vector2::Distance({1, 1}, {4, 5}), 5);
  EXPECT_THAT(Vector3::Normalize({0, 3, -4}), IsCloseTo(Vector3(0, 0.6f, -0.8f)));
  // The factor is not limited to 1, so 2 goes as far again beyond the end.
  EXPECT_EQ(Vector3::Lerp({1, 2, 3}, {3, 2, 1}, 2), Vector3(5, 2, -1));
}

TEST(Vector, NaNPropagates) {
  const Vector3 nowhere = Vector3::Normalize(Vector3::Zero);
  EXPECT_TRUE(std::isnan(nowhere.X));
  EXPECT_NE(nowhere, nowhere);
  EXPECT_FALSE(nowhere.Equals(nowhere));
  EXPECT_TRUE(Vector3::One.Equals({1, 1, 1}));
  EXPECT_TRUE(std::isnan(Vector2::Normalize(Vector2::Zero).Y));
  // Both orders are tried because a single comparison with NaN is false, which would let the NaN
  // through on one side only.
  EXPECT_TRUE(std::isnan(Vector3::Min(nowhere, Vector3::One).X));
  EXPECT_TRUE(std::isnan(Vector3::Min(Vector3::One, nowhere).X));
  EXPECT_TRUE(std::isnan(Vector3::Max(nowhere, Vector3::One).X));
  EXPECT_TRUE(std::isnan(Vector3::Max(Vector3::One, nowhere).X));
  EXPECT_TRUE(std::isnan(MathHelper::Clamp(NAN, 0, 1)));
}

TEST(Vector, ClampLetsTheMinimumWin) {
  // In x the minimum of 10 exceeds the maximum of 0, so the minimum has to be applied last.
  EXPECT_EQ(Vector3::Clamp({5, -1, 9}, {10, 0, 0}, {0, 1, 2}), Vector3(10, 0, 2));
}

TEST(Convert, RoundsEachWayAndSaturates) {
  constexpr int kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
  const struct {
    double Value;
    int Truncated, Floor, Ceiling, Rounded;
  } cases[] = {{2.5, 2, 2, 3, 2},
               {3.5, 3, 3, 4, 4},
               {-2.5, -2, -3, -2, -2},
               {NAN, 0, 0, 0, 0},
               {3e9, kMax, kMax, kMax, kMax},
               {-INFINITY, kMin, kMin, kMin, kMin}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Value);
    EXPECT_EQ(TruncateToInt(c.Value), c.Truncated);
    EXPECT_EQ(FloorToInt(c.Value), c.Floor);
    EXPECT_EQ(CeilToInt(c.Value), c.Ceiling);
    EXPECT_EQ(RoundToInt(c.Value), c.Rounded);
  }
}

TEST(Convert, BytesWrapOrClamp) {
  // Drops the fraction, then keeps the low eight bits: 300 - 256 = 44, and -1 becomes 255.
  EXPECT_EQ(WrapToByte(300.9), 44);
  EXPECT_EQ(WrapToByte(-1.5), 255);
  EXPECT_EQ(ClampToByte(300.9), 255);
  EXPECT_EQ(ClampToByte(-1.5), 0);
  EXPECT_EQ(ClampToByte(NAN), 0);
}

}  // namespace
}  // namespace Kelvane
