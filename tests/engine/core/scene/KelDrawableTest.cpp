/*
 * Draws into a graphics context that only records its calls, so that positions and rectangles can
 * be compared without a screen. Drawables reach it through their scene, which has to be a
 * KelPixelScene and is needed before Draw. Coordinates are cut to whole pixels on the way, and a
 * drawable's size follows from its image, source rectangle and scale.
 */
#include <gmock/gmock.h>

#include "engine/core/scene/KelDrawable.h"
#include "engine/core/scene/KelPixelScene.h"
#include "engine/core/scene/NinePatchDrawable.h"
#include "engine/draw/Kel2DGraphicsContext.h"
#include "engine/draw/KelImageGen.h"

namespace Kelvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::shared_ptr<KelImage> MakeImage(int width, int height) {
  return KelImageGen::CreateRectangleImage(width, height, KelColor::White, KelColor::White);
}

/// Notes what is drawn, and where.
struct Recorder : Kel2DGraphicsContext {
  using Image = std::shared_ptr<KelImage>;

  void DrawImage(const Image&, float x, float y, float, KelColor, float, SpriteEffects) override {
    Positions.emplace_back(x, y);
  }
  void DrawImage(const Image&, float x, float y, float, const Rectangle& source, KelColor, float,
                 SpriteEffects) override {
    Positions.emplace_back(x, y);
    Sources.push_back(source);
  }
  void DrawImage(const Image&, float, const Rectangle& source, const Rectangle& destination,
                 KelColor, SpriteEffects) override {
    Sources.push_back(source);
    Destinations.push_back(destination);
  }

  std::vector<Vector2> Positions;
  std::vector<Rectangle> Sources;
  std::vector<Rectangle> Destinations;
};

class KelDrawableTest : public testing::Test {
 protected:
  KelDrawableTest() { scene.GraphicsContext = &drawn; }

  // Declared before the scene, so it is destroyed after the scene that points to it.
  Recorder drawn;
  KelPixelScene scene;
};

TEST_F(KelDrawableTest, APixelSceneScrollsAndDrawsByWholePixels) {
  scene.SetCameraPosition({0.8f, -1.6f});
  scene.CameraDX = 20;
  scene.CameraDY = -4;
  scene.Update(0.5f);
  // The camera ends at (10.8, -3.6), and the fraction is cut toward zero: -3.6 becomes -3, not -4.
  EXPECT_EQ(scene.GetCameraTransform(), Matrix::CreateTranslation({-10, -3, 0}));
  EXPECT_EQ(scene.GetCameraRectangle().Y, -3);

  scene.DrawImage(MakeImage(3, 2), 5.9f, -0.9f, 0.5f);
  EXPECT_THAT(drawn.Positions, ElementsAre(Vector2(5, 0)));
  EXPECT_THAT(drawn.Sources, ElementsAre(Rectangle(0, 0, 3, 2)));
}

TEST_F(KelDrawableTest, TheSizeFollowsImageFrameAndScale) {
  KelDrawable sprite(MakeImage(32, 16));
  const Rectangle frame(16, 0, 16, 8);
  sprite.SetSrcRectangle(frame);
  EXPECT_EQ(sprite.GetBoundingBox(), Rectangle(0, 0, 16, 8));
  // An image of the same size keeps the frame; the 10 by 5 image below resets it to the whole
  // picture.
  sprite.SetImage(MakeImage(32, 16));
  EXPECT_EQ(sprite.GetSrcRectangle(), frame);

  sprite.SetScale(2);
  // SetScale starts from the whole image, 32 by 16, and not from the frame.
  EXPECT_EQ(sprite.GetBoundingBox(), Rectangle(0, 0, 64, 32));
  sprite.SetImage(MakeImage(10, 5));
  EXPECT_EQ(sprite.GetSrcRectangle(), Rectangle(0, 0, 10, 5));

  sprite.SetScale(0);
  // The size is worked out from the image again, so a scale of 0 does not stick.
  sprite.SetScale(3);
  EXPECT_EQ(sprite.GetBoundingBox(), Rectangle(0, 0, 30, 15));
  sprite.SetImage(nullptr);
  EXPECT_EQ(sprite.GetBoundingBox(), Rectangle::Empty);
}

TEST_F(KelDrawableTest, AnAbsoluteDrawableCancelsTheCamera) {
  KelDrawable sprite(MakeImage(2, 2));
  sprite.SetPosition({5.5f, 5.5f});
  EXPECT_THROW(sprite.Draw(), std::logic_error);
  KelScene plain;
  EXPECT_THROW(sprite.SetScene(&plain), std::invalid_argument);

  sprite.SetScene(&scene);
  scene.SetCameraPosition({100.9f, 20.2f});
  sprite.Draw();
  sprite.DrawAbsolute = true;
  sprite.Draw();
  sprite.Visible = false;
  sprite.Draw();
  // The absolute sprite gets the camera's whole pixels added: 5.5 + 100 gives 105, whereas 5.5 +
  // 100.9 would give 106. The hidden one leaves no third entry.
  EXPECT_THAT(drawn.Positions, ElementsAre(Vector2(5, 5), Vector2(105, 25)));
}

TEST_F(KelDrawableTest, ANinePatchStretchesAllButItsCorners) {
  NinePatchDrawable patch(MakeImage(9, 7));
  patch.SetScene(&scene);
  patch.SetPosition({100, 200});
  patch.Width = 20;
  patch.Height = 10;
  patch.Update(0);
  patch.Draw();
  // The corners take (9 - 1) / 2 = 4 by (7 - 1) / 2 = 3 texels and leave one in the middle. At 20
  // by 10 the middle stretches to 20 - 8 = 12 and 10 - 6 = 4. The order, row by row from the top
  // left, is checked too.
  const std::vector<Rectangle> sources{{0, 0, 4, 3}, {4, 0, 1, 3}, {5, 0, 4, 3},
                                       {0, 3, 4, 1}, {4, 3, 1, 1}, {5, 3, 4, 1},
                                       {0, 4, 4, 3}, {4, 4, 1, 3}, {5, 4, 4, 3}};
  const std::vector<Rectangle> destinations{{100, 200, 4, 3}, {104, 200, 12, 3}, {116, 200, 4, 3},
                                            {100, 203, 4, 4}, {104, 203, 12, 4}, {116, 203, 4, 4},
                                            {100, 207, 4, 3}, {104, 207, 12, 3}, {116, 207, 4, 3}};
  EXPECT_EQ(drawn.Sources, sources);
  EXPECT_EQ(drawn.Destinations, destinations);
}

TEST_F(KelDrawableTest, ANinePatchWithoutAnImageDrawsNothing) {
  const auto patch = std::make_shared<NinePatchDrawable>(nullptr);
  scene.AddObject(patch);
  // Update takes the patch into the list that Draw walks; without it the first Draw would have
  // nothing to visit.
  scene.Update(0);
  scene.Draw();
  patch->SetImage(MakeImage(9, 9));
  EXPECT_EQ(patch->CornerTexelWidth, 4);
  patch->SetImage(nullptr);
  scene.Draw();
  EXPECT_THAT(drawn.Destinations, IsEmpty());
}

}  // namespace
}  // namespace Kelvane
