/*
 * Turns touches, gestures, mouse and sticks into camera movement, and passes on to the current
 * tool what the camera does not claim. Touches decide who is in charge: camera input cancels the
 * tool's drag, and a pressed pick button samples colours instead. Orbiting goes through `rotator`,
 * while panning moves the camera's target. `Update` adds the sticks and the remaining spin frame
 * by frame, then brings the target back inside the model.
 */
#include "editor/tools/CameraDragArea.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "editor/context/Prompts.h"
#include "editor/edit/Picking.h"
#include "editor/tools/EditTool.h"
#include "engine/core/KelGame.h"
#include "engine/core/camera/BlockEntityCamera.h"
#include "engine/input/KelInputManager.h"
#include "engine/ui/buttons/ToolTouchButton.h"
#include "engine/ui/pickers/PaletteInterface.h"
#include "engine/util/Frame.h"

namespace Carvex {
namespace {

// Pans are faster from further away: these are speeds per cell of camera distance.
constexpr float kDragPanSpeed = 0.05f;
constexpr float kStickPanSpeed = 0.4f;
// Applies below a distance of 37.5 cells: at 20 cells the product would be 8, so 15 is used.
constexpr float kMinStickPanSpeed = 15;

/// The share of the spin that outlasts a frame.
constexpr float kSpinDecay = 0.8f;
constexpr float kMinSpin = 0.1f;
/// The pixels of drag per second that one unit of spin is worth.
constexpr float kSpinSpeed = 100;

KelInputManager& Input() { return *KelGame::InputManager; }

/// Also in the frame of the release, which brings the drag's last gesture.
bool DoMouseCamera() {
  // A null manager counts as no mouse.
  const auto& mouse = Input().MouseClickManager;
  return mouse && (mouse->RightButton.IsDown() || mouse->RightButton.WasReleased());
}

bool MousePans() { return Input().IsDown("CameraModifier"); }

}  // namespace

// The tool is asked for at each use, so a change of tool takes effect without telling this area.
CameraDragArea::CameraDragArea(EditorContext& context, std::function<EditTool&()> currentTool)
    : context(context), currentTool(std::move(currentTool)) {}

void CameraDragArea::SetRotation(float leftRightRotation, float upDownRotation) {
  rotator.SetRotation(leftRightRotation, upDownRotation);
}

bool CameraDragArea::CameraHasInput() const {
  return inDrag || DoMouseCamera() || Input().TouchCount > 1;
}

bool CameraDragArea::HandleTouch(const KelTouch& touch) {
  if (touch.TouchState == EKelTouchState::Pressed) {
    CaptureTouch(touch.TouchID);
    // Cleared before `CameraHasInput` is asked, so that nothing left from an earlier drag takes
    // this touch from the tool.
    supressGesture = inDrag = false;
  }

  if (CameraHasInput()) {
    currentTool().CancelDrag();
    if (DoMouseCamera()) HandleMouseCamera(touch);
  } else if (context.GetColorPickButton().Pressed) {
    HandleEyedropper(touch);
  } else {
    currentTool().HandleTouch(touch);
  }

  if (touch.HasEnded()) {
    ReleaseTouch(touch.TouchID);
    inDrag = false;
  }
  return true;
}

bool CameraDragArea::HandleGesture(const KelGesture& gesture) {
  // The release that ends colour picking also lifts the button, so its gesture would otherwise
  // reach the tool. One gesture is swallowed; a new press clears a flag left unused.
  if (std::exchange(supressGesture, false)) return true;

  const EKelGestureType type = gesture.GestureType;
  if (type == EKelGestureType::Pinch || type == EKelGestureType::TwoFingerDrag) {
    HandleTwoFingers(gesture);
  } else if (DoMouseCamera()) {
    if (type == EKelGestureType::Drag && MousePans()) Pan(gesture.Delta);
    if (type == EKelGestureType::Flick && !MousePans()) {
      Velocity = gesture.Delta * Frame::SecondsElapsed;
    }
  } else if (!CameraHasInput() && !context.GetColorPickButton().Pressed) {
    currentTool().HandleGesture(gesture);
  }
  return true;
}

void CameraDragArea::HandleEyedropper(const KelTouch& touch) {
  if (touch.TouchState == EKelTouchState::Released) {
    context.GetColorPickButton().SetPressed(false);
    supressGesture = true;
  } else if (touch.TouchState == EKelTouchState::Pressed ||
             touch.TouchState == EKelTouchState::Moved) {
    const BlockModel& model = context.GetWorkspace().GetModel();
    const auto cell = GetModelBlockPosition(model, touch.Position);
    // A miss and an empty cell both give 0. Block values count from 1 and palette indices from 0,
    // so value 5 selects index 4. Skipping the selected colour keeps the sound from repeating as
    // the finger moves across it.
    const int value = cell ? model.GetBlock(*cell) : 0;
    if (value == 0 || value == context.GetSelectedValue()) return;
    PlaySelectSound();
    context.GetPaletteInterface().SelectColorIndex(value - 1, /*triggerAction=*/true);
  }
}

// Handles the orbit only; the panning itself comes from the Drag gestures in `HandleGesture`.
void CameraDragArea::HandleMouseCamera(const KelTouch& touch) {
  // While it pans, the orbit starts afresh, so that letting go of the modifier makes no jump.
  if (!inDrag || MousePans()) {
    StartDrag(touch.Position);
  } else if (touch.TouchState == EKelTouchState::Moved) {
    rotator.Update(touch.Position);
  }
}

void CameraDragArea::HandleTwoFingers(const KelGesture& gesture) {
  // Changing between pinch and drag starts afresh, or the orbit would jump by the way the fingers
  // moved during the pinch.
  if (!inDrag || gesture.GestureType != dragGesture) StartDrag(gesture.Position);
  dragGesture = gesture.GestureType;

  if (gesture.GestureType == EKelGestureType::Pinch) {
    Pinch(gesture);
  } else if (context.GetCameraMode() == ECameraMode::Rotate) {
    rotator.Update(gesture.Position);
  } else {
    Pan(gesture.Delta);
  }
}

void CameraDragArea::StartDrag(Vector2 position) {
  inDrag = true;
  Velocity = Vector2::Zero;
  rotator.StartDrag(position);
}

void CameraDragArea::Pinch(const KelGesture& gesture) {
  const float spacing = Vector2::Distance(gesture.Position, gesture.Position2);
  // Taking the deltas away gives the fingers' last positions. If the spacing grows from 100 to
  // 200, the ratio is 2 and a distance of 60 becomes 30.
  const float lastSpacing =
      Vector2::Distance(gesture.Position - gesture.Delta, gesture.Position2 - gesture.Delta2);
  // Two fingers on one point have no spacing to compare.
  if (spacing > 0 && lastSpacing > 0) context.GetCamera()->DesiredDistance /= spacing / lastSpacing;
}

// The target moves against the sideways drag, so the model appears to follow the finger.
void CameraDragArea::Pan(Vector2 delta) {
  MoveTarget(Vector2(-delta.X, delta.Y) * (context.GetCamera()->DesiredDistance * kDragPanSpeed));
}

void CameraDragArea::MoveTarget(Vector2 speed) {
  BlockEntityCamera& camera = *context.GetCamera();
  const Vector2 step = speed * (Frame::SecondsElapsed * Frame::ScreenScale);
  camera.SetTargetPosition(camera.GetTargetPosition() + GetRight() * step.X + GetUp() * step.Y);
}

void CameraDragArea::Update(float secondsElapsed) {
  UIElement::Update(secondsElapsed);

  const Vector2 move(Input().GetAxis("ModelMoveLeftRight"), Input().GetAxis("ModelMoveUpDown"));
  const Vector2 rotate(Input().GetAxis("ModelRotateLeftRight"),
                       Input().GetAxis("ModelRotateUpDown"));
  Spin(context.GetCameraMode() == ECameraMode::Rotate ? move : rotate, secondsElapsed);

  const float distance = context.GetCamera()->DesiredDistance;
  MoveTarget(move * std::max(distance * kStickPanSpeed, kMinStickPanSpeed));
  KeepTargetInModel();
}

// A stick held at 1 drives the velocity towards 4, since (4 + 1) * 0.8 is 4 again, which is worth
// 400 pixels of drag a second. Once released, it shrinks by a fifth per call until `kMinSpin` cuts
// it to zero. From rest, a deflection under 0.125 is cut at once.
void CameraDragArea::Spin(Vector2 stick, float secondsElapsed) {
  Velocity = (Velocity + Vector2(stick.X, -stick.Y)) * kSpinDecay;
  if (Velocity.Length() < kMinSpin) Velocity = Vector2::Zero;
  const Vector2 turn = Velocity * (secondsElapsed * kSpinSpeed);
  rotator.Update(turn.X, turn.Y);
}

// Called last in `Update`, so it also confines moves made by gestures and a target left outside
// when the model shrinks.
void CameraDragArea::KeepTargetInModel() {
  BlockEntityCamera& camera = *context.GetCamera();
  const Vector3 size = context.GetWorkspace().GetModel().GetSize().ToVector3();
  const Vector3 target = camera.GetTargetPosition();
  camera.SetTargetPosition({std::clamp(target.X, 0.0f, size.X), std::clamp(target.Y, 0.0f, size.Y),
                            std::clamp(target.Z, 0.0f, size.Z)});
}

}  // namespace Carvex
