/*
 * Checks that gestures and the mouse steer the camera and nothing else. One fixture uses touch on
 * a model of 16 cells a side, the other the mouse on one of 4. Zoom is read from the camera's
 * desired distance, panning from its target and turning from the drag area's angle. The block
 * count of zero after a turn proves that the same drag has not drawn on the model.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "editor/screen/Ravadove.h"
#include "engine/core/camera/BlockEntityCamera.h"
#include "host/Input.h"
#include "support/editor/EditorFixture.h"
#include "voxel/BlockModel.h"

namespace Testing {
namespace {

using Kelvane::Vector3;

class CameraTest : public EditorFixture {
 protected:
  void SetUp() override {
    Options.Touch = true;
    StartEditor();
    NewModel({16, 16, 16});
  }

  Kelvane::BlockEntityCamera& Camera() { return *GetEditor().GetCamera(); }
  Vector2 Middle() const {
    return {GetGame().GetScreenWidth() / 2.0f, GetGame().GetScreenHeight() / 2.0f};
  }
};

TEST_F(CameraTest, PinchingScalesTheDistance) {
  const float before = Camera().DesiredDistance;
  // Fingers twice as far apart halve the distance: 12 would become 6, give or take 0.24. The
  // second pinch keeps its span, so the distance has to hold.
  Pinch(Middle(), 100, 200);
  EXPECT_NEAR(Camera().DesiredDistance, before / 2, before * 0.02f);

  const float after = Camera().DesiredDistance;
  Pinch(Middle(), 100, 100);
  EXPECT_NEAR(Camera().DesiredDistance, after, after * 0.001f);
}

TEST_F(CameraTest, FingersOnOnePointLeaveTheDistanceFinite) {
  const float before = Camera().DesiredDistance;
  // A span of zero at the start or the end would make a plain ratio of spans 0/0, infinite or
  // zero. The distance must stay between 2 and 2.5 times the model's edge, here 40, and the last
  // check makes sure that the pinches were not all ignored.
  Pinch(Middle(), 0, 0);
  Pinch(Middle(), 0, 80);
  Pinch(Middle(), 80, 0);
  EXPECT_TRUE(std::isfinite(Camera().DesiredDistance));
  EXPECT_TRUE(std::isfinite(Camera().GetTargetPosition().X));
  EXPECT_GE(Camera().DesiredDistance, 2);
  EXPECT_LE(Camera().DesiredDistance, 2.5f * 16);
  EXPECT_NE(Camera().DesiredDistance, before);
}

TEST_F(CameraTest, TwoFingersTurnTheViewOrInMoveModePanIt) {
  const Vector3 target = Camera().GetTargetPosition();
  const float angle = GetEditor().GetCameraDragArea().GetLeftRightRotation();
  DragTwoFingers(Middle(), Middle() + Vector2(200, 0));
  Settle();
  EXPECT_GT(std::abs(GetEditor().GetCameraDragArea().GetLeftRightRotation() - angle), 0.2f);
  // Turning goes around the target, which must not move at all.
  EXPECT_EQ(Camera().GetTargetPosition(), target);
  // No flick, no drift.
  const float rested = GetEditor().GetCameraDragArea().GetLeftRightRotation();
  Wait(0.5f);
  EXPECT_EQ(GetEditor().GetCameraDragArea().GetLeftRightRotation(), rested);
  EXPECT_EQ(CountBlocks(), 0);

  TapButton("CameraMove");
  DragTwoFingers(Middle(), Middle() + Vector2(150, 0));
  Settle();
  const Vector3 moved = Camera().GetTargetPosition() - target;
  // The model follows the fingers, so the point looked at goes the other way.
  EXPECT_LT(Vector3::Dot(moved, GetEditor().GetViewRight()), -0.5f);

  // The target never leaves the model.
  for (int i = 0; i < 6; ++i) DragTwoFingers(Middle(), Middle() + Vector2(400, 300));
  const Vector3 far = Camera().GetTargetPosition();
  for (const float value : {far.X, far.Y, far.Z}) {
    EXPECT_GE(value, 0);
    EXPECT_LE(value, 16);
  }
}

TEST_F(CameraTest, CenterOnCursorLooksAtTheCursor) {
  GetWorkspace().SetCursor({3, 5, 12});
  TapButton("CenterOnCursor");
  // The view gets a second to arrive. It aims at the middle of the cell, so cell 3 is looked at as
  // 3.5.
  Wait(1);
  const Vector3 target = Camera().GetTargetPosition();
  EXPECT_NEAR(target.X, 3.5f, 0.05f);
  EXPECT_NEAR(target.Y, 5.5f, 0.05f);
  EXPECT_NEAR(target.Z, 12.5f, 0.05f);
}

class DesktopCameraTest : public EditorFixture {
 protected:
  void SetUp() override {
    StartEditor();
    NewModel({4, 4, 4});
  }
};

TEST_F(DesktopCameraTest, TheWheelZoomsWithinTheModelsReach) {
  Kelvane::BlockEntityCamera& camera = *GetEditor().GetCamera();
  // A start between the limits of 2 and 10 leaves room to zoom either way.
  camera.DesiredDistance = 6;
  GetDevice().MouseMove({640, 360});
  GetDevice().Scroll(1);
  Step();
  const float oneNotch = 6 - camera.DesiredDistance;
  EXPECT_GT(oneNotch, 0);

  // Far more notches than the range needs, so the distance ends on its limits: 2 at the near end
  // and 2.5 times the edge of 4, which is 10, at the far end.
  for (int i = 0; i < 30; ++i) GetDevice().Scroll(1);
  Settle();
  EXPECT_EQ(camera.DesiredDistance, 2);
  for (int i = 0; i < 60; ++i) GetDevice().Scroll(-1);
  Settle();
  EXPECT_EQ(camera.DesiredDistance, 10);
}

TEST_F(DesktopCameraTest, TheRightButtonOrbits) {
  const float angle = GetEditor().GetCameraDragArea().GetLeftRightRotation();
  GetDevice().MouseMove({640, 100});
  GetDevice().MouseDown(1);
  Step();
  // The pointer goes from 640 to 840 in ten moves with a frame after each, so the editor sees a
  // drag and not one jump.
  for (int i = 1; i <= 10; ++i) {
    GetDevice().MouseMove({640.0f + 20 * i, 100});
    Step();
  }
  GetDevice().MouseUp(1);
  Settle();
  EXPECT_GT(std::abs(GetEditor().GetCameraDragArea().GetLeftRightRotation() - angle), 0.2f);
  EXPECT_EQ(CountBlocks(), 0);
}

}  // namespace
}  // namespace Testing
