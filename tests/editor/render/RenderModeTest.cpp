/*
 * Takes render mode through whole renders, exits, camera moves and panel changes, and checks the
 * state, the screen and the shared file. The tests put blocks, quality and camera into the
 * document, open render mode, and then either wait for the end or step in while samples are still
 * coming. RenderedFileTest runs the same picture checks with the CPU and the GPU renderer.
 * RenderPanelTest runs one pause-and-resume scenario for each panel, with the change and its check
 * supplied as functions.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

#include "RenderModeFixture.h"
#include "editor/render/RenderDragArea.h"
#include "editor/screen/Ravadove.h"
#include "engine/core/KelGame.h"
#include "engine/draw/KelImage.h"
#include "engine/ui/buttons/ImageTouchButton.h"
#include "engine/ui/values/LeftRightValueEditor.h"
#include "engine/ui/widgets/ImageElement.h"
#include "voxel/render/BlockRenderer.h"

namespace Testing {
namespace {

using namespace Carvex;
using Kelvane::Host::Color32;
using testing::HasSubstr;

using RenderModeTest = RenderModeFixture;

TEST_F(RenderModeTest, SharesAnUprightPictureThatMatchesTheScreen) {
  // A red pillar on the left half of the front, seen level: sky above, ground below.
  SetBlocks({0, 0, 0}, {1, 7, 0}, 4);
  // The render has to be as high as the screen, or the pixel by pixel comparison below would
  // compare different points. One sample per pixel keeps it short.
  UseQuickSettings(GetGame().GetScreenHeight(), 1);
  LookLevel();
  OpenRenderMode();
  WaitForRender();
  SaveScreenshot("render-finished");
  // Captured before the share, so that nothing the share does can alter the screen being compared.
  const Screenshot screen = Capture();
  const Screenshot shared = ShareAndRead();

  ASSERT_EQ(shared.GetWidth(), GetGame().GetScreenWidth());
  ASSERT_EQ(shared.GetHeight(), GetGame().GetScreenHeight());
  EXPECT_EQ(shared.At(shared.GetWidth() / 2, 0), Sky.ToNativeColor());
  // Together with the sky in row 0 this catches a picture that was written upside down.
  EXPECT_NE(shared.At(shared.GetWidth() / 2, shared.GetHeight() - 1), Sky.ToNativeColor());

  // Away from the panels the screen shows the file's pixels, one to one.
  int checked = 0;
  int pillar = 0;
  // 49 rows by 68 columns make 3332 points, so more than 3332 / 50 = 66 of them have to be red.
  for (int y = 150; y < 640; y += 10) {
    for (int x = 300; x < 980; x += 10) {
      const Color32 pixel = shared.At(x, y);
      EXPECT_TRUE(IsClose(screen.At(x, y), pixel, 2)) << x << "," << y;
      // The ground is grey and the sky blue.
      pillar += pixel.R > pixel.B + 40;
      ++checked;
    }
  }
  EXPECT_GT(pillar, checked / 50) << "The pillar should be in the picture";
}

/// The pictures that either renderer must get right: true for the GPU one.
class RenderedFileTest : public RenderModeFixture, public testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    RenderModeFixture::SetUp();
    // The base has already started the editor with the default renderer; the GPU case starts it a
    // second time, because a running game keeps the renderer it began with.
    if (GetParam()) RestartWithShaderRenderer();
  }
};

TEST_P(RenderedFileTest, AnEmptyModelRendersItsGroundAndSky) {
  // The model stays without blocks here, so every pixel is ground or sky.
  UseQuickSettings(90, 1);
  LookLevel();
  OpenRenderMode();
  WaitForRender();
  const Screenshot shared = ShareAndRead();

  const int middle = shared.GetWidth() / 2;
  EXPECT_EQ(shared.At(middle, 0), Sky.ToNativeColor());
  const Color32 ground = shared.At(middle, shared.GetHeight() - 1);
  EXPECT_EQ(ground.A, 255);
  // Lit grey: not the sky, and no hue of its own.
  EXPECT_GT(ground.R, 100);
  EXPECT_EQ(ground.R, ground.G);
  EXPECT_EQ(ground.G, ground.B);
}

TEST_P(RenderedFileTest, ATransparentSkyStaysTransparentInTheFile) {
  GetDocument().BackgroundColor = KelColor::Transparent;
  GetDocument().GroundType = EGroundType::None;
  // The blocks cover x 3 to 5 and y 0 to 4, just below the point (4, 4, 0) that LookLevel aims at.
  SetBlocks({3, 0, 0}, {4, 3, 0}, 1);
  UseQuickSettings(90, 1);
  LookLevel();
  OpenRenderMode();
  WaitForRender();
  const Screenshot shared = ShareAndRead();

  EXPECT_EQ(shared.At(0, 0).A, 0);
  // Row 90 / 2 + 5 = 50 lies a little below the horizon and so on the blocks, while the corner
  // sees only the transparent sky.
  EXPECT_EQ(shared.At(shared.GetWidth() / 2, shared.GetHeight() / 2 + 5).A, 255);
}

INSTANTIATE_TEST_SUITE_P(Renderers, RenderedFileTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Gpu" : "Cpu"; });

TEST_F(RenderModeTest, LeavingMidRenderEndsTheRenderBeforeTheEditorGoesOn) {
  SetBlocks({0, 0, 0}, {7, 3, 7}, 2);
  // 32 * 32 = 1024 samples at 720 rows keep the render busy long enough to be left in the middle.
  UseQuickSettings(720, 32);
  OpenRenderMode();
  ASSERT_TRUE(GetRenderMode().IsRendering());
  const int samplesAtExit = GetRenderMode().GetRenderer().SamplesSoFar;

  TapButton("MenuBack");
  EXPECT_FALSE(InRenderMode());
  EXPECT_EQ(GetGame().GetCurrentGameState().get(), &GetEditor());
  BlockRenderer& renderer = *GetRenderMode().GetCpuRenderer();
  // The render has to be over by the time the tap returns, since the editor is free to replace the
  // blocks from then on.
  EXPECT_TRUE(renderer.IsFinished());
  EXPECT_LT(samplesAtExit, 32 * 32);
  // An unfinished picture is dropped, not kept for the next visit.
  EXPECT_EQ(GetRenderMode().GetRenderImage(), nullptr);

  // The editor may now change and drop the document freely.
  const int samples = renderer.SamplesSoFar;
  NewModel({4, 4, 4});
  Step(10);
  // A render still at work would have raised the count during the ten frames.
  EXPECT_EQ(renderer.SamplesSoFar, samples);
}

TEST_F(RenderModeTest, QuittingMidRenderEndsTheRenderWithTheGame) {
  SetBlocks({0, 0, 0}, {7, 3, 7}, 2);
  UseQuickSettings(720, 32);
  OpenRenderMode();
  ASSERT_TRUE(GetRenderMode().IsRendering());

  GetDevice().Quit();
  Step(10);
  EXPECT_TRUE(GetDevice().HasQuit());
  StopGame();
  // Stopping the game also clears the global instance, so the next test cannot meet the old one.
  EXPECT_EQ(BlockRendererInterface::Instance, nullptr);
}

TEST_F(RenderModeTest, ACameraMoveShowsTheModelAndRestartsAfterQuietFrames) {
  SetBlocks({2, 0, 2}, {5, 5, 5}, 3);
  UseQuickSettings();
  OpenRenderMode();
  WaitForRender();
  ASSERT_TRUE(GetRenderMode().IsRenderFinished());
  EXPECT_TRUE(ShowsRenderImage());
  const float yaw = GetDocument().CameraLeftRightRotation;

  TouchDown({400, 400});
  // The finger goes from 420 to 500 in steps of 20, and the later TouchUp at 500 adds no movement
  // of its own.
  for (int step = 1; step <= 5; ++step) TouchMove({400.0f + 20 * step, 400});
  // The old picture still exists at this point; it is only taken off the screen.
  EXPECT_FALSE(GetRenderMode().GetRenderImage() == nullptr);
  EXPECT_FALSE(GetRenderMode().IsRendering());

  // Counted from the last frame that turned the camera; the finger rests meanwhile.
  int quietFrames = 0;
  // The limit of 100 frames ends the loop if the render never restarts; the count below then fails
  // the test.
  for (int frame = 0; frame < 100 && !GetRenderMode().IsRendering(); ++frame) {
    const float before = GetDocument().CameraLeftRightRotation;
    Step();
    // The camera may go on turning after the last touch event, so each frame that changes the
    // angle sets the count back to 0. The frame that starts the render is counted too.
    quietFrames = GetDocument().CameraLeftRightRotation != before ? 0 : quietFrames + 1;
    if (!GetRenderMode().IsRendering()) {
      EXPECT_FALSE(ShowsRenderImage()) << "The live model shows while the restart waits";
    }
  }
  EXPECT_NE(GetDocument().CameraLeftRightRotation, yaw);
  EXPECT_EQ(quietFrames, BlockRendererInterface::RestartDelayFrames);
  TouchUp({500, 400});
  WaitForRender();
  EXPECT_TRUE(GetRenderMode().IsRenderFinished());
}

// One panel and what to do in it. Toggle both opens and closes the panel and also becomes the
// test's name, so it may hold only letters and digits and must differ between cases.
struct PanelCase {
  const char* Toggle;
  const char* Caption;
  /// The start of its help page.
  const char* Help;
  /// Makes one change through the panel.
  std::function<void(RenderModeFixture&)> Change;
  std::function<bool(const BlockScene&)> IsChanged;
};

class RenderPanelTest : public RenderModeFixture, public testing::WithParamInterface<PanelCase> {};

/// The right arrow of the value editor with this label.
void StepUp(RenderModeFixture& test, const char* label) {
  for (const auto& editor : test.FindAll<LeftRightValueEditor>()) {
    // The label must match a whole text inside the editor, not just a part of one.
    if (std::ranges::count(test.GetTexts(editor), label) == 0) continue;
    const auto arrows = test.FindAll<ImageTouchButton>(editor);
    test.Tap(*arrows.back());
    return;
  }
  // A missing label fails here, rather than later as a change that had no effect.
  throw std::runtime_error(std::string("No editor ") + label);
}

TEST_P(RenderPanelTest, AnOpenPanelPausesAndItsChangeRendersWhenItCloses) {
  SetBlocks({2, 0, 2}, {5, 5, 5}, 3);
  UseQuickSettings(90, 4);
  OpenRenderMode();
  TapButton(GetParam().Toggle);
  SaveScreenshot(std::string("panel-") + GetParam().Toggle);

  EXPECT_TRUE(ShowsText(GetParam().Caption));
  EXPECT_FALSE(GetRenderMode().IsRendering());
  EXPECT_TRUE(HasButton("Restart Render"));
  EXPECT_FALSE(ShowsText("Sample "));
  TapButton("Help");
  EXPECT_TRUE(ShowsText(GetParam().Help));
  TapButton("Continue");
  EXPECT_FALSE(ShowsText(GetParam().Help));

  GetParam().Change(*this);
  // One frame more than the restart delay, so a render that ignored the open panel would have
  // begun by now.
  Step(BlockRendererInterface::RestartDelayFrames + 1);
  EXPECT_TRUE(GetParam().IsChanged(GetDocument()));
  EXPECT_FALSE(GetRenderMode().IsRendering()) << "Nothing renders while the panel is open";

  TapButton(GetParam().Toggle);
  EXPECT_FALSE(ShowsText(GetParam().Caption));
  // Closing the panel starts the render without a press on the restart button.
  EXPECT_TRUE(GetRenderMode().IsRendering());
  EXPECT_FALSE(HasButton("Restart Render"));
  WaitForRender();
  EXPECT_TRUE(GetRenderMode().IsRenderFinished());
}

INSTANTIATE_TEST_SUITE_P(
    Panels, RenderPanelTest,
    testing::Values(PanelCase{"ToolModeRender", "Ambient Distance", "How many samples are used",
                              [](RenderModeFixture& test) { StepUp(test, "Ambient Distance"); },
                              [](const BlockScene& document) {
                                return document.RenderSettings.RenderMaxAODist == 5;
                              }},
                    PanelCase{"ToolModeLighting", "Direct", "The first two options control",
                              [](RenderModeFixture& test) { StepUp(test, "Direct"); },
                              [](const BlockScene& document) {
                                // The value is a float reached by a step, so it is compared with a
                                // small margin.
                                return std::abs(document.Sun.DirectStrength - 0.41f) < 1e-5f;
                              }},
                    PanelCase{"ToolModeBackground", "Ground Type", "The color of the sky.",
                              [](RenderModeFixture& test) { test.TapButton("Full Plane"); },
                              [](const BlockScene& document) {
                                return document.GroundType == EGroundType::None;
                              }}),
    [](const auto& info) { return std::string(info.param.Toggle); });

}  // namespace
}  // namespace Testing
