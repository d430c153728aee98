#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/Component.h"
#include "host/Input.h"
#include "support/device/Screenshot.h"

namespace Testing {

struct DeviceOptions {
  int Width = 1280;
  int Height = 720;
  /// 0: the device reports none.
  float Dpi = 0;
  /// A touch-only phone in place of a desktop.
  bool Touch = false;
  std::string StoreName = "GooglePlay";
  /// Takes the top third of the height.
  bool UpperScreen = false;
  /// Empty: a temporary folder that goes with the device.
  std::string DataFolder;
  /// Empty: the app's own content.
  std::string ContentFolder;
  /// Mixes the sound for `TakeSound`.
  bool RecordSound = false;
};

/// The real device with no window, on a fixed clock. One can exist at a time. An error in the log
/// fails the test unless the test claims it with `TakeErrors`.
///
/// Positions are device pixels from the top left of the main screen. Input takes effect in the next
/// `Step`.
class TestDevice {
 public:
  static constexpr float FrameSeconds = 1.0f / 60;
  static constexpr int SampleRate = 44100;

  explicit TestDevice(const DeviceOptions& options = {});
  /// Quits and destroys the component first.
  ~TestDevice();

  /// Makes a component, which the device owns, and starts it.
  template <typename T, typename... Arguments>
  T& Start(Arguments&&... arguments) {
    auto made = std::make_unique<T>(std::forward<Arguments>(arguments)...);
    T& component = *made;
    Start(std::move(made));
    return component;
  }
  void Start(std::unique_ptr<Kelvane::Host::Component> component);

  /// Runs frames, fewer if the program ends. Render targets are drawn, but the screen only by
  /// `Capture`, so this is fast.
  void Step(int frames = 1, float secondsEach = FrameSeconds);
  /// Runs one frame in which `action` is called after the component, if there is one.
  void StepWith(const std::function<void()>& action);
  /// Draws the last frame. With an upper screen, the picture has that above the main one.
  Screenshot Capture();

  void Resize(int width, int height);
  void SetPaused(bool paused);
  void SetFocus(bool focus);
  /// As closing the window does.
  void Quit();
  bool HasQuit() const;

  void TouchDown(Kelvane::Vector2 position, int finger = 0);
  void TouchMove(Kelvane::Vector2 position, int finger = 0);
  void TouchUp(Kelvane::Vector2 position, int finger = 0);
  void MouseMove(Kelvane::Vector2 position);
  void MouseDown(int button = 0);
  void MouseUp(int button = 0);
  void Scroll(float notches);
  void KeyDown(Kelvane::Host::KeyCode key);
  void KeyUp(Kelvane::Host::KeyCode key);
  void SetPadButton(const std::string& name, bool down);
  void SetPadAxis(const std::string& name, float value);
  void TypeText(const std::string& text);

  // These step through the press and the release.
  void Tap(Kelvane::Vector2 position);
  void Click(Kelvane::Vector2 position, int button = 0);
  void PressKey(Kelvane::Host::KeyCode key);
  /// Replaces the open prompt's text and presses Enter. Throws when no prompt is open.
  void AnswerPrompt(const std::string& text);

  /// What has been heard since the last call: left and right samples in turn, -1..1.
  std::vector<float> TakeSound();
  std::vector<std::string> TakeErrors();
  /// Every line so far, errors included.
  const std::vector<std::string>& GetLog() const;
  /// The web addresses and folders that the program has had opened. `Device::Notice` has the path
  /// of a shared file.
  const std::vector<std::string>& GetOpened() const;

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace Testing
