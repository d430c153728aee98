#pragma once

#include <SDL.h>

#include <map>
#include <memory>

namespace Kelvane::Platform {

/// Reports the connected game pads to the host's input, by name and as one.
class GamePads {
 public:
  GamePads();
  ~GamePads();

  void Handle(const SDL_Event& event);

 private:
  void Disconnect(SDL_JoystickID id);
  void MoveAxis(int axis, Sint16 position);
  void PressButton(int button, bool down);

  using Pad = std::unique_ptr<SDL_GameController, decltype(&SDL_GameControllerClose)>;
  std::map<SDL_JoystickID, Pad> pads;
  bool held[SDL_CONTROLLER_BUTTON_MAX] = {};
};

}  // namespace Kelvane::Platform
