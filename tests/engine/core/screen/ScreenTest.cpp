/*
 * Tests how a screen scale is chosen and when a change of the screen size is reported.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "engine/core/screen/ScreenScaleFit.h"
#include "engine/core/screen/ScreenWatcher.h"

namespace Kelvane {
namespace {

TEST(ScreenScaleFitTest, StepsUpUntilTheScreenFitsButKeepsTheMinima) {
  // The scale starts at 1 and grows by Step while a maximum is exceeded, unless the next step
  // would go below a minimum. In the fourth case 1440 / 1.5 = 960 is still over 720, but 1440 / 2
  // = 720 is under the minimum of 900, so 1.5 stays. A step of 0 ends at 1 instead of looping
  // forever.
  const std::pair<ScreenScaleFit, ScaledScreen> cases[] = {
      {{.MaxHeight = 720, .Step = 1}, {1280, 720, 2}},
      {{.MaxHeight = 720, .Step = 0.5f}, {1280, 720, 2}},
      {{.MaxWidth = 1000, .Step = 1}, {853, 480, 3}},
      {{.MinHeight = 900, .MaxHeight = 720, .Step = 0.5f}, {1706, 960, 1.5f}},
      {{.MaxHeight = 720, .MinWidth = 3000, .Step = 1}, {2560, 1440, 1}},
      {{.MaxHeight = 720, .Step = 0}, {2560, 1440, 1}},
  };
  for (const auto& [rule, expected] : cases) {
    const ScaledScreen fit = rule.Apply(2560, 1440);
    EXPECT_EQ(std::tie(fit.Width, fit.Height, fit.Scale),
              std::tie(expected.Width, expected.Height, expected.Scale));
  }
}

TEST(ScreenWatcherTest, AFullScreenIsReportedOnlyOnceItHasTheDisplaysSize) {
  Host::Device device{
      .ScreenWidth = 800, .ScreenHeight = 600, .DisplayWidth = 1920, .DisplayHeight = 1080};
  ScreenWatcher watcher;
  EXPECT_FALSE(watcher.Poll(device)) << "the first frame is no change";
  std::swap(device.ScreenWidth, device.ScreenHeight);
  EXPECT_TRUE(watcher.Poll(device));
  EXPECT_FALSE(watcher.Poll(device));

  device.Fullscreen = true;
  EXPECT_FALSE(watcher.Poll(device));
  // The poll before has only asked for a resolution; the test plays the device and grants it.
  device.ScreenWidth = device.RequestedResolution.value().Width;
  device.ScreenHeight = device.RequestedResolution.value().Height;
  EXPECT_TRUE(watcher.Poll(device));
}

}  // namespace
}  // namespace Kelvane
