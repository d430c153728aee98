/*
 * Drives the cameras with simple vectors and compares positions, axes and projections with values
 * worked out by hand. The fixture sets the static screen size in Frame and resets it and the Host
 * state after each test, so that neither carries over. A test typically sets fields or calls
 * setters, runs Update and then reads the camera, because easing, shaking and following take
 * effect there.
 */
#include <gmock/gmock.h>

#include <numbers>

#include "engine/core/camera/ArcBall.h"
#include "engine/core/camera/BlockEntityCamera.h"
#include "engine/core/camera/Camera2D.h"
#include "engine/core/camera/FPSCamera.h"
#include "engine/core/camera/LerpCamera3D.h"
#include "engine/core/camera/SimpleCamera3D.h"
#include "engine/core/scene/PhysicsEntity.h"
#include "engine/util/Frame.h"
#include "host/Graphics.h"
#include "host/Runtime.h"

namespace Kelvane {
namespace {

MATCHER_P3(IsNear, x, y, z, "") {
  *result_listener << arg.ToString();
  return Vector3::Distance(arg, Vector3(x, y, z)) < 1e-4f;
}

class CamerasTest : public testing::Test {
 protected:
  CamerasTest() {
    Frame::ScreenWidth = 320;
    Frame::ScreenHeight = 240;
  }
  ~CamerasTest() override {
    Frame::Reset();
    Host::Reset();
  }
};

TEST_F(CamerasTest, ASpanAtItsDistanceFillsTheHeightOfTheView) {
  SimpleCamera3D camera;
  camera.Position = {1, 2, 3};
  camera.Forward = {0, 0, 1};
  camera.Up = {0, 1, 0};
  const auto project = [&](Vector3 offset) {
    return Vector3::Transform(
        camera.Position + offset,
        Matrix::Multiply(camera.GetViewMatrix(), camera.GetProjectionMatrix()));
  };

  // At 4 to 3 a span of 6 in height is 8 wide, so its corner lies at (4, 3). Transform leaves out
  // the perspective division, hence the division by the distance, which equals the depth.
  const float distance = camera.GetDistanceForWidth(6);
  const Vector3 corner = project({4, 3, distance}) / distance;
  EXPECT_NEAR(corner.X, 1, 1e-5);
  EXPECT_NEAR(corner.Y, 1, 1e-5);

  camera.IsOrthographic = true;
  camera.OrthographicScale = 2;
  // Half the screen, 160 by 120, shrinks to 80 by 60 at scale 2.
  EXPECT_THAT(project({80, -60, camera.NearPlane}), IsNear(1, -1, 0));
}

TEST_F(CamerasTest, TheOrbitEasesPerCallAndItsSettersJump) {
  BlockEntityCamera camera;
  camera.Update(100);
  EXPECT_THAT(camera.GetPosition(), IsNear(-3.2f, 0, 3.2f));

  camera.SetTargetPosition({1, 2, 3});
  camera.SetForward({1, 0, 0});
  camera.SetDistance(10);
  camera.Update(0);
  EXPECT_EQ(camera.GetPosition(), Vector3(-9, 2, 3));

  camera.DesiredDistance = 20;
  camera.DesiredForward = {0, 1, 0};
  // One call covers a fifth of the way: the distance goes from 10 to 12 and the direction to (0.8,
  // 0.2, 0), which is used without normalizing.
  camera.Update(0);
  EXPECT_THAT(camera.GetPosition(), IsNear(1 - 0.8f * 12, 2 - 0.2f * 12, 3));
}

TEST_F(CamerasTest, TheOrbitFollowsABodyWhileItLives) {
  auto body = std::make_shared<PhysicsEntity>();
  body->Position = {1, 2, 3};
  BlockEntityCamera camera;
  camera.TargetEntity = body;
  camera.TargetOffset = {0, 10, 0};
  camera.Update(0);
  EXPECT_EQ(camera.GetTargetPosition(), Vector3(1, 12, 3));

  // The camera must not own the body, or the target would stay at (1, 12, 3).
  body.reset();
  camera.SetTargetPosition({5, 5, 5});
  camera.Update(0);
  EXPECT_EQ(camera.GetTargetPosition(), Vector3(5, 5, 5));
}

TEST_F(CamerasTest, AShakeTurnsTheViewAboutAFixedEyeAndDiesAway) {
  BlockEntityCamera camera;
  camera.SetForward({1, 0, 0});
  camera.SetDistance(10);
  camera.Shake(2, 1);
  // The weaker, shorter shake must not replace the first, which would then end after half a
  // second.
  camera.Shake(1, 0.5f);
  for (const float limit : {2.0f, 1.5f, 1.0f, 0.5f}) {
    camera.Update(0.25f);
    const Vector3 target = camera.GetTargetPosition();
    EXPECT_GT(target.Length(), 0);
    EXPECT_LE(target.Length(), limit);
    EXPECT_EQ(camera.GetPosition(), Vector3(-10, 0, 0));
    EXPECT_THAT(Vector3::Normalize(Vector3::Transform(target, camera.GetViewMatrix())),
                IsNear(0, 0, 1));
  }
  camera.Update(0.25f);
  EXPECT_EQ(camera.GetTargetPosition(), Vector3::Zero);
}

TEST_F(CamerasTest, TheEasingCameraJumpsFirstAndThenTakesOneStepPerWish) {
  LerpCamera3D camera;
  camera.DesiredForward = {0, 0, 1};
  camera.DesiredUp = {0, 1, 0};
  camera.Update(0);
  EXPECT_EQ(camera.Right, Vector3(1, 0, 0));

  camera.DesiredPosition = {10, 0, 0};
  camera.Update(0);
  // Without a new wish the second call changes nothing; another half step would lead to 7.5.
  camera.Update(0);
  EXPECT_EQ(camera.GetPosition(), Vector3(5, 0, 0));
}

TEST_F(CamerasTest, TheFirstPersonCameraTurnsAboutItsOwnAxes) {
  constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;
  FPSCamera camera;
  camera.ChangeYaw(kQuarterTurn);
  EXPECT_THAT(camera.GetForward(), IsNear(1, 0, 0));
  camera.ChangeRoll(kQuarterTurn);
  EXPECT_THAT(camera.GetForward(), IsNear(1, 0, 0));
  EXPECT_THAT(camera.GetRight(), IsNear(0, 1, 0));
  // The roll has left right at (0, 1, 0) and up at (0, 0, 1), so a pitch about the rolled right
  // axis carries up to (1, 0, 0).
  camera.ChangePitch(kQuarterTurn);
  EXPECT_THAT(camera.GetUp(), IsNear(1, 0, 0));
}

TEST_F(CamerasTest, TheArcBallMeasuresADragFromItsStart) {
  ArcBall ball(200, 200);
  ball.StartDrag({100, 100});
  ball.Update({120, 170});
  // Half the width, 100 pixels, counts as one radian from the start; the detour through (120, 170)
  // leaves no trace.
  ball.Update({200, 100});
  EXPECT_THAT(ball.GetForward(), IsNear(std::sin(1.0f), 0, std::cos(1.0f)));
  ball.Update(-1, 0);
  EXPECT_THAT(ball.GetForward(), IsNear(0, 0, 1));

  // An arc of 30 degrees to the right turns the same way as above, by 60.
  ball.UpdateOld({150, 100});
  EXPECT_THAT(ball.GetForward(), IsNear(std::sqrt(0.75f), 0, 0.5f));
  EXPECT_THAT(ball.MapToSphere({100, -900}), IsNear(0, 1, 0));
}

TEST_F(CamerasTest, The2DCameraPlacesTheHostsCamera) {
  Camera2D camera;
  camera.Zoom = 2;
  camera.Velocity = {200, 100};
  camera.Update(0.5f);
  const Host::Camera& host = Host::Graphics::Get().GetMainCamera();
  EXPECT_EQ(host.OrthographicSize, 60);
  // The host's y runs the other way: 240 - 50 = 190.
  EXPECT_EQ(host.Position, Vector3(100, 190, -1));
  EXPECT_EQ(camera.GetViewportRectangle(), Rectangle(100, 50, 320, 240));

  camera.FocusOnCenter = false;
  camera.UpdateTransform();
  // The position now means the corner of the view, so half of the visible 160 by 120 is applied:
  // 100 + 80 and 190 - 60.
  EXPECT_EQ(host.Position, Vector3(180, 130, -1));

  camera.Transform = Matrix::CreateTranslation({5, 6, 0});
  EXPECT_EQ(camera.GetScreenFromWorld({1, 1}), Vector2(6, 7));
  EXPECT_EQ(camera.GetWorldFromScreen({6, 7}), Vector2(1, 1));
}

}  // namespace
}  // namespace Kelvane
