/*
 * Runs the controls of the render mode on a real editor: picture height, sharing, pinch, wheel,
 * taps, ground and the way back to the editor. Most tests choose quick settings, open the render
 * mode, wait for the picture if they need one, act, and then read the document, the camera or the
 * renderer. The document is the shared state, since the mode brings its settings into range on
 * opening and writes the camera's view back to it. Fixtures that depend on a store or on touch
 * input set their options before the base setup starts the editor.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "RenderModeFixture.h"
#include "editor/render/RenderDragArea.h"
#include "editor/screen/Ravadove.h"
#include "engine/core/camera/BlockEntityCamera.h"
#include "engine/input/KelGesture.h"
#include "host/Device.h"
#include "math/Ray.h"
#include "voxel/render/BlockRendererBase.h"

namespace Testing {
namespace {

using namespace Carvex;
using testing::HasSubstr;

using RenderControlsTest = RenderModeFixture;

// One typed text and the height it should lead to. The 0 can stand for no change because a valid
// height is at least 1.
struct HeightCase {
  const char* Typed;
  /// 0: as it was.
  int Expected;
};

class TypedHeightTest : public RenderModeFixture, public testing::WithParamInterface<HeightCase> {};

// Starts from the height 90. Text that is no whole number, such as 12.5 or a word, leaves it
// there, while whole numbers below one are raised to 1.
TEST_P(TypedHeightTest, TheHeightIsAWholeNumberFromOneUp) {
  UseQuickSettings(90);
  OpenRenderMode();
  TapButton("ToolModeRender");
  TapButton("Change Height");
  AnswerPrompt(GetParam().Typed);
  Settle();

  const int expected = GetParam().Expected == 0 ? 90 : GetParam().Expected;
  EXPECT_EQ(GetDocument().RenderHeight, expected);
  // The width is derived from the height, so the label has to follow both.
  EXPECT_TRUE(ShowsText("Resolution: " + std::to_string(GetDocument().GetRenderWidth()) + "x" +
                        std::to_string(expected)));
}

INSTANTIATE_TEST_SUITE_P(Heights, TypedHeightTest,
                         testing::Values(HeightCase{"480", 480}, HeightCase{"12.5", 0},
                                         HeightCase{"tall", 0}, HeightCase{"0", 1},
                                         HeightCase{"-20", 1}));

TEST_F(RenderControlsTest, AHugeHeightStopsAtWhatTheDeviceCanHold) {
  UseQuickSettings(90);
  OpenRenderMode();
  TapButton("ToolModeRender");
  TapButton("Change Height");
  AnswerPrompt("99999999");
  Settle();

  const BlockScene& document = GetDocument();
  // Two bounds apply at once. The width follows the height, so a wide picture may reach the
  // texture limit before the height reaches its own.
  EXPECT_LE(document.RenderHeight, BlockRendererBase::MaxRenderHeight);
  EXPECT_LE(document.GetRenderWidth(), Host::Device::Get().MaxTextureSize);
  // A refused entry would have left the height at 90.
  EXPECT_GT(document.RenderHeight, 1000) << "It is held at the bound, not refused";
}

TEST_F(RenderControlsTest, ASettingOutOfRangeInTheDocumentIsBroughtIntoRange) {
  SetBlocks({0, 0, 0}, {7, 0, 7}, 1);
  // As a damaged or foreign model file may hold them.
  UseQuickSettings(-7, 1000);
  GetDocument().RenderSettings.RenderCastAA = -3;
  OpenRenderMode();

  const BlockScene& document = GetDocument();
  // Opening the mode has already corrected the document itself, so the values are in range before
  // a frame is rendered.
  EXPECT_EQ(document.RenderHeight, 1);
  EXPECT_EQ(document.RenderSettings.RenderAA, BlockRendererBase::MaxQuality);
  EXPECT_GE(document.RenderSettings.RenderCastAA, 0);
  WaitForRender();
  EXPECT_TRUE(GetRenderMode().IsRenderFinished());
  // The render must also come to an end with the corrected settings; at the highest quality it
  // takes 32 * 32 = 1024 samples.
  EXPECT_EQ(GetRenderMode().GetRenderer().SamplesSoFar, 32 * 32);
}

TEST_F(RenderControlsTest, SharingWritesThePictureAtTheSizeItWasRendered) {
  SetBlocks({2, 0, 2}, {5, 5, 5}, 3);
  UseQuickSettings(90);
  OpenRenderMode();
  WaitForRender();
  // Read now, because the document's width changes with the height typed below.
  const int width = GetDocument().GetRenderWidth();

  // With the panel open the new height waits for the next render.
  TapButton("ToolModeRender");
  TapButton("Change Height");
  AnswerPrompt("180");
  Settle();
  ASSERT_EQ(GetDocument().RenderHeight, 180);
  const Screenshot shared = ShareAndRead();

  // The document already asks for 180 lines, but the picture at hand has 90, and the shared file
  // must match the picture.
  EXPECT_EQ(shared.GetWidth(), width);
  EXPECT_EQ(shared.GetHeight(), 90);
  EXPECT_THAT(GetDevice().GetLog().back(), HasSubstr("Rendered in #Ombrin"));
}

/// Either renderer: true for the GPU one.
class FailedShareTest : public RenderModeFixture, public testing::WithParamInterface<bool> {};

// The folder made at the screenshot's path has another one inside, so it is not empty either. The
// error must appear with both renderers, and after it the user is still in the render mode.
TEST_P(FailedShareTest, AFailedWriteShowsTheFileErrorAndSharesNothing) {
  if (GetParam()) RestartWithShaderRenderer();
  // Makes sure that the wanted renderer is in use, so that neither case tests the other one by
  // mistake.
  ASSERT_EQ(GetRenderMode().DoShaderRender, GetParam());
  UseQuickSettings(90);
  OpenRenderMode();
  WaitForRender();
  // A folder where the file should go cannot be replaced by it.
  std::filesystem::create_directories(GetScreenshotPath() + "/in-the-way");
  // Kept for comparison, so the check concerns this one attempt and not shares from before.
  const int sharedBefore = CountShares();

  TapButton("ShareRender");
  GetDevice().TakeErrors();

  EXPECT_TRUE(ShowsText("An error occured while trying to access the file system"));
  EXPECT_EQ(CountShares(), sharedBefore);
  TapButton("Continue");
  EXPECT_TRUE(InRenderMode());
}

INSTANTIATE_TEST_SUITE_P(Renderers, FailedShareTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Gpu" : "Cpu"; });

// Spacings are in screen units. The factor is the old spacing divided by the new one, or 1 if
// either of them is zero.
struct PinchCase {
  const char* Name;
  float SpacingBefore;
  float SpacingNow;
  /// Of the camera's distance.
  float Factor;
};

class PinchTest : public RenderModeFixture, public testing::WithParamInterface<PinchCase> {};

TEST_P(PinchTest, APinchScalesTheDistanceByTheFingersSpacing) {
  UseQuickSettings();
  OpenRenderMode();
  BlockEntityCamera& camera = *GetRenderMode().Camera;
  // A round distance to start from: with the fingers going from 200 to 100 apart it must become
  // 40, and from 100 to 200 it must become 10.
  camera.SetDistance(20);

  const PinchCase& pinch = GetParam();
  const Vector2 center(640, 360);
  KelGesture gesture;
  gesture.GestureType = EKelGestureType::Pinch;
  // The positions are where the fingers are now, and the deltas lead there from where they were.
  // For 200 to 100 the fingers stand at x = 590 and 690, `moved` is -50, and so they came from 540
  // and 740.
  gesture.Position = center - Vector2(pinch.SpacingNow / 2, 0);
  gesture.Position2 = center + Vector2(pinch.SpacingNow / 2, 0);
  const float moved = (pinch.SpacingNow - pinch.SpacingBefore) / 2;
  gesture.Delta = Vector2(-moved, 0);
  gesture.Delta2 = Vector2(moved, 0);
  GetRenderMode().GetRenderDragArea().HandleGesture(gesture);

  EXPECT_FLOAT_EQ(camera.GetDistance(), 20 * pinch.Factor);
  // The camera reacts to the gesture at once, but the document receives the distance with the next
  // step.
  Step();
  EXPECT_FLOAT_EQ(GetDocument().CameraDistance, 20 * pinch.Factor);
}

// The last three cases have a spacing of zero before, after or both. A plain quotient would give
// zero, infinity or no number, so the distance has to stay as it is.
INSTANTIATE_TEST_SUITE_P(Spacings, PinchTest,
                         testing::Values(PinchCase{"Closer", 200, 100, 2},
                                         PinchCase{"Apart", 100, 200, 0.5f},
                                         PinchCase{"OnOnePoint", 0, 0, 1},
                                         PinchCase{"IntoOnePoint", 100, 0, 1},
                                         PinchCase{"OutOfOnePoint", 0, 100, 1}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(RenderControlsTest, NoPinchBringsTheCameraCloserThanTwoCells) {
  UseQuickSettings();
  OpenRenderMode();
  GetRenderMode().Camera->SetDistance(3);
  // Spreading from 100 to 400 would scale the distance 3 down to 0.75, which is below the minimum,
  // so the camera stops there.
  Pinch({640, 360}, 100, 400);

  EXPECT_FLOAT_EQ(GetRenderMode().Camera->GetDistance(), RenderDragArea::MinDistance);
}

TEST_F(RenderControlsTest, ATapOnABlockFocusesThereAndATapOnTheSkyDoesNothing) {
  SetBlocks({0, 0, 0}, {7, 0, 7}, 1);
  // A single raised block at height 1, so that its cell differs from the floor and from the
  // cleared cursor in y.
  SetBlocks({6, 1, 1}, {6, 1, 1}, 2);
  UseQuickSettings();
  OpenRenderMode();
  WaitForRender();
  const Cell target{6, 1, 1};
  const Vector2 onBlock = ScreenPointOf(target);
  // With the cursor at the origin, a tap that moves it can be told from one that does not.
  GetDocument().CursorX = GetDocument().CursorY = GetDocument().CursorZ = 0;

  Tap({640, 20});
  EXPECT_EQ(GetDocument().CursorY, 0);
  // A tap on the sky must not cost the finished picture: no frames are suppressed and the render
  // is not started again.
  EXPECT_EQ(GetRenderMode().GetSuppressRenderFrames(), 0);
  EXPECT_TRUE(GetRenderMode().IsRenderFinished());

  Tap(onBlock);
  EXPECT_EQ(Cell(GetDocument().CursorX, GetDocument().CursorY, GetDocument().CursorZ), target);
  // The new focus makes the old picture stale, so the render starts over and its first frames are
  // held back.
  EXPECT_GT(GetRenderMode().GetSuppressRenderFrames(), 0);
  EXPECT_FALSE(GetRenderMode().IsRenderFinished());
}

// A point on the plane y = 0 and whether the ground of this type covers it.
struct GroundCase {
  EGroundType Type;
  float X;
  float Z;
  bool HasGround;
};

class GroundCheckTest : public RenderModeFixture, public testing::WithParamInterface<GroundCase> {};

TEST_P(GroundCheckTest, TheGroundLiesWhereItsTypeSays) {
  // An 8 x 4 x 6 model: the circle has radius 8 around (4, 0, 3).
  NewModel({8, 4, 6});
  GetDocument().GroundType = GetParam().Type;
  UseQuickSettings();
  OpenRenderMode();

  const Vector3 point(GetParam().X, 0, GetParam().Z);
  Vector3 hit;
  // The ray starts 10 above the point and goes straight down, so a hit has to lie at the point
  // itself.
  const bool met = GetRenderMode().GroundCheck(Ray(point + Vector3(0, 10, 0), -Vector3::Up), hit);
  EXPECT_EQ(met, GetParam().HasGround);
  // The hit point is compared only after a hit, since a miss promises nothing about it.
  if (met) {
    EXPECT_LT(Vector3::Distance(hit, point), 1e-4f);
  }
  EXPECT_FALSE(GetRenderMode().GroundCheck(Ray(point + Vector3(0, 10, 0), Vector3::Up), hit))
      << "A ray away from the ground never meets it";
}

// The base covers x from 0 up to but not including 8 and z from 0 up to 6, so 7.99 is on it and 8
// is not. The circle includes its edge: (12, 3) is exactly 8 from the centre, while (10, 9) is the
// root of 72, about 8.49, away. The full plane has no edge.
INSTANTIATE_TEST_SUITE_P(Types, GroundCheckTest,
                         testing::Values(GroundCase{EGroundType::None, 4, 3, false},
                                         GroundCase{EGroundType::Base, 0, 0, true},
                                         GroundCase{EGroundType::Base, 7.99f, 5.99f, true},
                                         GroundCase{EGroundType::Base, 8, 3, false},
                                         GroundCase{EGroundType::Base, 3, -0.01f, false},
                                         GroundCase{EGroundType::Circle, 12, 3, true},
                                         GroundCase{EGroundType::Circle, 4, -5, true},
                                         GroundCase{EGroundType::Circle, 10, 9, false},
                                         GroundCase{EGroundType::FullPlane, -500, 900, true}));

// Lets each test name its store first and then start the editor, which the usual setup would do
// too early.
class StoreExportTest : public RenderModeFixture {
 protected:
  // The store name has to be in the options before the base setup reads them. The test goes on
  // with a finished render.
  void StartOn(const char* store) {
    Options.StoreName = store;
    RenderModeFixture::SetUp();
    UseQuickSettings();
    OpenRenderMode();
    WaitForRender();
  }
  // Left empty so that the editor is not started before StartOn is called.
  void SetUp() override {}
};

TEST_F(StoreExportTest, OnVitaShareWritesAndSharesAtOnce) {
  StartOn("Vita");
  TapButton("ShareRender");

  // No menu opens in between: one tap both writes the file and shares it.
  EXPECT_EQ(GetPopupCount(), 0);
  EXPECT_TRUE(std::filesystem::exists(GetScreenshotPath()));
  EXPECT_EQ(CountShares(), 1);
}

TEST_F(StoreExportTest, OnIosTheMenuChoosesBetweenSharingAndExporting) {
  StartOn("IOS");
  TapButton("ShareRender");
  TapButton("Export Screenshot");

  EXPECT_TRUE(std::filesystem::exists(GetScreenshotPath()));
  // Exporting writes the picture without handing it to the share function. The second pass through
  // the same menu then shares it once.
  EXPECT_EQ(CountShares(), 0);
  EXPECT_TRUE(ShowsText("Screenshot has been exported"));
  TapButton("Continue");

  TapButton("ShareRender");
  TapButton("Share Screenshot");
  EXPECT_EQ(CountShares(), 1);
}

TEST_F(RenderControlsTest, TheEditorGoesOnFromTheViewThatWasRendered) {
  UseQuickSettings();
  OpenRenderMode();
  Drag({400, 300}, {520, 360});
  GetDevice().Scroll(1);
  // The wheel takes effect in a step, so the view is read after it.
  Step();
  const BlockScene& document = GetDocument();
  // Copies of the values, not references, because the document goes on changing once the editor is
  // back.
  const float yaw = document.CameraLeftRightRotation;
  const float pitch = document.CameraUpDownRotation;
  const float distance = document.CameraDistance;

  TapButton("MenuBack");
  EXPECT_FLOAT_EQ(GetEditor().GetCameraDragArea().GetLeftRightRotation(), yaw);
  EXPECT_FLOAT_EQ(GetEditor().GetCameraDragArea().GetUpDownRotation(), pitch);
  EXPECT_FLOAT_EQ(GetEditor().GetCamera()->DesiredDistance, distance);
  // One more step shows that the editor does not write an older view of its own over the document.
  Step();
  EXPECT_FLOAT_EQ(document.CameraLeftRightRotation, yaw) << "The editor keeps the view";
}

TEST_F(RenderControlsTest, ANotchOfTheWheelMovesTheCameraByItsStep) {
  UseQuickSettings();
  OpenRenderMode();
  BlockEntityCamera& camera = *GetRenderMode().Camera;
  camera.SetDistance(20);

  GetDevice().Scroll(1);
  Step();
  // 120 units to the notch, 0.02 cells to the unit.
  EXPECT_NEAR(camera.GetDistance(), 20 - 2.4f, 1e-4f);
}

class TouchRenderTest : public RenderModeFixture {
 protected:
  void SetUp() override {
    // The option has to be set before the base setup starts the editor with it.
    Options.Touch = true;
    RenderModeFixture::SetUp();
  }
};

TEST_F(TouchRenderTest, OneFingerTurnsTheViewEvenInMoveMode) {
  // Done in the editor, before the render mode opens, to show that the camera mode chosen there
  // does not carry over to a one-finger drag.
  TapButton("CameraMove");
  ASSERT_EQ(GetEditor().GetCameraMode(), ECameraMode::Move);
  UseQuickSettings();
  OpenRenderMode();
  const float yaw = GetDocument().CameraLeftRightRotation;
  const Vector3 target = GetDocument().CameraTargetPosition;

  // A purely sideways drag: it must change the left-right rotation and leave the target where it
  // was.
  Drag({400, 300}, {520, 300});
  EXPECT_NE(GetDocument().CameraLeftRightRotation, yaw);
  EXPECT_EQ(GetDocument().CameraTargetPosition, target);
}

// Builds on the plain editor fixture, because on this store there is no render mode to prepare.
class NoRenderModeTest : public EditorFixture {
 protected:
  void SetUp() override {
    Options.StoreName = "N3DS";
    StartEditor();
  }
};

TEST_F(NoRenderModeTest, TheEditorShowsTheBackgroundColoursItself) {
  // Confirms the premise that no renderer interface exists, so the colours have to be shown by the
  // editor itself.
  EXPECT_EQ(BlockRendererInterface::Instance, nullptr);
  BlockScene& document = GetWorkspace().GetBlockScene();
  // Starts from the circle, so that both taps below have to change the type.
  document.GroundType = EGroundType::Circle;
  GetEditor().EditBackgroundColors();
  Settle();
  ASSERT_TRUE(ShowsText("Draw Ground"));
  SaveScreenshot("background-without-render-mode");

  // The choice reaches the document at once: this tap turns the circle into the full plane, and
  // the next one turns the ground off.
  TapButton("No");
  EXPECT_EQ(document.GroundType, EGroundType::FullPlane);
  TapButton("Yes");
  EXPECT_EQ(document.GroundType, EGroundType::None);
}

}  // namespace
}  // namespace Testing
