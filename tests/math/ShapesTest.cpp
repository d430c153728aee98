/*
 * Pins the borderline cases of planes, boxes and rectangles: touching, grazing, nearly parallel
 * and NaN input. The shapes are plain values, so each test builds its own and compares the answers
 * directly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "math/BoundingBox.h"
#include "math/Ray.h"
#include "math/Rectangle.h"

namespace Kelvane {
namespace {

TEST(Ray, MeetsAPlaneOnlyAhead) {
  const Plane ground(Vector3::Up, 0);
  const struct {
    Ray Cast;
    std::optional<float> Hit;
  } cases[] = {
      {{{0, 1, 0}, {0, -0.5f, 0}}, 2.0f},           {{{0, 1, 0}, {0, 1, 0}}, std::nullopt},
      {{{0, 0.000005f, 0}, {0, 1, 0}}, 0.0f},       {{{0, -1, 0}, {1, 0.00005f, 0}}, std::nullopt},
      {{Vector3(NAN), Vector3(NAN)}, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(c.Cast.Intersects(ground), c.Hit) << c.Cast.ToString();
}

TEST(Ray, ReportsThePointOfAHitAndZeroForAMiss) {
  const Plane wall({1, 2, 3}, {0, 0, 2});
  Vector3 point;
  EXPECT_TRUE(Ray({1, 0, 0}, {1, 0, 1}).Intersects(wall, point));
  EXPECT_EQ(point, Vector3(4, 0, 3));
  // The point still holds the earlier hit, which a miss must overwrite.
  EXPECT_FALSE(Ray({1, 0, 0}, {1, 0, -1}).Intersects(wall, point));
  EXPECT_EQ(point, Vector3::Zero);
}

TEST(BoundingBox, TellsInsideFromSurfaceFromOutside) {
  const BoundingBox box({0, 0, 0}, {1, 2, 3});
  EXPECT_EQ(box.Contains({0.5f, 1.5f, 2.5f}), ContainmentType::Contains);
  EXPECT_EQ(box.Contains({0.5f, 2, 2.5f}), ContainmentType::Intersects);
  // Lies level with the top face but outside in x, and being outside outweighs touching.
  EXPECT_EQ(box.Contains({1.5f, 2, 2.5f}), ContainmentType::Disjoint);
  EXPECT_EQ(box.Contains({0.5f, 1, NAN}), ContainmentType::Disjoint);
}

TEST(Rectangle, IsHalfOpenForPointsButTouchesItsNeighbours) {
  const Rectangle area(0, 0, 10, 10);
  EXPECT_TRUE(area.Contains(0, 0));
  EXPECT_TRUE(area.Contains(9, 9));
  EXPECT_FALSE(area.Contains(10, 5));
  EXPECT_FALSE(area.Contains(5, 10));
  EXPECT_EQ(Rectangle::Intersect(area, {-2, 7, 5, 5}), Rectangle(0, 7, 3, 3));
  // Rectangles that share an edge meet in one of zero width, which differs from Empty; a gap of
  // one gives Empty.
  EXPECT_EQ(Rectangle::Intersect(area, {10, 0, 5, 5}), Rectangle(10, 0, 0, 5));
  EXPECT_EQ(Rectangle::Intersect(area, {11, 0, 5, 5}), Rectangle::Empty);
}

TEST(Shapes, TextFormsNest) {
  EXPECT_EQ(Plane({0, 0.5f, 0}, -6).ToString(), "{Normal:{X:0 Y:0.5 Z:0} D:-6}");
  EXPECT_EQ(Rectangle(1, 2, 3, 4).ToString(), "{X:1 Y:2 Width:3 Height:4}");
}

}  // namespace
}  // namespace Kelvane
