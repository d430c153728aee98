/*
 * These tests check which points a set of planes counts as inside, and what it reports when a body
 * is there. OpenBox builds the five-plane region that both tests share. Without a body, CollideXYZ
 * returns whether the point is inside. With one it returns false here and reports the hit through
 * Collide, which Body records instead of moving.
 */
#include <gmock/gmock.h>

#include "engine/core/scene/PhysicsEntity.h"
#include "engine/toolkit2d/physics/CollisionPlaneSet3D.h"

namespace Kelvane {
namespace {

struct Body : PhysicsEntity {
  void Collide(PhysicsEntity* other, Vector3 position, Vector3 normal) override {
    calls.push_back({other, position, normal});
  }
  struct Call {
    PhysicsEntity* other;
    Vector3 position;
    Vector3 normal;
  };
  std::vector<Call> calls;
};

/// The region 0 ≤ x ≤ 1, 0 ≤ y ≤ 1, z ≥ 0.
CollisionPlaneSet3D OpenBox() {
  CollisionPlaneSet3D set;
  // Normals point outwards, so the signed distance is negative inside: x = 0.5 gives 0.5 - 1 =
  // -0.5 for the first plane.
  set.CollisionPlanes = {Plane({1, 0, 0}, -1), Plane({-1, 0, 0}, 0), Plane({0, 1, 0}, -1),
                         Plane({0, -1, 0}, 0), Plane({0, 0, -1}, 0)};
  return set;
}

TEST(CollisionPlaneSet3D, FindsPointsInsideBeyondTheAllowance) {
  const CollisionPlaneSet3D set = OpenBox();
  struct Case {
    Vector3 point;
    bool inside;
  };
  // A depth of 0.0005 below a face still counts as outside, while 0.1, as at x = 0.9, counts as
  // inside.
  for (const Case& c : {Case{{0.5f, 0.5f, 0.2f}, true}, Case{{0.5f, 0.5f, 0.0005f}, false},
                        Case{{1.5f, 0.5f, 0.2f}, false}, Case{{0.5f, -0.1f, 5}, false},
                        Case{{0.9f, 0.5f, 100}, true}}) {
    EXPECT_EQ(set.CollideXYZ(c.point, nullptr, 5), c.inside) << c.point.ToString();
  }
  // With only the first two planes, y and z no longer count.
  EXPECT_TRUE(set.CollideXYZ({0.5f, -9, -9}, nullptr, 2));
  EXPECT_THROW(set.CollideXYZ({0, 0, 0}, nullptr, 6), std::out_of_range);
}

TEST(CollisionPlaneSet3D, PushesABodyOutOfTheNearestFace) {
  const CollisionPlaneSet3D set = OpenBox();
  Body body;
  body.Position = {3, 4, 5};
  EXPECT_FALSE(set.CollideXYZ({0.5f, 0.5f, 0.2f}, &body, 5));
  ASSERT_EQ(body.calls.size(), 1u);
  EXPECT_EQ(body.calls[0].other, nullptr);
  // The z face is nearest at depth 0.2, and the push starts from the body's own position, not the
  // tested point: 5 - 0.2 = 4.8.
  EXPECT_NEAR(body.calls[0].position.Z, 4.8f, 1e-6f);
  EXPECT_EQ(body.calls[0].position.X, 3);
  EXPECT_EQ(body.calls[0].normal, Vector3(0, 0, -1));
  EXPECT_EQ(body.Position, Vector3(3, 4, 5)) << "the hook decides how the body moves";

  body.calls.clear();
  EXPECT_FALSE(set.CollideXYZ({0.5f, 0.5f, 0.0005f}, &body, 5));
  EXPECT_TRUE(body.calls.empty());
}

}  // namespace
}  // namespace Kelvane
