#pragma once

#include "editor/edit/Carvex.h"
#include "engine/draw/UIElement.h"
#include "engine/input/KelGesture.h"
#include "voxel/SimpleRotator.h"

namespace Carvex {

class BlockRendererInterface;

/// Render mode's camera control, over the whole screen behind the panels. It owns the view's
/// angles; drags turn them, pinches and two-finger drags act on the shared camera's distance and
/// target, and a tap on a block moves the focus of depth of field there.
class RenderDragArea : public UIElement {
 public:
  /// The closest that the camera comes to what it looks at, in cells.
  static constexpr float MinDistance = 2;

  explicit RenderDragArea(BlockRendererInterface& screen);

  void SetRotation(float leftRightRotation, float upDownRotation);

  Vector3 GetForward() const { return rotator.GetForward(); }
  Vector3 GetUp() const { return rotator.GetUp(); }
  Vector3 GetRight() const { return rotator.GetRight(); }
  float GetLeftRightRotation() const { return rotator.GetLeftRightAngle(); }
  float GetUpDownRotation() const { return rotator.GetUpDownAngle(); }
  /// Radians per pixel of drag.
  float GetSensitivity() const { return rotator.Sensitivity; }
  void SetSensitivity(float value) { rotator.Sensitivity = value; }

  /// Both take every input they are given.
  bool HandleTouch(const KelTouch& touch) override;
  bool HandleGesture(const KelGesture& gesture) override;

  /// The sticks, keys and wheel. Render mode calls it while no popup is open; it is not the
  /// element's own update, which does nothing.
  void UpdateCamera(float secondsElapsed);

 private:
  void StartDrag(Vector2 position);
  void StartDrag(const KelGesture& gesture);
  void Focus(Vector2 screenPosition);
  void Pinch(const KelGesture& gesture);
  void Pan(Vector2 delta);

  BlockRendererInterface& screen;
  SimpleRotator rotator;
  bool inDrag = false;
  EKelGestureType dragGesture = EKelGestureType::Drag;
};

}  // namespace Carvex
