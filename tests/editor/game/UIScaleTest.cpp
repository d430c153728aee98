#include <gtest/gtest.h>

#include "engine/draw/KelUI.h"
#include "support/editor/EditorFixture.h"

namespace Testing {
namespace {

struct ScaleCase {
  int Width;
  int Height;
  float Dpi;
  float Scale;
};

class UIScaleTest : public EditorFixture, public testing::WithParamInterface<ScaleCase> {};

TEST_P(UIScaleTest, FollowsTheDensityWithinTheHeight) {
  Options.Width = GetParam().Width;
  Options.Height = GetParam().Height;
  Options.Dpi = GetParam().Dpi;
  Launch();
  EXPECT_EQ(Kelvane::KelUI::DefaultScale, GetParam().Scale);
}

// A fiftieth of an inch, halves to even, but no more than a 240th of the height or a 320th of the
// width, and at least 1. No density reported counts as 200.
INSTANTIATE_TEST_SUITE_P(Screens, UIScaleTest,
                         testing::Values(ScaleCase{1920, 1080, 420, 4},
                                         ScaleCase{1280, 720, 225, 3},
                                         ScaleCase{2560, 1600, 275, 6},
                                         ScaleCase{2560, 1600, 225, 4}, ScaleCase{1280, 720, 96, 2},
                                         ScaleCase{1280, 720, 0, 3}, ScaleCase{320, 200, 160, 1},
                                         ScaleCase{1280, 720, 20, 1}, ScaleCase{1080, 1920, 420, 3},
                                         ScaleCase{480, 800, 225, 1}));

}  // namespace
}  // namespace Testing
