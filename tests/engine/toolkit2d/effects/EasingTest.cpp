/*
 * Checks the easing curves against values worked out by hand, then the screen fade that is timed
 * with them. ScreenFade turns its current value, 1 for clear and 0 for covered, into the alpha of
 * a rectangle over the whole screen. Its fixture puts one fade into a recorded scene of 320 by
 * 240, so both its state and what it draws can be compared.
 */
#include <gmock/gmock.h>

#include "engine/toolkit2d/Toolkit2DTesting.h"
#include "engine/toolkit2d/effects/Easing.h"
#include "engine/toolkit2d/effects/ScreenFade.h"
#include "engine/util/Frame.h"

namespace Kelvane {
namespace {

using namespace Testing;
using F = EasingFunction;
using T = EasingType;

TEST(Easing, CurvesGiveTheirKnownValues) {
  struct Case {
    float step;
    F function;
    T type;
    float expected;
  };
  // Easing out is easing in turned round: quadratic at 0.5 gives 1 - 0.5 * 0.5 = 0.75. In both
  // directions at once each half has its own curve: cubic at 0.25 gives 0.5 cubed, halved, which
  // is 0.0625. Step jumps at 0.5 itself.
  const Case cases[] = {
      {0.5f, F::Quadratic, T::EaseOut, 0.75f},
      {0.5f, F::Sine, T::EaseInOut, 0.5f},
      {0.5f, F::Step, T::EaseIn, 1},
      {0.49f, F::Step, T::EaseOut, 0},
      {0.25f, F::Cubic, T::EaseInOut, 0.0625f},
      {0.75f, F::Cubic, T::EaseInOut, 0.9375f},
      {0.3f, F::Quadratic, T::None, 0.3f},
      {0.5f, F::Quartic, T::EaseIn, 0.0625f},
      {0.5f, F::Quintic, T::EaseOut, 0.96875f},
      {0.5f, F::Sine, T::EaseOut, 0.70710677f},
      {0.5f, F::Sine, T::EaseIn, 0.29289323f},
      {0.3f, F::Linear, T::EaseInOut, 0.3f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Easing::Ease(c.step, c.function, c.type), c.expected, 1e-6f)
        << c.step << ' ' << int(c.function) << ' ' << int(c.type);
  }
  // The second number blends the curve with the straight line. At 0.5 the result lies midway
  // between 0.5 and the eased-in 0.25; -1 gives the full ease out, and 0 the plain step.
  EXPECT_FLOAT_EQ(Easing::Ease(0.5f, 0.5f, F::Quadratic), 0.375f);
  EXPECT_FLOAT_EQ(Easing::Ease(0.5f, -1, F::Quadratic), 0.75f);
  EXPECT_FLOAT_EQ(Easing::Ease(0.5f, 0, F::Quadratic), 0.5f);
  EXPECT_FLOAT_EQ(Easing::RampUpDown(0.25f), 0.5f);
  EXPECT_FLOAT_EQ(Easing::RampUpDown(0.75f), 0.5f);
  EXPECT_FLOAT_EQ(Easing::EaseInOut(0.25f, F::Linear, F::Quadratic), 0.25f);
  // The second half uses the second function: halfway through it, quadratic ease out gives 0.75,
  // and 0.5 + 0.75 / 2 = 0.875.
  EXPECT_FLOAT_EQ(Easing::EaseInOut(0.75f, F::Linear, F::Quadratic), 0.875f);
  EXPECT_THROW(Easing::EaseIn(0.5f, F(42)), std::logic_error);
}

class ScreenFadeTest : public testing::Test {
 protected:
  ScreenFadeTest() {
    Frame::ScreenWidth = 320;
    Frame::ScreenHeight = 240;
    recorded.Scene->AddObject(fade, true);
  }
  void TearDown() override { Frame::Reset(); }

  RecordedScene recorded;
  std::shared_ptr<ScreenFade> fade = std::make_shared<ScreenFade>();
};

TEST_F(ScreenFadeTest, FadingOutCoversTheScreenOverTime) {
  EXPECT_EQ(fade->GetCurrentValue(), 1);
  fade->FadeOut(2);
  // Nothing is covered yet, so the fade stays hidden until an update moves it.
  EXPECT_FALSE(fade->Visible);
  fade->Update(0.5f);
  // A quarter of the 2 seconds has passed, leaving 0.75. The alpha is 0.25 * 255 = 63.75, cut to
  // 63, and the rectangle reaches one unit past each edge of the screen.
  EXPECT_FLOAT_EQ(fade->GetCurrentValue(), 0.75f);
  EXPECT_EQ(fade->Color, KelColor(0, 0, 0, 63));
  EXPECT_EQ(fade->DestRectangle, Rectangle(-1, -1, 322, 242));
  fade->Update(2);
  EXPECT_EQ(fade->Color, KelColor(0, 0, 0, 255));
  EXPECT_FALSE(fade->IsFading());
  EXPECT_EQ(fade->GetCurrentValue(), 0);

  // It stays on the screen wherever the camera goes.
  recorded.Scene->SetCameraPosition({50, 60});
  fade->Draw();
  ASSERT_EQ(recorded.Drawn.Items.size(), 1u);
  // The camera position is added to the corner: 50 - 1 and 60 - 1.
  EXPECT_EQ(recorded.Drawn.Items[0].Destination, Rectangle(49, 59, 322, 242));
}

TEST_F(ScreenFadeTest, FadesInRampsAndJumps) {
  fade->FadeIn(1);
  EXPECT_TRUE(fade->Visible) << "not covered at once";
  EXPECT_EQ(fade->Color.A, 255);
  fade->Update(1.01f);
  EXPECT_FALSE(fade->Visible);

  // The fade rises and falls within its 2 seconds, so red is solid after one and gone after two.
  fade->Fade(2, T::None, F::Linear, false, true, KelColor::Red);
  fade->Update(1);
  EXPECT_EQ(fade->Color, KelColor::Red);
  fade->Update(1);
  EXPECT_FALSE(fade->Visible);

  // A length of 0 covers the screen at once. No colour is passed, and the red of the fade before
  // is still there.
  fade->Fade(0, T::None, F::Linear, false, false);
  EXPECT_EQ(fade->Color, KelColor::Red);
  fade->Update(0.01f);
  EXPECT_FALSE(fade->IsFading());
  EXPECT_EQ(fade->Color, KelColor::Red);
}

}  // namespace
}  // namespace Kelvane
