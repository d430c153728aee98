/*
 * Merges the controls of the open game pads into one set of named axes and buttons on Host::Input.
 * Events enter through Handle, which opens and closes pads and passes movement on without regard
 * to which pad it came from. Sign, dead zone and name are applied on the way. The held flags are
 * kept because a D-pad axis depends on two buttons at once.
 */
#include "platform/sdl/GamePads.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "host/Input.h"

namespace Kelvane::Platform {
namespace {

constexpr float kDeadZone = 0.25f;

struct AxisBinding {
  SDL_GameControllerAxis Axis;
  const char* Name;
  /// SDL's vertical axes point down.
  float Sign = 1;
  /// A trigger is a button too.
  const char* ButtonName = nullptr;
};

constexpr AxisBinding kAxes[] = {
    {SDL_CONTROLLER_AXIS_LEFTX, "Axis Stick Horizontal"},
    {SDL_CONTROLLER_AXIS_LEFTY, "Axis Stick Vertical", -1},
    {SDL_CONTROLLER_AXIS_RIGHTX, "Axis Right Stick Horizontal"},
    {SDL_CONTROLLER_AXIS_RIGHTY, "Axis Right Stick Vertical", -1},
    {SDL_CONTROLLER_AXIS_TRIGGERLEFT, "Axis Trigger Left", 1, "Button Left Trigger"},
    {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, "Axis Trigger Right", 1, "Button Right Trigger"},
};

constexpr std::pair<SDL_GameControllerButton, const char*> kButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, "Button A"},
    {SDL_CONTROLLER_BUTTON_B, "Button B"},
    {SDL_CONTROLLER_BUTTON_X, "Button X"},
    {SDL_CONTROLLER_BUTTON_Y, "Button Y"},
    {SDL_CONTROLLER_BUTTON_START, "Button Start"},
    {SDL_CONTROLLER_BUTTON_BACK, "Button Back"},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "Button Left Shoulder"},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "Button Right Shoulder"},
};

/// Exactly 0 inside the dead zone, and rising from there to 1 without a jump.
float ApplyDeadZone(Sint16 position) {
  const float deflection = std::abs(position / 32767.0f);
  // Rescales what lies beyond the dead zone to 0..1: a position of 16384 is a deflection of about
  // 0.5, which gives (0.5 - 0.25) / 0.75, or about 0.33. The clamp also catches -32768, whose
  // deflection is slightly above 1.
  const float strength = std::clamp((deflection - kDeadZone) / (1 - kDeadZone), 0.0f, 1.0f);
  return position < 0 ? -strength : strength;
}

}  // namespace

// Pads that are connected already announce themselves like those that come later.
GamePads::GamePads() { SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER); }

GamePads::~GamePads() {
  // The pads must close while the subsystem still runs; left to the member's own destructor, they
  // would close after it has quit.
  pads.clear();
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void GamePads::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // For an added device `which` is a device index, but for a removed one it is the instance
      // ID, so the map is keyed by the latter. If the ID is already there, try_emplace leaves
      // `pad` alone and it closes at the end of this block.
      if (Pad pad{SDL_GameControllerOpen(event.cdevice.which), SDL_GameControllerClose}) {
        pads.try_emplace(SDL_JoystickGetDeviceInstanceID(event.cdevice.which), std::move(pad));
      }
      break;
    case SDL_CONTROLLERDEVICEREMOVED: Disconnect(event.cdevice.which); break;
    case SDL_CONTROLLERAXISMOTION: return MoveAxis(event.caxis.axis, event.caxis.value);
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      return PressButton(event.cbutton.button, event.cbutton.state == SDL_PRESSED);
    default: return;
  }
  Host::Input::Get().ReportGamePadCount(static_cast<int>(pads.size()));
}

void GamePads::Disconnect(SDL_JoystickID id) {
  pads.erase(id);
  // Nothing records which pad holds what, so a removal returns every control to rest.
  for (const AxisBinding& binding : kAxes) MoveAxis(binding.Axis, 0);
  for (int button = 0; button < SDL_CONTROLLER_BUTTON_MAX; ++button) PressButton(button, false);
}

void GamePads::MoveAxis(int axis, Sint16 position) {
  const auto binding = std::ranges::find(kAxes, axis, &AxisBinding::Axis);
  if (binding == std::end(kAxes)) return;
  const float value = binding->Sign * ApplyDeadZone(position);
  Host::Input::Get().ReportAxis(binding->Name, value);
  // A trigger counts as pressed as soon as it leaves the dead zone, from position 8192 on.
  if (binding->ButtonName) Host::Input::Get().ReportButton(binding->ButtonName, value > 0);
}

void GamePads::PressButton(int button, bool down) {
  // Keeps the index inside `held`, whatever button number the event carries.
  if (button >= SDL_CONTROLLER_BUTTON_MAX) return;
  held[button] = down;

  Host::Input& input = Host::Input::Get();
  for (const auto& [bound, name] : kButtons) {
    if (bound == button) input.ReportButton(name, down);
  }
  // Opposite directions held together cancel out: 1 - 1 is 0.
  input.ReportAxis("Axis DPad Horizontal",
                   held[SDL_CONTROLLER_BUTTON_DPAD_RIGHT] - held[SDL_CONTROLLER_BUTTON_DPAD_LEFT]);
  input.ReportAxis("Axis DPad Vertical",
                   held[SDL_CONTROLLER_BUTTON_DPAD_UP] - held[SDL_CONTROLLER_BUTTON_DPAD_DOWN]);
}

}  // namespace Kelvane::Platform
