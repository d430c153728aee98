/*
 * Checks pixel-exact collision between boxes, masks and circles, and the scene queries that look
 * for collisions in a group. A pixel is taken by its centre, half a unit from its corner, which
 * explains the fractions in the expected results. An object without a mask counts as a solid box.
 * The scene queries use priority and distance to choose among several candidates.
 */
#include <gmock/gmock.h>

#include "engine/core/scene/Kel2DCollidableObject.h"
#include "engine/core/scene/KelScene2D.h"
#include "engine/core/scene/PixelCollision.h"
#include "engine/draw/KelImageGen.h"
#include "engine/draw/KelMask.h"

namespace Kelvane {
namespace {

/// A square that is solid all over, or only along its outline.
std::shared_ptr<KelMask> Square(int side, bool hollow = false) {
  return std::make_shared<KelMask>(KelImageGen::CreateRectangleImage(
      side, side, KelColor::White, hollow ? KelColor::Transparent : KelColor::White));
}

struct Body : Kel2DCollidableObject, ICollisionReceiver {
  Body(float x, float y, float side, std::shared_ptr<KelMask> mask = nullptr) {
    SetPosition({x, y});
    Width = Height = side;
    Mask = std::move(mask);
    SetCollisionGroup("all");
  }

  void Collide(Kel2DCollidableObject&) override { ++Collisions; }

  int Collisions = 0;
};

TEST(PixelCollisionTest, ObjectsCollideWhereBothAreSolid) {
  const Body ring(10, 20, 6, Square(6, true));
  Body disabled(10, 20, 6);
  disabled.CollisionEnabled = false;
  // Two boxes collide even when they share just an edge, but with a mask a pixel has to be shared,
  // and side 4 from 0 covers only pixels 0 to 3. The ring at 10 leaves a hole from 11 to 14, which
  // a box of 4 at 11 fills; at 12 it reaches the rim at 15.
  const struct {
    const char* Name;
    Body A, B;
    bool Collide;
  } cases[] = {
      {"boxes edge to edge", {0, 0, 4}, {4, 0, 4}, true},
      {"boxes apart", {0, 0, 4}, {5, 0, 4}, false},
      {"mask edge to edge", {0, 0, 4, Square(4)}, {4, 0, 4}, false},
      {"box in the hole", ring, {11, 21, 4}, false},
      {"box on the rim", ring, {12, 21, 4}, true},
      {"ring round the ring", ring, {9, 19, 8, Square(8, true)}, false},
      {"rings corner on corner", ring, {15, 25, 6, Square(6, true)}, true},
      {"disabled", ring, disabled, false},
  };
  for (const auto& [name, a, b, collide] : cases) {
    EXPECT_EQ(PixelCollision::CheckCollision(a, b), collide) << name;
    EXPECT_EQ(PixelCollision::CheckCollision(b, a), collide) << name;
  }
}

TEST(PixelCollisionTest, TheCentreIsTheMeanOfTheSharedPixels) {
  const Body ring(0, 0, 6, Square(6, true));
  float x = 7, y = 7;
  // They cross at (5, 1) and (2, 5).
  PixelCollision::GetIntersectionCenter(ring, Body(2, 1, 6, Square(6, true)), x, y);
  // The mean of the pixel corners is (3.5, 3), and half a pixel is added. The 7s are overwritten,
  // not added to.
  EXPECT_EQ(Vector2(x, y), Vector2(4, 3.5f));
  EXPECT_THROW(PixelCollision::GetIntersectionCenter(ring, Body(2, 2, 2, Square(2)), x, y),
               std::logic_error);
}

TEST(PixelCollisionTest, ACircleCoversThePixelsWhoseCentresItHolds) {
  const Rectangle area(0, 0, 10, 10);
  // The nearest centres, such as (4.5, 4.5), are 0.71 away: too far for radius 0.5 but within 1.
  // Those of the hollow square's outline are at least 4.5 away, beyond 4.
  EXPECT_FALSE(PixelCollision::CircleIntersectsPixels(5, 5, 0.5f, area, *Square(10)));
  EXPECT_TRUE(PixelCollision::CircleIntersectsPixels(5, 5, 1, area, *Square(10)));
  EXPECT_FALSE(PixelCollision::CircleIntersectsPixels(5, 5, 4, area, *Square(10, true)));

  float x = 0, y = 0;
  PixelCollision::GetCircleIntersectionCenter(0, 5, 1, area, *Square(10), x, y);
  // Pixels left of the area do not count, which leaves the centres (0.5, 4.5) and (0.5, 5.5).
  EXPECT_EQ(Vector2(x, y), Vector2(0.5f, 5));
}

class SceneQueriesTest : public testing::Test {
 protected:
  std::shared_ptr<Body> Add(Body body, float priority) {
    auto object = std::make_shared<Body>(body);
    object->CollisionPriority = priority;
    scene.AddObject(object);
    return object;
  }

  KelScene2D scene;
};

TEST_F(SceneQueriesTest, QueriesChooseByPriorityAndDistance) {
  const auto self = Add({0, 0, 10}, 0.1f);
  const auto low = Add({1, 0, 10}, 0.2f);
  const auto highAndNear = Add({3, 9, 10}, 0.8f);
  const auto highAndFar = Add({-5, 0, 10}, 0.8f);
  Add({50, 0, 10}, 0.9f);
  const auto is = [](const std::shared_ptr<Body>& body) {
    return [&body](const Kel2DCollidableObject& member) { return &member == body.get(); };
  };

  EXPECT_EQ(scene.CheckCollision(*self, "all"), low);
  // Both candidates have priority 0.8. The winner is less far away sideways, 3 against 5, although
  // its straight distance, about 9.5, is the greater.
  EXPECT_EQ(scene.CheckClosestCollision(*self, "all"), highAndNear);
  // Here the predicate picks the members to consider, whereas in FindClosest below it names those
  // to leave out.
  EXPECT_EQ(scene.CheckClosestCollision(*self, nullptr, "all", is(low)), low);
  EXPECT_EQ(scene.FindClosest(*self, "all", 100), self);
  EXPECT_EQ(scene.FindClosest(*self, "all", 100, is(self)), low);
  // The point is compared with the centre of the body: -5 + 5 = 0 and 0 + 5 = 5 match exactly.
  EXPECT_EQ(scene.FindClosest(0, 5, "all", 1), highAndFar);
}

TEST_F(SceneQueriesTest, OverlapsAddToTheCallersSumsAndNotifyOnRequest) {
  const auto self = Add({0, 0, 2, Square(2)}, 1);
  const auto masked = Add({1, 1, 2, Square(2)}, 2);
  const auto box = Add({-1, 1, 2}, 3);
  box->CollisionEnabled = false;
  const auto apart = Add({9, 9, 2}, 4);

  float x = 0, y = 0;
  int count = 0;
  scene.AccumulateIntersectionCenter(*self, *self->Mask, "all", x, y, count);
  scene.AccumulateIntersectionCenter(*self, *self->Mask, "all", x, y, count, true);
  // One call adds the pixel centres (1.5, 1.5) and (0.5, 1.5), which makes (2, 3) with a count of
  // 2; the second adds the same again. self is skipped, and box takes part although its collisions
  // are disabled.
  EXPECT_EQ(Vector2(x, y), Vector2(4, 6));
  EXPECT_EQ(count, 4);
  EXPECT_THAT(
      (std::array{self->Collisions, masked->Collisions, box->Collisions, apart->Collisions}),
      testing::ElementsAre(0, 1, 1, 0));
}

}  // namespace
}  // namespace Kelvane
