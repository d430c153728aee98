#pragma once

#include <memory>

#include "editor/context/EditorContext.h"

namespace Kelvane::Host {
struct Camera;
}

namespace Carvex {

enum class ISecondaryCameraMode { Enabled, Frozen, Off };

/// A second view of the model, without overlays or buttons, on a device's upper screen.
class SecondaryDisplay {
 public:
  /// The drawing layer that only the upper screen's camera sees.
  static constexpr int Layer = 12;

  explicit SecondaryDisplay(EditorContext& context);
  ~SecondaryDisplay();
  SecondaryDisplay(const SecondaryDisplay&) = delete;
  SecondaryDisplay& operator=(const SecondaryDisplay&) = delete;

  void SetBackgroundColor(KelColor color);
  /// Goes on to the next mode and says so in the info line.
  void ToggleCameraMode();
  void Draw();

  ISecondaryCameraMode CameraMode = ISecondaryCameraMode::Enabled;

 private:
  void DrawGround(KelColor color);

  EditorContext& context;
  std::shared_ptr<Host::Camera> camera;
  std::shared_ptr<Host::Material> material;
  VertexColorQuadMeshBuilder groundMesh;
  /// The colour that `groundMesh` was built with.
  KelColor groundColor;
};

}  // namespace Carvex
