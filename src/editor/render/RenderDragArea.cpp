/*
 * Turns touches, gestures, sticks and the mouse wheel into motion of render mode's camera. The
 * angles live in the rotator, while distance and target are written straight to the screen's
 * shared camera; pans read the rotator's right and up vectors, so they follow the current view. A
 * press captures the touch and starts a drag, the gestures that follow feed it, and a release ends
 * it. UpdateCamera is the separate path for held controls and the wheel, and it is where the
 * distance is held to MinDistance.
 */
#include "editor/render/RenderDragArea.h"

#include <algorithm>

#include "editor/render/BlockRendererInterface.h"
#include "editor/screen/EditorSettings.h"
#include "editor/screen/Ravadove.h"
#include "engine/core/KelGame.h"
#include "engine/core/camera/BlockEntityCamera.h"
#include "engine/input/KelInputManager.h"
#include "engine/input/KelTouch.h"
#include "voxel/BlockModelRayCaster.h"

namespace Carvex {
namespace {

/// Pans are faster from further away: speeds per cell of camera distance.
constexpr float kDragPanSpeed = 0.05f;
constexpr float kStickPanSpeed = 0.2f;
/// The stick's turn, in pixels of drag a second.
constexpr float kStickTurnSpeed = 100;
// Negative, so that a positive ZoomInOut axis shortens the distance: a value of 1 held for half a
// second takes off 25 cells.
constexpr float kZoomSpeed = -50;
/// Cells for each unit of the wheel, which has 120 to the notch.
constexpr float kWheelStep = 0.02f;

// Without an editor instance the mode falls back to Rotate, so that drags turn the view.
ECameraMode GetCameraMode() {
  return Ravadove::Instance ? Ravadove::Instance->GetCameraMode() : ECameraMode::Rotate;
}

}  // namespace

RenderDragArea::RenderDragArea(BlockRendererInterface& screen) : screen(screen) {}

void RenderDragArea::SetRotation(float leftRightRotation, float upDownRotation) {
  rotator.SetRotation(leftRightRotation, upDownRotation);
}

bool RenderDragArea::HandleTouch(const KelTouch& touch) {
  if (touch.TouchState == EKelTouchState::Pressed) {
    CaptureTouch(touch.TouchID);
    StartDrag(touch.Position);
  } else if (touch.TouchState == EKelTouchState::Released) {
    ReleaseTouch(touch.TouchID);
    inDrag = false;
  }
  return true;
}

void RenderDragArea::StartDrag(Vector2 position) {
  inDrag = true;
  rotator.StartDrag(position);
}

void RenderDragArea::StartDrag(const KelGesture& gesture) {
  inDrag = true;
  dragGesture = gesture.GestureType;
  if (dragGesture == EKelGestureType::Drag || dragGesture == EKelGestureType::TwoFingerDrag) {
    rotator.StartDrag(gesture.Position);
  }
}

bool RenderDragArea::HandleGesture(const KelGesture& gesture) {
  switch (gesture.GestureType) {
    case EKelGestureType::Tap: Focus(gesture.Position); break;
    case EKelGestureType::Drag:
      if (EditorSettings::IsStore(EAppStore::WiiU)) break;
      // A gesture can arrive after a release has cleared inDrag, as when one of two fingers lifts.
      // Starting afresh here gives the rotator the present position to turn from.
      if (!inDrag) StartDrag(gesture);
      // On touch-only devices one finger turns the view in either mode, as two fingers pan.
      // Elsewhere the Move mode makes the same drag pan.
      if (KelGame::IsTouchOnly || GetCameraMode() == ECameraMode::Rotate) {
        rotator.Update(gesture.Position);
      } else {
        Pan(gesture.Delta);
      }
      break;
    case EKelGestureType::Pinch:
      if (!inDrag) StartDrag(gesture);
      Pinch(gesture);
      break;
    case EKelGestureType::TwoFingerDrag:
      if (!inDrag) StartDrag(gesture);
      Pan(gesture.Delta);
      break;
    default: break;
  }
  return true;
}

void RenderDragArea::Focus(Vector2 screenPosition) {
  BlockScene& document = screen.GetDocument();
  BlockModelRayCaster caster(*document.Model, /*useMaterials=*/false);
  // A tap that hits no block leaves the cursor, and so the focus, where it was.
  if (!caster.CastRay(screenPosition)) return;
  const Cell hit = caster.GetPosition();
  document.CursorX = hit.X;
  document.CursorY = hit.Y;
  document.CursorZ = hit.Z;
  screen.RestartRender();
}

void RenderDragArea::Pinch(const KelGesture& gesture) {
  const float spacing = Vector2::Distance(gesture.Position, gesture.Position2);
  const float lastSpacing =
      Vector2::Distance(gesture.Position - gesture.Delta, gesture.Position2 - gesture.Delta2);
  // Fingers on one point have no spacing to compare.
  if (spacing <= 0 || lastSpacing <= 0) return;
  BlockEntityCamera& camera = *screen.Camera;
  // Spreading the fingers brings the camera nearer: from 100 to 200 pixels apart the ratio is 0.5,
  // which halves the distance.
  camera.SetDistance(camera.GetDistance() * (lastSpacing / spacing));
}

void RenderDragArea::Pan(Vector2 delta) {
  BlockEntityCamera& camera = *screen.Camera;
  const float speed = KelGame::Instance->GetSecondsElapsed() * camera.DesiredDistance *
                      kDragPanSpeed * KelGame::ScreenScale;
  camera.SetTargetPosition(camera.GetTargetPosition() +
                           (GetRight() * -delta.X + GetUp() * delta.Y) * speed);
}

void RenderDragArea::UpdateCamera(float secondsElapsed) {
  KelInputManager& input = *KelGame::InputManager;
  const Vector2 move(input.GetAxis("ModelMoveLeftRight"), input.GetAxis("ModelMoveUpDown"));
  const Vector2 rotate(input.GetAxis("ModelRotateLeftRight"), -input.GetAxis("ModelRotateUpDown"));
  Vector2 turn = move;
  Vector2 pan = rotate;
  // In Rotate mode the move axes turn the view and the rotate axes pan it. In Move mode the rotate
  // axes turn it and nothing here pans.
  if (GetCameraMode() == ECameraMode::Move) {
    turn = rotate;
    pan = Vector2::Zero;
  }
  rotator.Update(turn.X * secondsElapsed * kStickTurnSpeed,
                 turn.Y * secondsElapsed * kStickTurnSpeed);

  BlockEntityCamera& camera = *screen.Camera;
  const float panSpeed = KelGame::Instance->GetSecondsElapsed() * camera.GetDistance() *
                         kStickPanSpeed * KelGame::ScreenScale;
  camera.SetTargetPosition(camera.GetTargetPosition() +
                           (GetRight() * pan.X + GetUp() * pan.Y) * panSpeed);

  camera.SetDistance(camera.GetDistance() +
                     input.GetAxis("ZoomInOut") * secondsElapsed * kZoomSpeed);
  // One notch of 120 changes the distance by 2.4 cells, and a positive delta brings the camera
  // nearer.
  camera.DesiredDistance -= static_cast<float>(input.GetMouseWheelDelta()) * kWheelStep;
  // Render mode's camera never eases.
  camera.SetDistance(std::max(camera.DesiredDistance, MinDistance));
}

}  // namespace Carvex
