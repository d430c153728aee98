/*
 * Runs the host's runtime on an offscreen machine, where time passes only when a test steps. Input
 * methods report to the host's Input at once, and Step then runs the frames that act on it. Each
 * frame goes through Runtime to Program, which calls the test's component and then a one-time
 * action, and its sound is mixed if the test records it. State owns all the parts, and the order
 * of its members sets the order of building and teardown. The log is watched throughout, and
 * errors that no test has taken become failures at the end.
 */
#include "support/device/TestDevice.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "host/Log.h"
#include "host/Runtime.h"
#include "host/TextPrompt.h"
#include "math/Convert.h"
#include "platform/Machine.h"
#include "platform/system/Desktop.h"
#include "support/TempFolder.h"

namespace Testing {

using namespace Kelvane;
using Host::Input;
using Host::TouchPhase;

namespace {

// Step turns seconds into samples with the header's constant, so it has to equal the rate at which
// the platform mixes.
static_assert(TestDevice::SampleRate == Platform::AudioOutput::LoopbackRate);

/// The test's component, if it has one, followed by the action of `StepWith`.
struct Program final : Host::Component {
  // Start fills Inner before it starts the runtime, so this one does without the null check of the
  // others.
  void OnStart() override { Inner->OnStart(); }
  void OnFrame() override {
    if (Inner) Inner->OnFrame();
    // Action is emptied before the call, so it runs once even if it throws. It comes after the
    // component, so it sees what the component did in this frame.
    if (Action) std::exchange(Action, nullptr)();
  }
  void OnPause(bool paused) override {
    if (Inner) Inner->OnPause(paused);
  }
  void OnFocus(bool focus) override {
    if (Inner) Inner->OnFocus(focus);
  }
  void OnQuit() override {
    if (Inner) Inner->OnQuit();
  }

  std::unique_ptr<Host::Component> Inner;
  std::function<void()> Action;
};

struct LogCapture {
  LogCapture() {
    // The sink holds this object's address, so a LogCapture must stay where it was built. State is
    // on the heap and is not moved.
    Host::SetLogSink([this](Host::LogLevel level, std::string_view line) {
      Lines.emplace_back(line);
      if (level == Host::LogLevel::Error) Errors.emplace_back(line);
    });
  }
  ~LogCapture() {
    // The sink is removed first, so no line can arrive while the errors are being gone through.
    Host::SetLogSink(nullptr);
    for (const std::string& error : Errors) ADD_FAILURE() << "The host logged: " << error;
  }

  std::vector<std::string> Lines;
  std::vector<std::string> Errors;
};

// An empty ContentFolder or DataFolder falls back to the platform's content or to the temporary
// folder. The latter must exist before this is called.
Platform::MachineOptions Describe(const DeviceOptions& options, const TempFolder& folder) {
  return {
      .Size = {options.Width, options.Height},
      .Offscreen = true,
      .Dpi = options.Dpi,
      .IsDesktop = !options.Touch,
      .StoreName = options.StoreName,
      .UpperScreen = options.UpperScreen,
      .ContentFolder =
          options.ContentFolder.empty() ? Platform::GetContentFolder() : options.ContentFolder,
      .DataFolder = options.DataFolder.empty() ? folder.GetPath().string() : options.DataFolder,
      .Sound = options.RecordSound ? Platform::SoundDevice::Loopback : Platform::SoundDevice::None,
  };
}

// Turns a position from the top left into the host's, from the lower left: at a height of 720, y =
// 4 becomes 716. It goes by the height last measured.
Vector2 ToHost(Vector2 position) {
  return {position.X, Host::Device::Get().ScreenHeight - position.Y};
}

}  // namespace

struct TestDevice::State {
  // Describe reads Folder, so Folder must be declared before Machine. Log comes before both, so it
  // hears the machine start and, as members are destroyed in reverse, close. Runtime refers to
  // Component and therefore follows it.
  explicit State(const DeviceOptions& options)
      : RecordSound(options.RecordSound), Machine(Describe(options, Folder)) {}

  bool RecordSound;
  std::vector<float> Sound;
  std::vector<std::string> Opened;
  LogCapture Log;
  TempFolder Folder;
  Platform::Machine Machine;
  Program Component;
  Host::Runtime Runtime{Component};
};

TestDevice::TestDevice(const DeviceOptions& options) : state(std::make_unique<State>(options)) {
  Host::Device& device = Host::Device::Get();
  // Nothing is really opened. Web addresses and folders go into one list, in the order of the
  // calls.
  device.OpenInBrowser = device.OpenInFileManager = [this](const std::string& target) {
    state->Opened.push_back(target);
    return true;
  };
}

// Quits while all of State still stands, so the component's OnQuit can still use the device.
TestDevice::~TestDevice() { Quit(); }

void TestDevice::Start(std::unique_ptr<Host::Component> component) {
  if (state->Component.Inner) throw std::logic_error("The device has a component already");
  state->Component.Inner = std::move(component);
  state->Runtime.Start();
}

void TestDevice::Step(int frames, float secondsEach) {
  for (int frame = 0; frame < frames && !HasQuit(); ++frame) {
    state->Machine.MeasureScreen();
    state->Runtime.RunFrame(secondsEach);
    state->Machine.FinishFrame();
    if (state->RecordSound) {
      // A frame of 1/60 s gives 735 samples for each side, and a step of one second gives 44100.
      const auto samples = state->Machine.GetAudio().Mix(RoundToInt(secondsEach * SampleRate));
      state->Sound.insert(state->Sound.end(), samples.begin(), samples.end());
    }
  }
  // A program that ended itself during a frame is quit here, without the test having to ask.
  if (HasQuit()) Quit();
}

void TestDevice::StepWith(const std::function<void()>& action) {
  state->Component.Action = action;
  Step();
  // If the program has already quit, Step runs no frame and the action is still waiting. Clearing
  // it also drops what it captured from the test.
  state->Component.Action = nullptr;
}

Screenshot TestDevice::Capture() { return Screenshot(*state->Machine.Capture()); }

void TestDevice::Resize(int width, int height) {
  state->Machine.Resize({width, height});
  // Measured now and not in the next Step, because ToHost needs the new height for positions
  // reported before then.
  state->Machine.MeasureScreen();
}

void TestDevice::SetPaused(bool paused) { state->Runtime.SetPaused(paused); }
void TestDevice::SetFocus(bool focus) { state->Runtime.SetFocus(focus); }
void TestDevice::Quit() { state->Runtime.Quit(); }
bool TestDevice::HasQuit() const { return state->Runtime.IsFinished(); }

void TestDevice::TouchDown(Vector2 position, int finger) {
  Input::Get().ReportTouch(finger, TouchPhase::Began, ToHost(position));
}
void TestDevice::TouchMove(Vector2 position, int finger) {
  Input::Get().ReportTouch(finger, TouchPhase::Moved, ToHost(position));
}
void TestDevice::TouchUp(Vector2 position, int finger) {
  Input::Get().ReportTouch(finger, TouchPhase::Ended, ToHost(position));
}
void TestDevice::MouseMove(Vector2 position) { Input::Get().ReportMouseMove(ToHost(position)); }
void TestDevice::MouseDown(int button) { Input::Get().ReportMouseButton(button, true); }
void TestDevice::MouseUp(int button) { Input::Get().ReportMouseButton(button, false); }
void TestDevice::Scroll(float notches) { Input::Get().ReportMouseScroll(notches); }
void TestDevice::KeyDown(Host::KeyCode key) { Input::Get().ReportKey(key, true); }
void TestDevice::KeyUp(Host::KeyCode key) { Input::Get().ReportKey(key, false); }
void TestDevice::TypeText(const std::string& text) { Input::Get().ReportText(text); }

void TestDevice::SetPadButton(const std::string& name, bool down) {
  Input::Get().ReportButton(name, down);
}
void TestDevice::SetPadAxis(const std::string& name, float value) {
  Input::Get().ReportAxis(name, value);
}

void TestDevice::Tap(Vector2 position) {
  TouchDown(position);
  // This frame between press and release lets the program see the finger down before it is lifted.
  // Click and PressKey step for the same reason.
  Step();
  TouchUp(position);
  Step();
}

void TestDevice::Click(Vector2 position, int button) {
  // The button report carries no position, so the pointer has to be moved first.
  MouseMove(position);
  MouseDown(button);
  Step();
  MouseUp(button);
  Step();
}

void TestDevice::PressKey(Host::KeyCode key) {
  KeyDown(key);
  Step();
  KeyUp(key);
  Step();
}

void TestDevice::AnswerPrompt(const std::string& text) {
  Host::TextPrompt& prompt = Host::TextPrompt::Get();
  if (!prompt.IsOpen()) throw std::logic_error("No prompt is open to take \"" + text + "\"");
  prompt.SelectAll();
  // The old text is deleted directly and not left for the typing to replace, since an answer
  // without characters would type nothing over it. The new text is reported before Enter and is
  // taken up in PressKey's first step.
  prompt.PressKey(Host::KeyCode::Backspace);
  TypeText(text);
  PressKey(Host::KeyCode::Enter);
}

// The exchange leaves an empty list behind, so the next call returns only newer sound.
std::vector<float> TestDevice::TakeSound() { return std::exchange(state->Sound, {}); }
// Errors taken here no longer fail the test when the log closes, but GetLog still has their lines.
std::vector<std::string> TestDevice::TakeErrors() { return std::exchange(state->Log.Errors, {}); }
const std::vector<std::string>& TestDevice::GetLog() const { return state->Log.Lines; }
const std::vector<std::string>& TestDevice::GetOpened() const { return state->Opened; }

}  // namespace Testing

#ifdef __SANITIZE_ADDRESS__
/// Keeps the graphics driver loaded. Once it is unloaded, whatever its globals pointed to looks
/// like a leak, and one that no suppression can name.
extern "C" int dlclose(void* /*library*/) noexcept { return 0; }
#endif
