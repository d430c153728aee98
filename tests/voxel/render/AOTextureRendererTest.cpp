#include <gmock/gmock.h>

#include "engine/util/Frame.h"
#include "voxel/BlockScene.h"
#include "voxel/render/AOTextureRenderer.h"

namespace Quendra {
namespace {

using Kelvane::KelColor;
using Kelvane::Vector3;

constexpr KelColor kStone(120, 200, 40);

BlockScene MakeScene(BlockModel model) {
  model.Palette = {kStone};
  BlockScene scene;
  scene.SetModel(std::make_shared<BlockModel>(std::move(model)), true);
  return scene;
}

BlockScene MakeBlock() {
  BlockModel model(1, 1, 1);
  model.Blocks[{0, 0, 0}] = 1;
  return MakeScene(std::move(model));
}

/// A floor of 3 x 3 with one block on its middle.
BlockScene MakeStep() {
  BlockModel model(3, 2, 3);
  for (int x = 0; x < 3; ++x) {
    for (int z = 0; z < 3; ++z) model.Blocks[{x, 0, z}] = 1;
  }
  model.Blocks[{1, 1, 1}] = 1;
  return MakeScene(std::move(model));
}

TEST(AOTextureRenderer, GivesEveryExposedFaceAWholeTileInsideTheAtlas) {
  struct Case {
    const char* Name;
    BlockScene Scene;
    int SampleSize;
    int Faces;
    int TextureSize;
    int NumPerRow;
  };
  // With 4 samples the tiles fit by area into 16 texels a side, but their rows do not.
  Case cases[] = {{"block of 6", MakeBlock(), 6, 6, 32, 4},
                  {"block of 4", MakeBlock(), 4, 6, 32, 5},
                  {"step", MakeStep(), 6, 34, 64, 8}};
  for (Case& c : cases) {
    SCOPED_TRACE(c.Name);
    AOTextureRenderer renderer(c.Scene, c.SampleSize);
    renderer.Render();
    ASSERT_EQ(renderer.TextureSize, c.TextureSize);
    EXPECT_EQ(renderer.GetNumPerRow(), c.NumPerRow);
    ASSERT_TRUE(renderer.Image);
    EXPECT_EQ(renderer.Image->Width, c.TextureSize);

    // Tiles are whole, borders included; nothing lies between or after them.
    const int tile = renderer.GetTileSize();
    ASSERT_EQ(tile, c.SampleSize + 2);
    const auto& texels = renderer.GetImageData();
    int opaque = 0;
    for (int y = 0; y < c.TextureSize; ++y) {
      for (int x = 0; x < c.TextureSize; ++x) {
        const int index = y / tile * c.NumPerRow + x / tile;
        const bool inTile = x / tile < c.NumPerRow && index < c.Faces;
        const KelColor texel = texels[x + c.TextureSize * y];
        EXPECT_EQ(texel.A, inTile ? 255 : 0) << x << ", " << y;
        opaque += texel.A == 255;
      }
    }
    EXPECT_EQ(opaque, c.Faces * tile * tile);
  }
}

TEST(AOTextureRenderer, FacesOnTheModelsSidesAreLitWithoutRays) {
  BlockScene scene = MakeBlock();
  AOTextureRenderer renderer(scene, 3);
  renderer.Render();
  // 0.8 of open sky and 0.2 of base light: the colour itself.
  const auto& texels = renderer.GetImageData();
  const auto stone = std::ranges::count(texels, kStone);
  EXPECT_EQ(stone, 6 * 5 * 5);
}

TEST(AOTextureRenderer, NearBlocksDarkenMost) {
  // A hollow of one cell inside a 3 x 3 x 3 cube, and a floor that leads more than 20 cells away
  // from it.
  BlockModel model(30, 4, 3);
  for (int x = 0; x < 30; ++x) {
    for (int z = 0; z < 3; ++z) model.Blocks[{x, 0, z}] = 1;
  }
  for (int x = 0; x < 3; ++x) {
    for (int y = 0; y < 3; ++y) {
      for (int z = 0; z < 3; ++z) model.Blocks[{x, y, z}] = x == 1 && y == 1 && z == 1 ? 0 : 1;
    }
  }
  BlockScene scene = MakeScene(std::move(model));
  AOTextureRenderer renderer(scene, 2);
  Kelvane::Frame::Random.SetSeed(97531);
  renderer.Render();

  const float open = renderer.GetAO({28.5f, 1.0001f, 1.5f}, Vector3::Up);
  const float nearWall = renderer.GetAO({3.05f, 1.0001f, 1.5f}, Vector3::Up);
  const float hollow = renderer.GetAO({1.5f, 1.0001f, 1.5f}, Vector3::Up);
  EXPECT_NEAR(open, 0.8f, 1e-5f);
  // The rays away from the wall see the sky.
  EXPECT_LT(nearWall, open - 0.1f);
  EXPECT_GT(nearWall, open / 2);
  // Every ray meets a wall within two cells: 1 - 1 / (d / 20 + 1)² is below 0.18 there.
  EXPECT_GT(hollow, 0);
  EXPECT_LT(hollow, 0.8f * 0.18f);
}

}  // namespace
}  // namespace Quendra
