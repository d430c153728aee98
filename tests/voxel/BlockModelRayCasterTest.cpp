/*
 * Checks which cell a ray hits in a block model, and where. Random rays are compared with
 * CastByBruteForce, which tests the cubes one by one through CrossCube. Smaller tests fix the
 * behaviour for ties, misses, broken rays and picking through a camera. GlassTest covers rays that
 * pass through transparent cells, where they are tinted, stopped or bent. The last test is about
 * the nearest face of a bounding box.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <random>

#include "engine/core/camera/SimpleCamera3D.h"
#include "voxel/BlockModel.h"
#include "voxel/BlockModelRayCaster.h"
#include "voxel/BoundingBoxExtensions.h"

namespace Quendra {
namespace {

constexpr float kNoLimit = std::numeric_limits<float>::max();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

BlockModelRayCaster MakeCaster(const BlockModel& model, bool useMaterials = true) {
  // The bounds include their last cell, hence the size minus one. There is no camera, so these
  // casters can only take explicit rays.
  return {nullptr, 0, 0, model, {{}, model.GetSize() - Cell{1, 1, 1}}, useMaterials};
}

struct Hit {
  Cell Position;
  Vector3 Normal;
  double Entry = -kInfinity;
  double Exit = kInfinity;
};

// Narrows the stretch of the ray inside the cube axis by axis: the latest entry and the earliest
// exit remain, and the cube is missed unless the entry comes before the exit. The normal belongs
// to the axis entered last and points against the ray.
Hit CrossCube(const Ray& ray, Cell cell) {
  Hit hit{cell, {}};
  for (const auto axis : {&Vector3::X, &Vector3::Y, &Vector3::Z}) {
    const double direction = ray.Direction.*axis;
    const double offset = double{cell.ToVector3().*axis} - ray.Position.*axis;
    // A direction of 0 gives infinities. Between the two planes they are of opposite sign and set
    // no limit; outside they have the same sign, which leaves the entry no earlier than the exit.
    const auto [in, out] = std::minmax({offset / direction, (offset + 1) / direction});
    hit.Exit = std::min(hit.Exit, out);
    if (in > hit.Entry) {
      hit.Entry = in;
      hit.Normal = {};
      hit.Normal.*axis = direction > 0 ? -1 : 1;
    }
  }
  return hit;
}

/// Tests the ray against each of the cubes in turn.
std::optional<Hit> CastByBruteForce(const std::vector<Cell>& cells, const Ray& ray, float maxT) {
  std::optional<Hit> nearest;
  for (const Cell cell : cells) {
    const Hit hit = CrossCube(ray, cell);
    // An entry of 0 or less means the ray starts inside the cube or beyond it, which is no hit. A
    // hit exactly at maxT counts.
    if (hit.Entry > 0 && hit.Entry < hit.Exit && hit.Entry <= (nearest ? nearest->Entry : maxT)) {
      nearest = hit;
    }
  }
  return nearest;
}

TEST(BlockModelRayCasterTest, AgreesWithBruteForce) {
  std::mt19937 random(7);
  const auto between = [&](float low, float high) {
    return low + (high - low) * static_cast<float>(random() % 100'003) / 100'003;
  };
  // The braces fix the order of the three draws, so the same seed gives the same points with each
  // compiler.
  const auto point = [&](float low, float high) {
    return Vector3{between(low, high), between(low, high), between(low, high)};
  };

  // The box cuts cells off at its low x and high y, and overhangs the grid in z.
  BlockModel model(9, 7, 8);
  BlockModelRayCaster caster(nullptr, 0, 0, model, {{2, 0, -3}, {8, 5, 20}}, false);
  std::vector<Cell> cellsInBox;
  for (int i = 0; i < 70; ++i) {
    const Cell cell{int(random() % 9), int(random() % 7), int(random() % 8)};
    model.Blocks.Set(cell, 1);
    if (cell.X >= 2 && cell.Y <= 5) cellsInBox.push_back(cell);
  }

  int hits = 0;
  for (int i = 0; i < 4000; ++i) {
    SCOPED_TRACE(i);
    // Odd rays start in or near the grid, possibly inside a filled cell, and even ones mostly far
    // outside it.
    const Vector3 start = i % 2 ? point(0, 8) : point(-20, 30);
    Vector3 direction = point(-1, 9) - start;
    // Zero components make rays parallel to cell faces, where a division by the direction gives
    // infinity. Every 35th ray has two of them.
    if (i % 5 == 0) direction.X = 0;
    if (i % 7 == 0) direction.Z = 0;
    const Ray ray(start, Vector3::Normalize(direction));
    const float maxT = i % 3 ? kNoLimit : between(0, 30);

    const std::optional<Hit> expected = CastByBruteForce(cellsInBox, ray, maxT);
    ASSERT_EQ(caster.CastRay(ray, maxT), expected.has_value());
    ASSERT_EQ(caster.CastRayWithBoundIntersection(ray, maxT), expected.has_value());
    if (!expected) continue;
    ++hits;
    const Vector3 entry = start + ray.Direction * static_cast<float>(expected->Entry);
    ASSERT_EQ(caster.GetPosition(), expected->Position);
    ASSERT_EQ(caster.GetNormal(), expected->Normal);
    ASSERT_LT(Vector3::Distance(caster.GetExactPosition(), entry), 1e-3f);
  }
  // Guards against a test that passes because hardly any ray hits anything.
  EXPECT_GT(hits, 800);
}

// The grid is empty, so the ray falls through column (2, 1) and the position is left at the cell
// just under the lowest layer.
TEST(BlockModelRayCasterTest, AMissThroughTheBottomEndsBelowTheGround) {
  const BlockModel model(4);
  auto caster = MakeCaster(model);
  EXPECT_FALSE(caster.CastRayWithBoundIntersection({{2.5f, 50, 1.5f}, {0, -1, 0}}, kNoLimit));
  EXPECT_EQ(caster.GetPosition(), (Cell{2, -1, 1}));
}

// A ray along a diagonal from the origin reaches several cell borders at the same moment. With x
// and y tied the face is 1, for y; with all three tied it is 2, for z.
TEST(BlockModelRayCasterTest, TheLaterAxisWinsATie) {
  BlockModel model(2);
  for (const Cell cell : {Cell{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}) model.Blocks.Set(cell, 1);
  auto caster = MakeCaster(model);
  ASSERT_TRUE(caster.CastRay({{}, Vector3::Normalize({1, 1, 0})}, kNoLimit));
  EXPECT_EQ(caster.GetFace(), 1);
  ASSERT_TRUE(caster.CastRay({{}, Vector3::Normalize({1, 1, 1})}, kNoLimit));
  EXPECT_EQ(caster.GetFace(), 2);
}

TEST(BlockModelRayCasterTest, BrokenRaysAndEmptyBoundsMiss) {
  BlockModel model(4);
  BlockModelRayCaster ofNothing(nullptr, 0, 0, model, model.GetUsedBounds(), true);
  const Ray sound({1, 1, 1}, {0, 0.6f, 0.8f});
  EXPECT_FALSE(ofNothing.CastRay(sound, kNoLimit));
  EXPECT_FALSE(ofNothing.CastRayWithBoundIntersection(sound, kNoLimit));

  std::ranges::fill(model.Blocks.Cells(), 1);
  auto caster = MakeCaster(model);
  // Shows that the solid model is hit with an infinite limit, so the misses below are due to the
  // rays themselves.
  EXPECT_TRUE(caster.CastRay(sound, kInfinity));
  for (const Ray& ray : {Ray(sound.Position, Vector3(NAN)), Ray({NAN, 1, 1}, sound.Direction),
                         Ray(sound.Position, {}), Ray(sound.Position, {kInfinity, 0, 0}),
                         Ray({3e30f, 1, 1}, {1, 0, 0})}) {
    EXPECT_FALSE(caster.CastRay(ray, kInfinity)) << ray.ToString();
    EXPECT_FALSE(caster.CastRayWithBoundIntersection(ray, kInfinity)) << ray.ToString();
  }
  EXPECT_FALSE(caster.CastRay(Vector2(5, 5))) << "without a camera";
}

TEST(BlockModelRayCasterTest, AScreenPointPicksWhatTheCameraShowsThere) {
  SimpleCamera3D camera;
  camera.ViewportWidth = 400;
  camera.ViewportHeight = 300;
  camera.Position = {-3, 9, -12};
  camera.Forward = Vector3::Normalize({1, -1, 3});
  camera.Up = {0, 1, 0};
  BlockModel model(8);
  model.Blocks.Set({6, 1, 2}, 4);
  // The target lies on the -Z face of the filled cell, the side towards the camera.
  const Vector3 target(6.25f, 1.75f, 2);
  const Vector3 view = Vector3::Transform(target, camera.GetViewMatrix());
  // Projects the target by hand: dividing by the view depth gives coordinates from -1 to 1, and
  // the next line scales them by half the viewport, with y flipped because pixels count downwards.
  const Vector3 clip = Vector3::Transform(view, camera.GetProjectionMatrix()) / view.Z;
  const Vector2 pixel(200 * (1 + clip.X), 150 * (1 - clip.Y));

  BlockModelRayCaster caster(&camera, 400, 300, model, model.GetUsedBounds(), false);
  ASSERT_TRUE(caster.CastRay(pixel));
  EXPECT_LT(Vector3::Distance(caster.GetExactPosition(), target), 0.01f);
  // Cell value 4 stands for palette entry 3, as 0 is kept for empty cells.
  EXPECT_EQ(caster.GetPaletteIndex(), 3);
  EXPECT_EQ(caster.GetBlockColor(), model.Palette[3]);
  EXPECT_LT(Vector3::Distance(caster.GetOriginalRay().Direction, caster.GetRay(pixel).Direction),
            1e-3f);
}

class GlassTest : public testing::Test {
 protected:
  enum Value : std::uint8_t { Air, Amber, Blue, Lamp };

  GlassTest() {
    model.Palette = {KelColor(200, 100, 50, 255), KelColor(0, 0, 250, 255), KelColor::White};
    model.PaletteMaterials = {1, 1, 2};
    model.Materials = {RenderMaterial::Create(ERenderMaterialType::Transparent, "Glass"),
                       RenderMaterial::Create(ERenderMaterialType::Emissive, "Lamp")};
    SetGlass(RenderMaterial::Transparency, 0.65f);
    SetGlass(RenderMaterial::Scattering, 0);
    SetGlass(RenderMaterial::Tint, 0.5f);
  }

  // The parameters belong to Materials[0], so the list of materials has to be filled before the
  // first call.
  void SetGlass(int slot, float value) { model.Materials[0].Parameters[slot]->Value = value; }

  /// Lays the values out along x and casts through them from two cells before the first.
  bool CastThrough(std::initializer_list<Value> values, float maxT = kNoLimit) {
    int x = 0;
    // Cells past the end of the list keep their values from an earlier call, so a test that casts
    // twice must overwrite them.
    for (const Value value : values) model.Blocks.Set({x++, 0, 0}, value);
    return caster.CastRay({{-2, 0.5f, 0.5f}, {1, 0, 0}}, maxT);
  }

  BlockModel model{8, 8, 1};
  // Must be declared after `model`, which it is built from. The tests change cells later and
  // expect this same caster to see them.
  BlockModelRayCaster caster = MakeCaster(model);
};

TEST_F(GlassTest, EachRunTintsOnce) {
  ASSERT_TRUE(CastThrough({Amber, Blue, Air, Lamp}));
  EXPECT_EQ(caster.GetMaterial(), &model.Materials[1]);
  // Amber and Blue touch and form one run, so only the Amber where the ray enters gives its tint.
  // Alpha halves from 255 to 127.
  EXPECT_EQ(caster.GetMixColor(), KelColor(200, 100, 50, 127));

  // The final Air removes the Lamp of the first cast. Now the gap makes two runs: Blue is mixed in
  // about halfway, taking red from 200 to 100, green from 100 to 50 and blue from 50 to 149, and
  // alpha halves again to 63.
  EXPECT_FALSE(CastThrough({Amber, Air, Blue, Air}));
  EXPECT_EQ(caster.GetMixColor(), KelColor(100, 50, 149, 63));

  // This ray points away from the model, and its result must not keep the tint of the cast before.
  EXPECT_FALSE(caster.CastRayWithBoundIntersection({{-2, 0, 0}, {-1, 0, 0}}, kNoLimit));
  EXPECT_EQ(caster.GetMixColor(), KelColor(0, 0, 0, 255));
}

// UniformRandom fixes the chance draw. With Transparency at 0.65, a draw of 0.5 lets the ray
// through and one of -0.8 stops it at the glass. With materials off, glass is as solid as any
// block and no material is reported.
TEST_F(GlassTest, StopsTheRayByChanceOrWithMaterialsOff) {
  caster.UniformRandom = 0.5f;
  EXPECT_FALSE(CastThrough({Amber}));
  caster.UniformRandom = -0.8f;
  EXPECT_TRUE(CastThrough({Amber}));

  caster = MakeCaster(model, false);
  EXPECT_TRUE(CastThrough({Amber}));
  EXPECT_EQ(caster.GetMaterial(), nullptr);
}

TEST_F(GlassTest, ScatteringBendsTheRayAndTheLimitMeasuresTheBentPath) {
  // Scattering 7.5 adds 0.75 of RandomVector to the direction: (1, 0.75) has length 1.25 and
  // becomes (0.8, 0.6).
  SetGlass(RenderMaterial::Scattering, 7.5f);
  caster.RandomVector = {0, 1, 0};
  // Two cells to the glass, then five along (0.8, 0.6).
  model.Blocks.Set({4, 3, 0}, Lamp);
  // The bent path to the lamp is 2 + 5 = 7 long, so limits of 6.9 and 7.1 fall on either side of
  // it.
  EXPECT_FALSE(CastThrough({Amber}, 6.9f));
  ASSERT_TRUE(CastThrough({Amber}, 7.1f));
  EXPECT_LT(Vector3::Distance(caster.GetExactPosition(), {4, 3.5f, 0.5f}), 1e-5f);

  // At 10 the whole random vector is added and the direction becomes zero. The ray then misses,
  // although the lamp lies straight ahead.
  SetGlass(RenderMaterial::Scattering, 10);
  caster.RandomVector = {-1, 0, 0};
  EXPECT_FALSE(CastThrough({Amber, Lamp})) << "the bend cancels the direction";
}

TEST(BoundingBoxExtensionsTest, GivesTheNearestFaceWithinHalfACell) {
  const BoundingBox box({0, 0, 0}, {2, 2, 2});
  Vector3 point;
  Plane plane;
  // The ray passes half a cell beside the box and still meets the top face, at a point outside the
  // box itself. At 2.6, further below, it is too far away.
  ASSERT_TRUE(BoundingBoxExtensions::Intersects(box, {{2.5f, 5, 1}, {0, -1, 0}}, point, plane));
  EXPECT_EQ(point, Vector3(2.5f, 2, 1));
  EXPECT_EQ(plane, Plane(box.Max, {0, 1, 0}));
  ASSERT_TRUE(BoundingBoxExtensions::Intersects(box, {{-4, 1, 1}, {1, 0, 0}}, point, plane));
  EXPECT_EQ(plane.Normal, Vector3(-1, 0, 0));
  EXPECT_FALSE(BoundingBoxExtensions::Intersects(box, {{2.6f, 5, 1}, {0, -1, 0}}, point, plane));
}

}  // namespace
}  // namespace Quendra
