/*
 * These tests cover the drawable objects of a 2D scene: entities with movement, animation and
 * collision masks, scrolling backdrops, and rectangles. The fixture owns a recorded scene; Place
 * puts an object into it, the test updates or draws the object, and the recorded items show what
 * reached the graphics context. Camera positions with fractions or offsets show how scene
 * coordinates turn into source or screen rectangles.
 */
#include <gmock/gmock.h>

#include "engine/core/scene/PixelCollision.h"
#include "engine/draw/KelMask.h"
#include "engine/toolkit2d/Toolkit2DTesting.h"
#include "engine/toolkit2d/animation/KelAnimation.h"
#include "engine/toolkit2d/scene/KelBackdrop.h"
#include "engine/toolkit2d/scene/KelEntity.h"
#include "engine/toolkit2d/scene/KelRectangle.h"
#include "engine/util/Frame.h"

namespace Kelvane {
namespace {

using namespace Testing;

class SpritesTest : public testing::Test {
 protected:
  // The screen size lives in static members of Frame, so a test that changes it would otherwise
  // affect the tests after it.
  void TearDown() override { Frame::Reset(); }

  /// Adds and applies at once.
  template <typename T>
  std::shared_ptr<T> Place(std::shared_ptr<T> object) {
    recorded.Scene->AddObject(object, true);
    return object;
  }

  RecordedScene recorded;
};

TEST_F(SpritesTest, AnEntityMovesByItsVelocityAfterGravity) {
  const auto entity = Place(std::make_shared<KelEntity>());
  entity->Gravity = 10;
  entity->Update(0.5f);
  // Gravity changes the speed first, 10 * 0.5 = 5, and the new speed then moves the entity, 5 *
  // 0.5 = 2.5. Moving first would leave Y at 0.
  EXPECT_FLOAT_EQ(entity->DY, 5);
  EXPECT_FLOAT_EQ(entity->Y, 2.5f);

  entity->Gravity = 0;
  entity->DX = 3;
  entity->DY = -4;
  EXPECT_FLOAT_EQ(entity->GetSpeed(), 5);
  entity->Update(2);
  EXPECT_FLOAT_EQ(entity->X, 6);
  // The move starts from the Y reached above: 2.5 - 4 * 2 = -5.5.
  EXPECT_FLOAT_EQ(entity->Y, -5.5f);
}

TEST_F(SpritesTest, AnAnimationDrivesFrameSizeFlipsAndMask) {
  // The 8 × 4 sheet holds four cells of 4 × 2, numbered by row, so cell 1 starts at (4, 0) and
  // cell 2 at (0, 2).
  const auto sheet = KeptImageOf({"wwww....", "wwww....", "....wwww", "....wwww"});
  const auto entity = Place(std::make_shared<KelEntity>());
  entity->SetScale(2);
  auto animation = std::make_shared<KelAnimation>(sheet, 4, 2);
  // A negative frame number means that cell flipped horizontally, so -1 is cell 1 mirrored and 2
  // is cell 2 as it is. At a rate of 10, the update of 0.1 s below moves on by one frame.
  animation->AddSequence("Run", {-1, 2}, 10, true);
  animation->GetSequence("Run")->FlipVertically = true;
  entity->SetAnimation(animation);
  // SetAnimation takes over the bare cell size; the scale of 2 comes in with the next Update,
  // which gives a width of 8.
  EXPECT_EQ(entity->Width, 4);
  EXPECT_EQ(entity->Height, 2);
  entity->GenerateCollisionMaskFromAnimation();

  animation->PlaySequence("Run");
  entity->Update(0);
  EXPECT_EQ(entity->GetSrcRectangle(), Rectangle(4, 0, 4, 2));
  EXPECT_EQ(entity->Width, 8);
  EXPECT_EQ(entity->SpriteEffects, SpriteEffects::FlipHorizontally | SpriteEffects::FlipVertically);
  // Update also moves the mask to the current cell and copies the flips, so collisions follow the
  // frame that is drawn.
  EXPECT_EQ(entity->Mask->MaskRectangle, Rectangle(4, 0, 4, 2));
  EXPECT_EQ(entity->Mask->SpriteEffects, entity->SpriteEffects);

  // A new image keeps the unscaled cell size until the next update.
  entity->SetImage(sheet);
  EXPECT_EQ(entity->Width, 4);
  entity->Update(0.1f);
  EXPECT_EQ(entity->GetSrcRectangle(), Rectangle(0, 2, 4, 2));
  EXPECT_EQ(entity->Width, 8);
  // The horizontal flip belonged to frame -1 alone, while the vertical one belongs to the sequence
  // and stays.
  EXPECT_EQ(entity->SpriteEffects, SpriteEffects::FlipVertically);

  entity->Draw();
  ASSERT_EQ(recorded.Drawn.Items.size(), 1u);
  EXPECT_EQ(recorded.Drawn.Items[0].Source, Rectangle(0, 2, 4, 2));
  EXPECT_EQ(recorded.Drawn.Items[0].Effects, SpriteEffects::FlipVertically);
}

TEST_F(SpritesTest, TwoEntitiesMeetAtTheCentreOfTheirSharedPixels) {
  const auto solid = KeptImageOf({"ww", "ww"});
  KelEntity first;
  KelEntity second;
  first.SetImage(solid);
  second.SetImage(solid);
  second.X = 1;
  second.Y = 1;
  float x = 0;
  float y = 0;
  // Both entities need a mask before their pixels can be compared.
  EXPECT_THROW(PixelCollision::GetIntersectionCenter(first, second, x, y), std::invalid_argument);
  first.GenerateCollisionMaskFromImage();
  second.GenerateCollisionMaskFromImage();
  // The mask rectangle picks the part of the image that takes part, here the whole 2 × 2 picture.
  first.Mask->MaskRectangle = second.Mask->MaskRectangle = {0, 0, 2, 2};
  PixelCollision::GetIntersectionCenter(first, second, x, y);
  // The squares cover 0 to 2 and 1 to 3 on both axes, so they share the pixel from 1 to 2, whose
  // centre is 1.5.
  EXPECT_EQ(Vector2(x, y), Vector2(1.5f, 1.5f));
}

TEST_F(SpritesTest, ABackdropScrollsItsImageAndStaysOnTheScreen) {
  Frame::ScreenWidth = 40;
  Frame::ScreenHeight = 30;
  const auto backdrop = Place(std::make_shared<KelBackdrop>(SheetOf(16, 8)));
  EXPECT_EQ(backdrop->GetSrcRectangle(), Rectangle(0, 0, 40, 30));
  EXPECT_EQ(backdrop->Depth, 0.99f);
  backdrop->Parallax = 0.5f;
  backdrop->YOffset = 10;
  recorded.Scene->SetCameraPosition({101, 40});
  backdrop->Update(0);
  // Parallax scales camera and offset together: x is 101 * 0.5 = 50.5, cut to 50, and y is (40 +
  // 10) * 0.5 = 25.
  EXPECT_EQ(backdrop->GetSrcRectangle(), Rectangle(50, 25, 40, 30));

  recorded.Drawn.Items.clear();
  backdrop->Draw();
  ASSERT_FALSE(recorded.Drawn.Items.empty());
  // The first piece starts at the image pixel (50 mod 16, 25 mod 8), on the screen's corner.
  EXPECT_EQ(recorded.Drawn.Items[0].X, 101);
  EXPECT_EQ(recorded.Drawn.Items[0].Y, 40);
  EXPECT_EQ(recorded.Drawn.Items[0].Source.X, 2);
  EXPECT_EQ(recorded.Drawn.Items[0].Source.Y, 1);

  backdrop->IsAbsolute = true;
  recorded.Scene->SetCameraPosition({0, 0});
  backdrop->Update(0);
  // An absolute backdrop no longer follows the camera, so the source stays where it was instead of
  // going back to the start.
  EXPECT_EQ(backdrop->GetSrcRectangle(), Rectangle(50, 25, 40, 30));
}

TEST_F(SpritesTest, ARectangleDrawsThroughItsScene) {
  const auto rectangle =
      Place(std::make_shared<KelRectangle>(Rectangle(5, 5, 10, 10), KelColor::Red));
  recorded.Scene->SetCameraPosition({100.7f, -3.2f});
  rectangle->Draw();
  rectangle->DrawAbsolute = true;
  rectangle->Draw();
  rectangle->Visible = false;
  rectangle->Draw();
  ASSERT_EQ(recorded.Drawn.Items.size(), 2u);
  EXPECT_EQ(recorded.Drawn.Items[0].Destination, Rectangle(5, 5, 10, 10));
  // The camera is cut towards zero before it is added: 5 + 100 = 105 and 5 - 3 = 2. Cutting the
  // sum 5 - 3.2 = 1.8 would give 1.
  EXPECT_EQ(recorded.Drawn.Items[1].Destination, Rectangle(105, 2, 10, 10));
  EXPECT_EQ(recorded.Drawn.Items[1].Color, KelColor::Red);
  EXPECT_EQ(rectangle->GetScene2D(), recorded.Scene.get());

  // A plain 2D scene draws no rectangles.
  KelScene2D plain;
  // Sharing the recorder makes a stray draw show up as a third item.
  plain.GraphicsContext = &recorded.Drawn;
  const auto elsewhere = std::make_shared<KelRectangle>(Rectangle(0, 0, 2, 2), KelColor::Red);
  plain.AddObject(elsewhere, true);
  elsewhere->Draw();
  EXPECT_EQ(recorded.Drawn.Items.size(), 2u);
}

}  // namespace
}  // namespace Kelvane
