/*
 * Runs the editor with a second, upper screen and checks the three states of its camera: following
 * the main view, frozen and off. One test reads the message after each toggle; the other compares
 * samples of the upper picture before and after edits and turns.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "editor/screen/Ravadove.h"
#include "support/editor/EditorFixture.h"

namespace Testing {
namespace {

using Quendra::Cell;

class UpperScreenTest : public EditorFixture {
 protected:
  void SetUp() override {
    Options.StoreName = "N3DS";
    Options.UpperScreen = true;
    StartEditor();
    NewModel({8, 8, 8});
  }

  /// The pixels of the upper screen, which the picture has above the main one.
  std::vector<Kelvane::Host::Color32> Upper() {
    // A frame is run first so that the picture shows the latest change. Every second pixel each
    // way is enough to compare: 400 by 240 gives 200 by 120 samples.
    Step();
    const Screenshot picture = Capture();
    const int height = picture.GetHeight() - GetGame().GetScreenHeight();
    std::vector<Kelvane::Host::Color32> pixels;
    for (int y = 0; y < height; y += 2) {
      for (int x = 0; x < picture.GetWidth(); x += 2) pixels.push_back(picture.At(x, y));
    }
    return pixels;
  }
  void Toggle() { PressAction("ToggleSecondaryCamera"); }
};

TEST_F(UpperScreenTest, TogglingGoesFromFollowingToFrozenToOff) {
  // The camera starts out following, so the third toggle closes the circle.
  for (const char* message : {"Upper Camera Frozen", "Upper Camera Off", "Upper Camera Enabled"}) {
    Toggle();
    EXPECT_EQ(GetInfoText(), message);
  }
}

TEST_F(UpperScreenTest, ShowsTheModelFollowingOrFrozenAndNothingWhenOff) {
  const auto empty = Upper();
  SetBlocks({0, 0, 0}, {7, 3, 7}, 4);
  const auto built = Upper();
  EXPECT_NE(built, empty);
  SaveScreenshot("UpperScreen");

  // Frozen: turning the main view leaves the upper one, but edits still show.
  Toggle();
  GetEditor().GetCameraDragArea().SetRotation(2.5f, 0.3f);
  EXPECT_EQ(Upper(), built);
  SetBlocks({0, 4, 0}, {7, 7, 7}, 6);
  EXPECT_NE(Upper(), built);

  Toggle();
  const auto off = Upper();
  // Off means one flat colour: every sample equals the first.
  EXPECT_EQ(std::ranges::count(off, off.front()), std::ssize(off));
}

}  // namespace
}  // namespace Testing
