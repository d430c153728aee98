#pragma once

namespace Kelvane::Host {

/// The program, as the device drives it. All calls come on the main thread; what they throw is
/// logged, and the run goes on.
class Component {
 public:
  virtual ~Component() = default;

  virtual void OnStart() = 0;
  /// `Device::FrameSeconds` holds the frame time, and `Input` this frame's input.
  virtual void OnFrame() = 0;
  virtual void OnPause(bool paused) = 0;
  virtual void OnFocus(bool focus) = 0;
  /// Once, however the run ends.
  virtual void OnQuit() = 0;
};

}  // namespace Kelvane::Host
