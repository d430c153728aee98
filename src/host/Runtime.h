#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "host/Component.h"

namespace Kelvane::Host {

class Overlay;

/// Puts `Device`, `Graphics`, `Input`, `Audio`, `TextPrompt` and `Preferences` back as they are in
/// a new process. A device calls it when it opens and closes; so may a test that has no device.
void Reset();

/// Runs `action`, and logs what it throws as the failure of `step`.
void Guard(std::string_view step, const std::function<void()>& action);

/// One run of a component: the part of the main loop that needs no device. Catches and logs
/// whatever the component throws.
class Runtime {
 public:
  /// The component must outlive the runtime.
  explicit Runtime(Component& component);
  ~Runtime();

  void Start();
  /// Applies the reported input and runs the component's frame. Afterwards `Graphics` holds what
  /// there is to draw.
  void RunFrame(float seconds);
  void SetPaused(bool paused);
  void SetFocus(bool focus);
  /// Tells the component, once.
  void Quit();

  /// True once the program has asked to end or has been told to.
  bool IsFinished() const;

 private:
  Component& component;
  std::unique_ptr<Overlay> overlay;
  bool quit = false;
};

}  // namespace Kelvane::Host
