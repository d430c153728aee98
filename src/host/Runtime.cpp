/*
 * Drives a component through its start, frames, pauses, focus changes and quit, with each callback
 * run under a guard that logs exceptions. A frame first advances the clock, audio and input, then
 * serves the overlay, the component and the drawing in that order.
 */
#include "host/Runtime.h"

#include <exception>
#include <string>
#include <utility>

#include "host/Audio.h"
#include "host/Device.h"
#include "host/Graphics.h"
#include "host/Input.h"
#include "host/Log.h"
#include "host/Overlay.h"
#include "host/Preferences.h"
#include "host/TextPrompt.h"

namespace Kelvane::Host {

// Assigns new values into the existing singletons, so references to them stay valid. Preferences
// that were not saved are lost, and the file is read again on next use.
void Reset() {
  Device::Get() = Device();
  Graphics::Get() = Graphics();
  Input::Get() = Input();
  Audio::Get() = Audio();
  TextPrompt::Get() = TextPrompt();
  Preferences::Get() = Preferences();
}

void Guard(std::string_view step, const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& error) {
    LogError("** " + std::string(step) + " failed with: " + error.what());
  } catch (...) {
    LogError("** " + std::string(step) + " failed with an unknown exception");
  }
}

Runtime::Runtime(Component& component)
    : component(component), overlay(std::make_unique<Overlay>()) {}

// Defined here because destroying the `unique_ptr` needs the complete `Overlay`, which the header
// only declares.
Runtime::~Runtime() = default;

void Runtime::Start() {
  Guard("Start", [this] { component.OnStart(); });
}

void Runtime::RunFrame(float seconds) {
  Device::Get().FrameSeconds = seconds;
  Device::Get().Seconds += seconds;
  Audio::Get().Advance(seconds);
  Input::Get().BeginFrame();
  Graphics::Get().BeginFrame();

  // Runs before the component so that the prompt can take its input first. The separate guards let
  // the later steps run even if this one throws.
  Guard("The prompt", [this] { overlay->HandleInput(); });
  Guard("The frame", [this] { component.OnFrame(); });
  Guard("The end of the frame", [this] {
    overlay->Draw();
    Graphics::Get().EndFrame();
  });
}

void Runtime::SetPaused(bool paused) {
  Guard("Pause", [&] { component.OnPause(paused); });
}

void Runtime::SetFocus(bool focus) {
  if (!focus) Input::Get().ReportFocusLost();
  Guard("Focus", [&] { component.OnFocus(focus); });
}

void Runtime::Quit() {
  // The flag is set before the call, so `OnQuit` is not repeated even if it throws or calls `Quit`
  // itself.
  if (!std::exchange(quit, true)) Guard("Quit", [this] { component.OnQuit(); });
}

bool Runtime::IsFinished() const {
  return quit || Device::Get().QuitRequested || Device::Get().RequestedLevel;
}

}  // namespace Kelvane::Host
