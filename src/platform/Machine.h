#pragma once

#include <memory>
#include <string>

#include "host/Device.h"
#include "host/Texture.h"
#include "platform/audio/AudioOutput.h"
#include "platform/sdl/Window.h"

namespace Kelvane::Platform {

class Renderer;

struct MachineOptions {
  std::string Title;
  Host::Resolution Size{1280, 720};
  /// Needs no display; the picture is had from `Machine::Capture`.
  bool Offscreen = false;
  /// 0: as the display reports.
  float Dpi = 0;
  bool IsDesktop = true;
  std::string StoreName;
  /// Gives the top third of the window to a second screen.
  bool UpperScreen = false;
  std::string ContentFolder;
  std::string DataFolder;
  SoundDevice Sound = SoundDevice::Speakers;
};

/// The device behind the host: window, graphics and sound. One can exist at a time; the host is
/// reset when it opens and when it closes, so the program must be destroyed before it.
class Machine {
 public:
  /// Throws when there is no display or graphics context, or the data folder cannot be made.
  explicit Machine(const MachineOptions& options);
  ~Machine();

  const Window& GetWindow() const { return window; }
  AudioOutput& GetAudio() { return audio; }

  /// Brings the host's facts about the screen up to date.
  void MeasureScreen();
  void Resize(Host::Resolution size);
  /// Does all that the frame asked for except showing it: render targets, sound, resolution.
  void FinishFrame();
  /// Shows the last frame in the window.
  void Present();
  /// The last frame as the window would show it.
  std::unique_ptr<Host::Texture> Capture();

 private:
  /// Resets the host before everything else is made, and after it has gone.
  struct HostScope {
    HostScope();
    ~HostScope();
  };

  void Describe() const;
  void LoadIcon();

  HostScope hostScope;
  MachineOptions options;
  Window window;
  std::unique_ptr<Renderer> renderer;
  AudioOutput audio;
};

}  // namespace Kelvane::Platform
