/*
 * Renders small block scenes and compares pixels with colours worked out here, with a second
 * render of a changed scene, or with a plainer renderer. The BlockRenderer tests start from
 * MakeFloorScene and alter only what they are about. Those that watch the run itself call Prepare,
 * set the action if they need one, start, and read counts and image after WaitUntilFinished. The
 * SampleData tests check the sample grid and its shuffle without rendering.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <vector>

#include "support/render/Renders.h"
#include "voxel/BlockScene.h"
#include "voxel/render/BlockRenderer.h"
#include "voxel/render/SampleData.h"

namespace {

using namespace Quendra;
using Kelvane::KelColor;
using Kelvane::Vector3;

constexpr int kWidth = 48;
constexpr int kHeight = 36;
constexpr int kSide = 32;
/// The top of the floor at the middle of the model, which the camera looks straight down at.
const Vector3 kCenter{kSide / 2.0f + 0.5f, 1, kSide / 2.0f + 0.5f};

// Block values count from 1 into the palette, so Floor is Palette[0] and Plain is Palette[3]. Glow
// and Plain share a colour and differ only in material, which lets a test swap one for the other
// and see the glow alone.
enum Colour : std::uint8_t { Floor = 1, Glow = 2, Glass = 3, Plain = 4 };

/// A floor one cell thick, seen from straight above, with the sun 45 degrees up. Ambient rays reach
/// two cells, so only what is near a point darkens it.
BlockScene MakeFloorScene() {
  auto model = std::make_shared<BlockModel>(kSide);
  model->Palette = {KelColor(160, 120, 80), KelColor(220, 60, 40), KelColor(60, 90, 230),
                    KelColor(220, 60, 40)};
  model->Materials = {RenderMaterial::Create(ERenderMaterialType::Emissive, "Glow"),
                      RenderMaterial::Create(ERenderMaterialType::Transparent, "Glass")};
  // One entry for each palette colour: 0 stands for no special material, while 1 and 2 count from
  // 1 into Materials. Glow thus gets the emissive material and Glass the transparent one.
  model->PaletteMaterials = {0, 1, 2, 0};
  for (int x = 0; x < kSide; ++x) {
    for (int z = 0; z < kSide; ++z) model->Blocks.Set({x, 0, z}, Floor);
  }

  BlockScene scene;
  scene.SetModel(model, true);
  scene.GroundType = EGroundType::None;
  scene.CameraTargetPosition = kCenter;
  scene.CameraDistance = 15;
  scene.CameraLeftRightRotation = 0.3f;
  // Just short of a right angle, which is about 1.571, so the view is almost straight down.
  scene.CameraUpDownRotation = 1.56f;
  scene.Sun = Sun(0.7f, 0.785398f);
  scene.Sun.TargetPosition = kCenter;
  scene.RenderSettings = {.RenderAA = 4, .RenderCastAA = 2, .RenderMaxAODist = 2};
  return scene;
}

KelColor CenterOf(const RenderImage& image) { return image.At(kWidth / 2, kHeight / 2); }

/// The colour that an unshadowed face open to the sky shows under a white sun, from its own colour,
/// the share of direct light and any glow of its own.
KelColor ExpectedLitColor(const BlockScene& scene, KelColor color, float glow = 0) {
  const Sun& sun = scene.Sun;
  const Vector3 toSun = -sun.GetForward();
  // The face is taken to look straight up, so the cosine between its normal and the way to the sun
  // is simply Y. This makes the result valid for top faces only; a sun below the horizon gives no
  // direct light.
  const float direct = std::max(toSun.Y, 0.0f) * sun.DirectStrength;
  const float light = direct + sun.AmbientBase + sun.AmbientStrength;
  const auto channel = [&](int value) {
    // The sunlit colour is the sun's product with the face's colour, mixed in by the direct share.
    const int product = (255 * value) >> 8;
    const int sunlit = static_cast<int>(direct * product + (1 - direct) * value);
    // The glow is weighed by the channel before the light is applied to it, so strong channels
    // gain far more: 220 adds 0.86 of the glow to the light, 40 only 0.16.
    const float lit = sunlit / 255.0f * (light + value / 255.0f * glow);
    return static_cast<std::uint8_t>(std::clamp(lit, 0.0f, 1.0f) * 255);
  };
  return {channel(color.R), channel(color.G), channel(color.B)};
}

void ExpectNear(KelColor actual, KelColor expected, int tolerance) {
  EXPECT_NEAR(actual.R, expected.R, tolerance);
  EXPECT_NEAR(actual.G, expected.G, tolerance);
  EXPECT_NEAR(actual.B, expected.B, tolerance);
  // Alpha gets no tolerance, because a ray that hits something must give an opaque pixel.
  EXPECT_EQ(actual.A, 255);
}

TEST(BlockRenderer, AnOpenFaceIsLitByTheSunTheSkyAndTheBase) {
  const BlockScene scene = MakeFloorScene();
  const RenderImage image = Testing::Render(scene, kWidth, kHeight);

  ExpectNear(CenterOf(image), ExpectedLitColor(scene, scene.Model->Palette[0]), 2);
}

TEST(BlockRenderer, ABlockBetweenTheSunAndAFaceTakesOnlyItsDirectLight) {
  BlockScene scene = MakeFloorScene();
  // Taken before the blocker is built, which goes into the same shared model.
  const KelColor lit = CenterOf(Testing::Render(scene, kWidth, kHeight));

  // A cube on the way to the sun, further away than ambient rays reach.
  const Vector3 blocker = kCenter - scene.Sun.GetForward() * 9;
  for (int x = -1; x <= 1; ++x) {
    for (int y = -1; y <= 1; ++y) {
      for (int z = -1; z <= 1; ++z) {
        scene.Model->Blocks.Set({static_cast<int>(blocker.X) + x, static_cast<int>(blocker.Y) + y,
                                 static_cast<int>(blocker.Z) + z},
                                Plain);
      }
    }
  }
  const KelColor shadowed = CenterOf(Testing::Render(scene, kWidth, kHeight));

  // Without direct light the face keeps the base and the sky: its own colour times 0.8.
  const KelColor floor = scene.Model->Palette[0];
  const Sun& sun = scene.Sun;
  const float rest = sun.AmbientBase + sun.AmbientStrength;
  ExpectNear(shadowed,
             KelColor(static_cast<std::uint8_t>(floor.R / 255.0f * rest * 255),
                      static_cast<std::uint8_t>(floor.G / 255.0f * rest * 255),
                      static_cast<std::uint8_t>(floor.B / 255.0f * rest * 255)),
             2);
  // Makes sure that the sun was worth more than 20 steps of red in the first place; otherwise a
  // scene without direct light would pass the check above.
  EXPECT_LT(shadowed.R + 20, lit.R);
}

TEST(BlockRenderer, AGlowingBlockShinesByItsOwnColourAndLightsWhatFacesIt) {
  BlockScene scene = MakeFloorScene();
  const Cell middle{kSide / 2, 1, kSide / 2};
  scene.Model->Blocks.Set(middle, Glow);
  // The block's top is one unit above the floor, so the target rises with it and the centre pixel
  // falls on that face.
  scene.CameraTargetPosition = kCenter + Vector3(0, 1, 0);
  const RenderImage glowing = Testing::Render(scene, kWidth, kHeight);

  const float emissiveness = scene.Model->Materials[0].GetValue(RenderMaterial::Emissiveness);
  ExpectNear(CenterOf(glowing), ExpectedLitColor(scene, scene.Model->Palette[1], emissiveness), 2);

  // The floor around the block, against the same floor around a plain block of the same colour.
  scene.Model->Blocks.Set(middle, Plain);
  const RenderImage plain = Testing::Render(scene, kWidth, kHeight);
  int brighter = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const KelColor a = glowing.At(x, y);
      const KelColor b = plain.At(x, y);
      // Glow may only add light, so no pixel may turn darker. Red is compared because it is the
      // strongest channel of the glowing colour.
      EXPECT_GE(a.R, b.R) << x << ", " << y;
      // The ring of floor around the block, beside its top face.
      const bool onTheBlock = std::abs(x - kWidth / 2) <= 2 && std::abs(y - kHeight / 2) <= 2;
      if (!onTheBlock) brighter += a.R > b.R + 3;
    }
  }
  EXPECT_GT(brighter, 6);
}

TEST(BlockRenderer, GlassTintsWhatLiesBehindIt) {
  BlockScene scene = MakeFloorScene();
  scene.Model->Blocks.Set({kSide / 2, 1, kSide / 2}, Glass);
  scene.Model->Blocks.Set({kSide / 2, 2, kSide / 2}, Glass);
  const KelColor behindGlass = CenterOf(Testing::Render(scene, kWidth, kHeight));
  const KelColor open = ExpectedLitColor(scene, scene.Model->Palette[0]);

  // The floor is brown and the glass blue: through the glass, blue gains on red.
  EXPECT_LT(behindGlass.R, open.R - 20);
  // Compares the ratios of blue to red, multiplied out to avoid a division. A glass that merely
  // darkened all channels alike would keep the ratio and fail here.
  EXPECT_GT(behindGlass.B * open.R, open.B * behindGlass.R);
  EXPECT_GT(behindGlass.R, 0) << "light comes through";
  EXPECT_EQ(behindGlass.A, 255);
}

TEST(BlockRenderer, WhatMeetsNothingShowsTheBackgroundOrStaysTransparent) {
  BlockScene scene = MakeFloorScene();
  // A patch of three by three cells replaces the full floor. Seen from 60 units away instead of
  // 15, it leaves the corner pixels to the background while the centre pixel still meets it.
  scene.Model = std::make_shared<BlockModel>(kSide);
  for (int x = -1; x <= 1; ++x) {
    for (int z = -1; z <= 1; ++z) scene.Model->Blocks.Set({kSide / 2 + x, 0, kSide / 2 + z}, Floor);
  }
  scene.CameraDistance = 60;

  scene.BackgroundColor = KelColor(10, 200, 30);
  RenderImage image = Testing::Render(scene, kWidth, kHeight);
  EXPECT_EQ(image.At(0, 0), scene.BackgroundColor);
  EXPECT_EQ(image.At(kWidth - 1, kHeight - 1), scene.BackgroundColor);

  // The same colour with alpha 0: missed pixels must now be transparent, while the patch stays
  // opaque.
  scene.BackgroundColor = KelColor(10, 200, 30, 0);
  image = Testing::Render(scene, kWidth, kHeight);
  EXPECT_EQ(image.At(0, 0).A, 0);
  EXPECT_EQ(CenterOf(image).A, 255);
}

TEST(BlockRenderer, AnEmptyModelShowsItsGroundAndBackground) {
  BlockScene scene = MakeFloorScene();
  // With no block set, the centre pixel can show only ground or background, and the last check
  // rules out the background.
  scene.Model = std::make_shared<BlockModel>(kSide);
  scene.GroundType = EGroundType::FullPlane;
  scene.GroundColor = KelColor(200, 200, 200);

  const RenderImage image = Testing::Render(scene, kWidth, kHeight);
  const KelColor ground = CenterOf(image);
  EXPECT_EQ(ground.A, 255);
  EXPECT_GT(ground.R, 100) << "the ground is lit";
  EXPECT_NE(ground, scene.BackgroundColor);
}

TEST(BlockRenderer, AgreesWithThePlainRendererOnGlowAndGlass) {
  BlockScene scene = MakeFloorScene();
  scene.Model->Blocks.Set({14, 1, 15}, Glow);
  scene.Model->Blocks.Set({17, 1, 16}, Glass);
  scene.Model->Blocks.Set({17, 2, 16}, Glass);
  for (int y = 1; y < 6; ++y) scene.Model->Blocks.Set({12, y, 19}, Plain);
  // A slanted view brings in the sides of the blocks, and the aperture adds blur by distance, so
  // the two renderers have to agree on these as well.
  scene.CameraUpDownRotation = 0.7f;
  scene.RenderSettings.RenderApertureSize = 0.5f;
  scene.GroundType = EGroundType::Circle;

  // The bound is on the mean, so single pixels may differ by more.
  EXPECT_LT(Testing::MeanDifference(Testing::Render(scene, kWidth, kHeight),
                                    Testing::RenderPlainly(scene, kWidth, kHeight)),
            0.5);
}

TEST(BlockRenderer, CountsEveryPassAndHandsOverTheLastImage) {
  const BlockScene scene = MakeFloorScene();
  BlockRenderer renderer;
  Testing::Prepare(renderer, scene, kWidth, kHeight);
  std::vector<int> counts;
  // The action fills a plain vector, so it is set before the start and the vector is read only
  // after the wait.
  renderer.SampleAction = [&](int samples) { counts.push_back(samples); };

  renderer.StartRender();
  renderer.WaitUntilFinished();

  // A RenderAA of 4 gives 4 * 4 = 16 passes, and the action must hear 1 to 16 in order, with no
  // gap or repeat.
  std::vector<int> expected(16);
  for (int i = 0; i < 16; ++i) expected[i] = i + 1;
  EXPECT_EQ(counts, expected);
  EXPECT_EQ(renderer.SamplesSoFar, 16);
  EXPECT_TRUE(renderer.HaveNewImage);
  EXPECT_EQ(renderer.GetColorData()->Width, kWidth);
  EXPECT_EQ(renderer.GetColorData()->Pixels.size(), static_cast<std::size_t>(kWidth * kHeight));
}

TEST(BlockRenderer, AnAbortEndsTheRenderAfterThePassUnderWay) {
  BlockScene scene = MakeFloorScene();
  // This asks for 32 * 32 = 1024 passes over a larger image, so an abort right after the start
  // comes long before the last one.
  scene.RenderSettings.RenderAA = 32;
  BlockRenderer renderer;
  Testing::Prepare(renderer, scene, 320, 240);
  std::atomic<int> passes = 0;
  renderer.SampleAction = [&](int samples) { passes = samples; };

  renderer.StartRender();
  renderer.AbortRender();
  renderer.WaitUntilFinished();

  EXPECT_TRUE(renderer.IsFinished());
  EXPECT_LT(renderer.SamplesSoFar, 32 * 32);
  // The last count reported has to equal the renderer's own, so an abort must not lose a counted
  // pass. If none was finished, both must be 0.
  EXPECT_EQ(passes, renderer.SamplesSoFar);
}

TEST(BlockRenderer, ARestartAtAnotherSizeRendersAtThatSize) {
  const BlockScene scene = MakeFloorScene();
  BlockRenderer renderer;
  Testing::Prepare(renderer, scene, kWidth, kHeight);
  renderer.StartRender();
  renderer.WaitUntilFinished();

  // The first size is larger than the 48 by 36 of the first render and the second smaller, so the
  // reused renderer must both grow and shrink its image.
  for (const auto& [width, height] : {std::pair{96, 72}, std::pair{24, 18}}) {
    renderer.RenderWidth = width;
    renderer.RenderHeight = height;
    renderer.RestartRender();
    renderer.WaitUntilFinished();
    const auto image = renderer.GetColorData();
    EXPECT_EQ(image->Width, width);
    EXPECT_EQ(image->Pixels.size(), static_cast<std::size_t>(width * height));
    // Counting starts afresh; a total carried over would be 32 after the first restart.
    EXPECT_EQ(renderer.SamplesSoFar, 16);
  }
}

TEST(SampleData, OffsetsAreTheCentresOfAGrid) {
  Kelvane::KelRandom random(7);
  const Sun sun;
  const auto one = SampleData::Create(1, sun, random);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0].XHalfOffset, 0);
  EXPECT_EQ(one[0].YHalfOffset, 0);
  EXPECT_EQ(one[0].UniformRandom, 0.5f);

  const auto sixteen = SampleData::Create(4, sun, random);
  ASSERT_EQ(sixteen.size(), 16u);
  // The centres are (i + 0.5) / 4 - 0.5, which gives -0.375 for i = 0. They are exact in binary,
  // so the comparisons below need no tolerance.
  const std::vector<float> centres{-0.375f, -0.125f, 0.125f, 0.375f};
  for (int i = 0; i < 16; ++i) {
    // Columns run fastest: sample 6 is in column 2 of row 1, at (0.125, -0.125).
    EXPECT_EQ(sixteen[i].XHalfOffset, centres[i % 4]) << i;
    EXPECT_EQ(sixteen[i].YHalfOffset, centres[i / 4]) << i;
    EXPECT_EQ(sixteen[i].UniformRandom, centres[i % 4] + 0.5f) << i;
    // The three values form a unit vector whose last part is not negative, so the directions stay
    // within one half of the sphere.
    const Vector3 direction(sixteen[i].P1, sixteen[i].P2, sixteen[i].P3);
    EXPECT_NEAR(direction.Length(), 1, 1e-5) << i;
    EXPECT_GE(sixteen[i].P3, 0) << i;
  }
}

TEST(SampleData, ShufflesAreOfEveryIndexOnce) {
  Kelvane::KelRandom random(11);
  const auto samples = SampleData::Create(5, Sun(), random);
  auto indices = SampleData::CreateRandomizedIndices(samples, random);
  // Once sorted, 25 indices without a repeat must read 0 to 24.
  std::ranges::sort(indices);
  for (int i = 0; i < 25; ++i) EXPECT_EQ(indices[i], i);
}

}  // namespace
