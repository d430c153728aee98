#pragma once

#include <memory>

#include "host/Runtime.h"

union SDL_Event;

namespace Kelvane::Platform {

class GamePads;
class Window;

/// Turns the window system's events into the host's input and the run's notifications.
class EventPump {
 public:
  EventPump(const Window& window, Host::Runtime& runtime);
  ~EventPump();

  /// Handles all that has happened. Closing the window, SIGINT and SIGTERM quit the run.
  void Poll();

 private:
  void Handle(const SDL_Event& event);
  void HandleWindowEvent(int kind);
  void HandleWheel(float notches);

  const Window& window;
  Host::Runtime& runtime;
  std::unique_ptr<GamePads> gamePads;
  bool paused = false;
  /// The part of a notch that a touch pad has scrolled and that is not yet reported.
  float wheelRemainder = 0;
};

}  // namespace Kelvane::Platform
