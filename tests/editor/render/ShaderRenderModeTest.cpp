#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "RenderModeFixture.h"
#include "editor/screen/Ravadove.h"
#include "engine/core/KelGame.h"
#include "engine/draw/KelImage.h"
#include "voxel/render/BlockShaderRenderer.h"

namespace Testing {
namespace {

using namespace Carvex;
using Kelvane::Host::Color32;

/// The fixture's sky.
constexpr Color32 kSky{20, 40, 200, 255};

bool IsGrey(Color32 pixel) {
  return pixel.A == 255 && pixel.R > 60 && std::abs(pixel.R - pixel.G) <= 1 &&
         std::abs(pixel.G - pixel.B) <= 1;
}

/// Render mode with the GPU renderer, in a small window so that the software driver keeps up.
class ShaderRenderModeTest : public RenderModeFixture {
 protected:
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 400;

  void SetUp() override {
    Options.Width = kWidth;
    Options.Height = kHeight;
    RenderModeFixture::SetUp();
    RestartWithShaderRenderer();
  }

  BlockShaderRenderer& GetGpu() const {
    BlockShaderRenderer* gpu = GetRenderMode().GetShaderRenderer();
    if (!gpu) throw std::logic_error("Render mode did not make the GPU renderer");
    return *gpu;
  }

  /// A red pillar on the left of the front, seen level: sky above the horizon, ground below.
  void BuildPillarScene(int renderHeight, int quality) {
    SetBlocks({0, 0, 0}, {1, 7, 0}, 4);
    UseQuickSettings(renderHeight, quality);
    LookLevel();
  }
};

TEST_F(ShaderRenderModeTest, TheSettingChoosesTheGpuRendererWhichRefinesOnScreen) {
  ASSERT_NO_THROW(GetGpu());
  EXPECT_TRUE(GetRenderMode().DoShaderRender);
  EXPECT_TRUE(GetRenderMode().DoLivePreview);
  EXPECT_EQ(GetRenderMode().GetCpuRenderer(), nullptr);

  BuildPillarScene(kHeight, 3);
  OpenRenderMode();
  // One sample a frame; the first few show the live model instead. The line tells the samples
  // done before the frame.
  std::vector<int> samples;
  while (GetRenderMode().IsRendering() && samples.size() < 40) {
    samples.push_back(GetSamples());
    EXPECT_EQ(ShowsRenderImage(), GetSamples() > 2) << "at sample " << GetSamples();
    Step();
    if (GetRenderMode().IsRendering()) {
      EXPECT_TRUE(ShowsText("Sample " + std::to_string(samples.back()) + " of 9"));
    }
  }
  ASSERT_FALSE(samples.empty());
  for (std::size_t i = 1; i < samples.size(); ++i) EXPECT_EQ(samples[i], samples[i - 1] + 1);
  EXPECT_EQ(GetSamples(), 9);
  Settle();
  SaveScreenshot("gpu-render-finished");

  // The finished picture is a copy that outlives the renderer's targets.
  EXPECT_TRUE(GetRenderMode().IsRenderFinished());
  EXPECT_TRUE(ShowsRenderImage());
  EXPECT_FALSE(ShowsText("Sample "));
  EXPECT_TRUE(HasButton("Restart Render"));
  const auto& shown = GetRenderMode().GetShaderImage();
  EXPECT_NE(shown, GetGpu().GetImage());
  EXPECT_FALSE(shown->GetTexture()->IsRenderTarget());

  const Screenshot screen = Capture();
  EXPECT_TRUE(IsClose(screen.At(kWidth / 2, 60), kSky, 1)) << "sky above";
  EXPECT_TRUE(IsGrey(screen.At(kWidth / 2, kHeight - 60))) << "ground below";
  int pillar = 0;
  for (int x = 0; x < kWidth; x += 4) {
    const Color32 pixel = screen.At(x, kHeight / 2 - 20);
    pillar += pixel.R > pixel.B + 60;
  }
  EXPECT_GT(pillar, 5) << "The pillar should be in the picture";
}

TEST_F(ShaderRenderModeTest, SharesAnUprightPictureThatMatchesTheScreen) {
  BuildPillarScene(kHeight, 2);
  OpenRenderMode();
  WaitForRender();
  const Screenshot screen = Capture();
  const Screenshot shared = ShareAndRead();
  EXPECT_EQ(CountShares(), 1);

  ASSERT_EQ(shared.GetWidth(), kWidth);
  ASSERT_EQ(shared.GetHeight(), kHeight);
  EXPECT_TRUE(IsClose(shared.At(kWidth / 2, 0), kSky, 1));
  EXPECT_TRUE(IsGrey(shared.At(kWidth / 2, kHeight - 1)));
  // Away from the panels the screen shows the file's pixels, one to one.
  for (int y = 90; y < kHeight - 90; y += 10) {
    for (int x = 150; x < kWidth - 150; x += 10) {
      EXPECT_TRUE(IsClose(screen.At(x, y), shared.At(x, y), 2)) << x << "," << y;
    }
  }
}

TEST_F(ShaderRenderModeTest, ASmallerRenderIsSharedAtItsOwnSize) {
  BuildPillarScene(100, 2);
  OpenRenderMode();
  WaitForRender();
  const Screenshot shared = ShareAndRead();
  EXPECT_EQ(shared.GetWidth(), 100 * kWidth / kHeight);
  EXPECT_EQ(shared.GetHeight(), 100);
  EXPECT_TRUE(IsClose(shared.At(shared.GetWidth() / 2, 0), kSky, 1));
  EXPECT_TRUE(IsGrey(shared.At(shared.GetWidth() / 2, 99)));
}

TEST_F(ShaderRenderModeTest, APanelChangeRendersAgainWhenThePanelCloses) {
  BuildPillarScene(100, 3);
  OpenRenderMode();
  WaitForRender();
  const Screenshot before = ShareAndRead();

  // The finished picture stays while the panel opens; a change hides it until the panel closes.
  TapButton("ToolModeBackground");
  EXPECT_TRUE(ShowsRenderImage());
  TapButton("Full Plane");  // steps the ground type on to none
  Step(5);
  EXPECT_FALSE(GetRenderMode().IsRendering());
  EXPECT_FALSE(ShowsRenderImage());
  TapButton("ToolModeBackground");
  EXPECT_TRUE(GetRenderMode().IsRendering());
  EXPECT_LT(GetSamples(), 9);
  WaitForRender();
  EXPECT_TRUE(ShowsRenderImage());

  // Without ground the sky goes on below the horizon.
  const Screenshot after = ShareAndRead();
  const int middle = after.GetWidth() / 2;
  EXPECT_TRUE(IsGrey(before.At(middle, before.GetHeight() - 1)));
  EXPECT_TRUE(IsClose(after.At(middle, after.GetHeight() - 1), kSky, 1));
  EXPECT_TRUE(IsClose(after.At(middle, 0), before.At(middle, 0), 1));
}

TEST_F(ShaderRenderModeTest, EveryCameraMoveRestartsAtOnce) {
  BuildPillarScene(100, 2);
  OpenRenderMode();
  WaitForRender();

  TouchDown({300, 200});
  TouchMove({340, 200});
  EXPECT_TRUE(GetRenderMode().IsRendering());
  EXPECT_EQ(GetRenderMode().GetSuppressRenderFrames(), 0);
  EXPECT_LE(GetSamples(), 2);
  EXPECT_FALSE(ShowsRenderImage());
  TouchUp({340, 200});
  WaitForRender();
  EXPECT_TRUE(GetRenderMode().IsRenderFinished());
  EXPECT_TRUE(ShowsRenderImage());
}

// The renderer's camera draws into the target only while samples come: a paused, finished or
// left render leaves it off.
TEST_F(ShaderRenderModeTest, TheSampleCameraIsOnOnlyWhileSamplesAreDrawn) {
  const auto cameraOn = [this] { return GetGpu().GetCamera().Enabled; };
  BuildPillarScene(100, 3);
  OpenRenderMode();
  Step(2);
  ASSERT_TRUE(GetRenderMode().IsRendering());
  EXPECT_TRUE(cameraOn());

  TapButton("ToolModeLighting");
  Step(2);
  EXPECT_FALSE(GetRenderMode().IsRendering());
  EXPECT_FALSE(cameraOn()) << "paused for a panel";
  TapButton("ToolModeLighting");
  Step(2);
  EXPECT_TRUE(GetRenderMode().IsRendering());
  EXPECT_TRUE(cameraOn());

  WaitForRender();
  Step(3);
  EXPECT_TRUE(GetRenderMode().IsRenderFinished());
  EXPECT_EQ(GetSamples(), 9);
  EXPECT_FALSE(cameraOn()) << "finished";
  EXPECT_TRUE(ShowsRenderImage());

  TapButton("RestartRender");
  Step(2);
  EXPECT_TRUE(cameraOn());
  TapButton("MenuBack");
  Step(2);
  EXPECT_FALSE(cameraOn()) << "left mid-render";
}

TEST_F(ShaderRenderModeTest, LeavingMidRenderStopsTheSamplesAndAComebackRendersAgain) {
  SetBlocks({0, 0, 0}, {7, 3, 7}, 2);
  UseQuickSettings(100, 32);
  OpenRenderMode();
  Step(3);
  ASSERT_TRUE(GetRenderMode().IsRendering());

  TapButton("MenuBack");
  EXPECT_EQ(GetGame().GetCurrentGameState().get(), &GetEditor());
  EXPECT_TRUE(GetGpu().IsFinished());
  const int samples = GetSamples();
  EXPECT_LT(samples, 32 * 32);
  NewModel({4, 4, 4});
  Step(10);
  EXPECT_EQ(GetSamples(), samples);

  UseQuickSettings(100, 2);
  OpenRenderMode();
  WaitForRender();
  EXPECT_TRUE(GetRenderMode().IsRenderFinished());
  EXPECT_EQ(GetSamples(), 4);
  EXPECT_TRUE(ShowsRenderImage());
}

/// The console on which the user leaves the app to share the picture.
class ConsoleShaderRenderModeTest : public ShaderRenderModeTest {
 protected:
  void SetUp() override {
    Options.StoreName = "WiiU";
    ShaderRenderModeTest::SetUp();
  }
};

TEST_F(ConsoleShaderRenderModeTest, RegainingControlStartsARunningRenderOver) {
  SetBlocks({0, 0, 0}, {7, 3, 7}, 2);
  UseQuickSettings(100, 8);
  const auto regainFocus = [this] {
    GetDevice().SetFocus(false);
    Step();
    GetDevice().SetFocus(true);
    Step();
  };
  // In the editor there is nothing to resume.
  regainFocus();
  EXPECT_FALSE(GetRenderMode().IsRendering());

  OpenRenderMode();
  Step(10);
  const int samples = GetSamples();
  ASSERT_GT(samples, 5);
  regainFocus();
  EXPECT_LT(GetSamples(), samples);
  EXPECT_TRUE(GetRenderMode().IsRendering());
  WaitForRender();
  EXPECT_EQ(GetSamples(), 64);
}

TEST_F(ConsoleShaderRenderModeTest, AWideSampleIsDrawnAQuarterAFrame) {
  BuildPillarScene(kHeight, 2);
  OpenRenderMode();
  const int start = GetSamples();
  Step(8);
  EXPECT_EQ(GetSamples(), start + 2);
  WaitForRender();
  SaveScreenshot("gpu-render-quarters");

  // Every quarter holds its own part of the picture: sky above, ground below, on both sides.
  const Screenshot screen = Capture();
  for (const int x : {kWidth / 4 + 40, 3 * kWidth / 4 - 40}) {
    EXPECT_TRUE(IsClose(screen.At(x, kHeight / 4), kSky, 1)) << x;
    EXPECT_TRUE(IsGrey(screen.At(x, 3 * kHeight / 4))) << x;
  }
}

}  // namespace
}  // namespace Testing
