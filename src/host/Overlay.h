#pragma once

#include <memory>
#include <optional>

#include "host/Camera.h"
#include "host/OverlayFont.h"

namespace Kelvane::Host {

/// What the host itself shows above the program: the text prompt and the notice.
class Overlay {
 public:
  /// While the prompt is open, gives it this frame's input; what closes it is hidden from the
  /// program.
  void HandleInput();
  void Draw();

 private:
  const OverlayFont& GetFont();
  void PlaceCamera();

  std::optional<OverlayFont> font;
  /// Exists only while there is something to show.
  std::shared_ptr<Camera> camera;
  /// The caret blinks, but stays lit while the user types.
  double blinkStart = 0;
};

}  // namespace Kelvane::Host
