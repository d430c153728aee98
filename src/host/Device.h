#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Kelvane::Host {

struct Resolution {
  int Width = 0;
  int Height = 0;
  bool Fullscreen = false;
};

/// Facts about the machine, and what the program has asked of it. The defaults serve code that
/// runs with no device at all.
struct Device {
  static Device& Get();

  // Kept up to date by the device.

  /// The main screen (the window) in device pixels.
  int ScreenWidth = 1280;
  int ScreenHeight = 720;
  bool Fullscreen = false;
  /// The display's native size.
  int DisplayWidth = 1280;
  int DisplayHeight = 720;
  /// Pixels per inch; 0 when unknown.
  float Dpi = 0;
  /// A second screen above the main one, as wide as that and `UpperScreenHeight` high.
  bool HasUpperScreen = false;
  int UpperScreenHeight = 0;

  /// A desktop has a mouse and keys; anything else is a touch-only phone.
  bool IsDesktop = false;
  /// The name of the store that the program is built for.
  std::string StoreName = "GooglePlay";
  /// Known only on phones.
  std::optional<std::string> Manufacturer;
  std::optional<std::string> Model;
  int ProcessorCount = 1;

  std::string GraphicsVersion;
  std::string GraphicsVendor;
  /// Ten times the version of the shading language: 30 for GLSL ES 3.0.
  int ShaderLevel = 0;
  int MaxTextureSize = 4096;

  /// Absolute paths: the read-only content, and the folder that keeps the user's files.
  std::string ContentFolder;
  std::string DataFolder;

  /// The seconds between the last frame and this one.
  float FrameSeconds = 0;
  /// The sum of all frame times.
  double Seconds = 0;

  // Set by the program; the device follows after the frame.

  /// Frames per second; 0 leaves it to the device.
  int TargetFrameRate = 0;
  /// 1 waits for every vertical blank, 0 for none.
  int VSyncCount = 0;
  std::optional<Resolution> RequestedResolution;
  /// Ends the run after this frame.
  bool QuitRequested = false;
  /// The name of a level to go on to. There is only the one, so this ends the run too.
  std::optional<std::string> RequestedLevel;

  /// A message that the host shows at the top of the screen until `Seconds` reaches `NoticeUntil`.
  std::string Notice;
  double NoticeUntil = 0;

  // Filled in by the device and used through Sharing.h; false means that it could not be done.

  std::function<bool(const std::string& url)> OpenInBrowser;
  std::function<bool(const std::string& folder)> OpenInFileManager;
};

}  // namespace Kelvane::Host
