/*
 * Checks sprite drawing by comparing small pictures, one letter to a pixel, with what a frame
 * shows, and by looking at the meshes submitted for it. The sprite tests draw through the
 * fixture's batch inside Frame, whose second argument switches from call order to depth order. The
 * template tests bake a drawing once, outside a frame, and then place it among the sprites of
 * later frames.
 */
#include <numbers>

#include "engine/draw/BatchFixture.h"
#include "engine/draw/SpriteBatch.h"
#include "engine/draw/SpriteBatchTemplate.h"

namespace Kelvane {
namespace {

using namespace Testing;
using SpriteBatchTest = BatchFixture;

TEST_F(SpriteBatchTest, DrawsSpritesUprightAndMirrored) {
  const Picture screen = Frame([&] {
    for (int flags = 0; flags < 4; ++flags) {
      // The flags 0 to 3 put the sprite at x = 0, 2, 4 and 6. Bit 1 swaps left and right and bit 2
      // swaps top and bottom, so the sprite rg over by ends as yb over gr at flag 3.
      batch.DrawImage(sprite, flags * 2, 1, 0, KelColor::White, 1, SpriteEffects(flags));
    }
  });
  EXPECT_EQ(screen, (Picture{"........", "rggrbyyb", "byybrggr", "........"}));
  EXPECT_EQ(Submissions().size(), 1u);
}

TEST_F(SpriteBatchTest, ScalesStretchesTintsAndTurns) {
  const Picture screen = Frame([&] {
    batch.DrawImage(sprite, 0, 0, 0, Rectangle(0, 1, 2, 1), KelColor::White, 2);
    batch.DrawImage(sprite, 0, Rectangle(1, 1, 1, 1), Rectangle(0, 3, 3, 1), KelColor::Green);
    // The origin (1, 0), the middle of the sprite's top edge, lands on (6, 2). The quarter turn
    // runs anticlockwise on screen, so the top row rg becomes the left column, read upwards.
    batch.DrawImage(sprite, 6, 2, 0, KelColor::White, std::numbers::pi_v<float> / 2, Vector2(1, 0),
                    SpriteEffects::None);
  });
  EXPECT_EQ(screen, (Picture{"bbyy....", "bbyy..gy", "......rb", "ggg....."}));
}

TEST_F(SpriteBatchTest, RectanglesTakeNothingFromTheWhitePixelsNeighbours) {
  // Bilinear filtering blends neighbouring texels, so a rectangle stretched from one white texel
  // would pick up other colours at its edges if it were sampled away from the texel's centre.
  sheet->GetTexture()->Filter = Host::FilterMode::Bilinear;
  const Picture screen = Frame([&] {
    batch.DrawRectangle({0, 0, 8, 2}, 0, KelColor::Green);
    batch.DrawImage(DrawState::SingleWhitePixelImage, 0, Rectangle(), Rectangle(0, 2, 8, 2));
  });
  EXPECT_EQ(screen, (Picture{"gggggggg", "gggggggg", "wwwwwwww", "wwwwwwww"}));
}

TEST_F(SpriteBatchTest, DrawsInCallOrderOrByDepthAcrossTextures) {
  const auto blue = ImageOf({"bbb"});
  const auto draw = [&] {
    batch.DrawRectangle({0, 0, 1, 1}, 0, KelColor::White);
    batch.DrawRectangle({0, 0, 2, 1}, 0.2f, KelColor::Red);
    batch.DrawImage(blue, 0, 0, 0.5f);
    batch.DrawRectangle({2, 0, 2, 1}, 1, KelColor::Green);
  };
  EXPECT_EQ(Frame(draw)[0], "bbgg....");
  // The first two rectangles share a texture, the blue image breaks the run and the last rectangle
  // starts a third mesh. Merging the last one with the first two would put it under the blue.
  ASSERT_EQ(Submissions().size(), 3u);
  EXPECT_EQ(Submissions()[0].Material.RenderQueue, 3003);
  EXPECT_EQ(Submissions()[2].Material.RenderQueue, 3005);

  // In depth order the smaller depth is in front: white at 0 covers red at 0.2, which covers blue
  // at 0.5, which covers green at 1.
  EXPECT_EQ(Frame(draw, true)[0], "wrbg....");
  // Depth 0.5 becomes Z = 1 + 9999 * 0.5 * 0.99, about 4950.5.
  EXPECT_FLOAT_EQ(Submissions()[1].Mesh->GetPositions().Values[0].Z, 1 + 9999 * 0.5f * 0.99f);
}

TEST_F(SpriteBatchTest, DrawsMoreQuadsThanSixteenBitsCanIndex) {
  const Picture screen = Frame([&] {
    for (int i = 0; i < 16384; ++i) batch.DrawRectangle({0, 0, 1, 1}, 0, KelColor::Red);
    batch.DrawRectangle({2, 0, 1, 1}, 0, KelColor::Green);
  });
  EXPECT_EQ(screen[0], "r.g.....");
}

TEST_F(SpriteBatchTest, AFrameThatFailedLeavesNothingBehind) {
  // There is no End for this Begin. Were the queued sprite to survive into the next frame, it
  // would show as rg in the first two columns.
  batch.Begin(false, kLayer, kWidth, kHeight);
  batch.DrawImage(sprite, 0, 0, 0);
  EXPECT_THROW(batch.DrawImage(nullptr, 0, 0, 0), std::invalid_argument);
  EXPECT_THROW(batch.DrawImage(std::make_shared<KelImage>(), 0, 0, 0), std::invalid_argument);
  EXPECT_EQ(Frame([&] { batch.DrawImage(sprite, 4, 0, 0); })[0], "....rg..");
}

TEST_F(SpriteBatchTest, ReusesItsMeshesAndHoldsATextureForOneFrameOnly) {
  std::weak_ptr<Host::Texture> texture;
  const Picture screen = Frame([&] {
    const auto image = ImageOf({"g"});
    texture = image->GetTexture();
    batch.DrawImage(image, 0, 0, 0);
    // The image is destroyed before the frame is finished, so the batch itself has to keep the
    // texture until the pixel is drawn. The next, empty frame lets it go.
    image->Destroy();
  });
  EXPECT_EQ(screen[0], "g.......");
  const int mesh = Submissions().at(0).Mesh->GetId();

  Frame([] {});
  EXPECT_TRUE(texture.expired());
  Frame([&] { batch.DrawImage(sprite, 0, 0, 0); });
  EXPECT_EQ(Submissions().at(0).Mesh->GetId(), mesh);
}

class SpriteBatchTemplateTest : public BatchFixture {
 protected:
  SpriteBatchTemplateTest() {
    baked.Begin(false, kLayer, kWidth, kHeight);
    baked.DrawImage(sprite, 0, 0, 0);
    baked.DrawRectangle({2, 0, 1, 1}, 0, KelColor::White);
    baked.End();
  }

  SpriteBatchTemplate baked;
};

TEST_F(SpriteBatchTemplateTest, KeepsItsDrawingAndItsPlaceAmongSprites) {
  const auto draw = [&] {
    batch.DrawRectangle({0, 0, 1, 1}, 0.1f, KelColor::Blue);
    baked.Draw(0.5f);
    batch.DrawRectangle({2, 0, 2, 1}, 0.9f, KelColor::Yellow);
  };
  EXPECT_EQ(Frame(draw)[0], "rgyy....");
  EXPECT_EQ(Frame([] {})[0], "........");
  // An End with nothing newly drawn leaves the baked drawing as it was, while an End after new
  // drawing, as further down, replaces it.
  baked.End();
  EXPECT_EQ(Frame(draw, true)[0], "bgwy....");

  baked.DrawRectangle({7, 0, 1, 1}, 0, KelColor::Red);
  baked.End();
  EXPECT_EQ(Frame([&] { baked.Draw(0); })[0], ".......r");
}

TEST_F(SpriteBatchTemplateTest, AClonesTransformFollowsTheCamera) {
  SpriteBatchTemplateClone clone(baked);
  // The camera applies before the clone's own matrix: x = 0 moves to 1 and then doubles to 2,
  // where the red begins. M42 = -2 lowers the copy by two rows.
  clone.Transform = Matrix{.M11 = 2, .M22 = 1, .M33 = 1, .M42 = -2, .M44 = 1};
  // Destroying the clone does not take away the baked drawing, which the clone still draws below.
  clone.Destroy();
  DrawState::CameraTransform = Matrix::CreateTranslation({1, 0, 0});
  const Picture screen = Frame([&] {
    baked.Draw(0);
    clone.Draw(0);
    batch.DrawRectangle({5, 0, 1, 1}, 0, KelColor::Blue);
    // The drawing queued in this frame still appears; it is the next Draw that throws.
    baked.Destroy();
  });
  EXPECT_EQ(screen, (Picture{".rgw..b.", ".by.....", "..rrggww", "..bbyy.."}));
  EXPECT_THROW(baked.Draw(0), std::logic_error);
}

}  // namespace
}  // namespace Kelvane
