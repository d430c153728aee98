/*
 * Runs inside a small game window and holds the renderer to two things: its packed slices must
 * match, texel by texel, the scene image that BlockShaderRenderer builds from the same model, and
 * drawing must move the camera back until a click pauses it. The second test drives frames by
 * hand, so its expected distances count draws and depend on the order of clicks and frames.
 */
#include <gmock/gmock.h>

#include "engine/input/KelInputManager.h"
#include "engine/util/Frame.h"
#include "support/game/GameFixture.h"
#include "voxel/BlockScene.h"
#include "voxel/render/BlockShaderRenderer.h"
#include "voxel/render/ShaderRenderer.h"

namespace Quendra {
namespace {

using Kelvane::KelColor;
using Kelvane::KelInputManager;

class ShaderRendererTrial : public Testing::GameFixture {
 protected:
  void SetUp() override {
    Options.Width = 64;
    Options.Height = 48;
    StartGame();
  }
};

TEST_F(ShaderRendererTrial, PacksAsTheShaderRendererDoes) {
  BlockModel model(30, 20, 10);
  model.Palette = {KelColor(10, 20, 30), KelColor(200, 100, 0)};
  for (const Cell cell : {Cell{0, 0, 0}, Cell{29, 19, 9}, Cell{3, 7, 8}, Cell{12, 0, 5}}) {
    model.Blocks[cell] = static_cast<std::uint8_t>(1 + cell.Z % 2);
  }
  // Has to come first, because the model is moved into the scene below.
  const std::vector<KelColor> packed = ShaderRenderer::PackSlices(model);
  BlockScene scene;
  scene.SetModel(std::make_shared<BlockModel>(std::move(model)), true);
  BlockShaderRenderer reference;
  reference.SetScene(&scene);
  const auto texels = reference.GetSceneImage()->GetPlatformColorData();

  ASSERT_EQ(packed.size(), texels.size());
  int filled = 0;
  for (std::size_t i = 0; i < packed.size(); ++i) {
    const auto t = texels[i];
    // An empty texel counts as Transparent whatever its colour channels hold.
    const KelColor expected = t.A == 0 ? KelColor::Transparent : KelColor(t.R, t.G, t.B);
    ASSERT_EQ(packed[i], expected) << i;
    filled += t.A != 0;
  }
  EXPECT_EQ(filled, 4);
}

TEST_F(ShaderRendererTrial, PullsTheCameraBackUntilPaused) {
  BlockEntityCamera camera;
  camera.DesiredDistance = 10;
  ShaderRenderer renderer;
  renderer.Camera = &camera;
  BlockModel model(4);
  renderer.Model = &model;
  renderer.StartRender();

  GetDevice().StepWith([&] { renderer.Draw(); });
  // Read after the first draw and reused for the later ones, so the test needs frames of equal
  // length.
  const float step = Kelvane::Frame::SecondsElapsed * 5;
  ASSERT_GT(step, 0);
  EXPECT_FLOAT_EQ(camera.DesiredDistance, 10 + step);

  // The click pauses it after this frame's step; the next click goes on.
  const auto click = [&] {
    // The press goes in during one frame and the draw follows in the next, so a click adds one
    // draw.
    GetDevice().StepWith([] { KelInputManager::Instance->AddPressed("RenderModel"); });
    GetDevice().StepWith([&] { renderer.Draw(); });
  };
  click();
  EXPECT_FLOAT_EQ(camera.DesiredDistance, 10 + 2 * step);
  GetDevice().StepWith([&] { renderer.Draw(); });
  EXPECT_FLOAT_EQ(camera.DesiredDistance, 10 + 2 * step);
  click();
  GetDevice().StepWith([&] { renderer.Draw(); });
  EXPECT_FLOAT_EQ(camera.DesiredDistance, 10 + 3 * step);
}

}  // namespace
}  // namespace Quendra
