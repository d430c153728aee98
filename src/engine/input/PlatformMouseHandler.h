#pragma once

#include "engine/input/ITouchSink.h"

namespace Kelvane {

class KelInputManager;
namespace Host {
struct PointerEvent;
}

/// Turns the host's pointer events into a touch, for hosts on which the mouse cannot be polled.
class PlatformMouseHandler {
 public:
  static constexpr int TouchID = 128;

  void OnPointerEvent(const Host::PointerEvent& event);
  /// Delivers this frame's touch unless a finger is down. Call once per frame.
  void UpdateInput(KelInputManager& inputManager, ITouchSink& userInterface);

 private:
  bool haveEvent = false;
  bool mouseIsDown = false;
  KelTouch touch{.TouchID = TouchID};
};

}  // namespace Kelvane
