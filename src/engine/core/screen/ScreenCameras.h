#pragma once

#include <memory>

#include "engine/util/KelColor.h"
#include "host/Camera.h"
#include "math/Rectangle.h"
#include "math/Vector2.h"

namespace Kelvane {

/// Each drawing layer is seen by one camera.
namespace DrawLayers {
inline constexpr int Scene = 8;
inline constexpr int UI = 9;
inline constexpr int SecondaryUI = 10;
}  // namespace DrawLayers

/// The host cameras through which a game is seen: the main camera for the scene, one above it for
/// the UI, one for an optional secondary UI, and one that clears around a scissored scene.
class ScreenCameras {
 public:
  ScreenCameras(bool useMainCameraForUI, bool hasSecondaryUI);

  /// These aim a camera squarely at `center`, showing `viewHeight` game pixels.
  void PlaceSceneCamera(Vector2 center, float viewHeight);
  void PlaceUICamera(Vector2 center, float viewHeight);
  void PlaceSecondaryUICamera(Vector2 center, float viewHeight);

  /// `Transparent` clears nothing.
  void SetBackgroundColor(KelColor color);
  /// These two throw `std::logic_error` without a secondary UI camera.
  KelColor GetSecondaryUIBackgroundColor() const;
  void SetSecondaryUIBackgroundColor(KelColor color);

  /// `scissor` is in game pixels from the top left. The last call of a frame wins.
  void SetScissor(Rectangle scissor, int screenWidth, int screenHeight);
  /// Ends a frame: confines the main camera to the scissor, which then is the whole screen again.
  /// The scene keeps its full-screen placement.
  void ApplyScissor();

  void Disable();

 private:
  Host::Camera& GetUICamera() const;
  Host::Camera& GetSecondaryUICamera() const;
  void UpdateScreenClearCamera(bool needed);

  /// Null when the main camera draws the UI too.
  std::shared_ptr<Host::Camera> uiCamera;
  std::shared_ptr<Host::Camera> secondaryUICamera;
  std::shared_ptr<Host::Camera> screenClearCamera;
  Host::ViewportRect scissorRect;
  KelColor backgroundColor = KelColor::Black;
};

}  // namespace Kelvane
