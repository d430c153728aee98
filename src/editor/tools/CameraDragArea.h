#pragma once

#include <functional>

#include "editor/context/EditorContext.h"
#include "engine/draw/UIElement.h"
#include "voxel/SimpleRotator.h"

namespace Carvex {

class EditTool;

/// The 3D view as an element, behind all panels. One finger or the left mouse button goes to the
/// current tool or the eyedropper; two fingers, the right button and the sticks move the camera.
/// It owns the view's angles.
class CameraDragArea : public UIElement {
 public:
  CameraDragArea(EditorContext& context, std::function<EditTool&()> currentTool);

  Vector3 GetForward() const { return rotator.GetForward(); }
  Vector3 GetUp() const { return rotator.GetUp(); }
  Vector3 GetRight() const { return rotator.GetRight(); }
  float GetLeftRightRotation() const { return rotator.GetLeftRightAngle(); }
  float GetUpDownRotation() const { return rotator.GetUpDownAngle(); }
  void SetRotation(float leftRightRotation, float upDownRotation);

  /// Radians per pixel of drag.
  float GetSensitivity() const { return rotator.Sensitivity; }
  void SetSensitivity(float value) { rotator.Sensitivity = value; }

  void Update(float secondsElapsed) override;
  bool HandleTouch(const KelTouch& touch) override;
  bool HandleGesture(const KelGesture& gesture) override;

  /// The spin that a flick or a stick has given the view. It dies away.
  Vector2 Velocity;

 private:
  /// Whether the input of this frame is the camera's rather than the tool's.
  bool CameraHasInput() const;
  void HandleEyedropper(const KelTouch& touch);
  void HandleMouseCamera(const KelTouch& touch);
  void HandleTwoFingers(const KelGesture& gesture);
  void StartDrag(Vector2 position);

  void Pinch(const KelGesture& gesture);
  /// Makes the model follow a move on the screen.
  void Pan(Vector2 delta);
  /// Moves the point looked at right and up, at this speed for one frame.
  void MoveTarget(Vector2 speed);
  void Spin(Vector2 stick, float secondsElapsed);
  void KeepTargetInModel();

  EditorContext& context;
  std::function<EditTool&()> currentTool;
  SimpleRotator rotator;
  bool inDrag = false;
  /// What began the current two-finger drag.
  EKelGestureType dragGesture = EKelGestureType::Drag;
  /// The eyedropper has had the current touch, so its closing tap is not the tool's.
  bool supressGesture = false;
};

}  // namespace Carvex
