/*
 * Lets input tests play the device: they report events to the host, advance time frame by frame,
 * and read the touches and gestures collected in a sink. The device, screen and store settings are
 * global, so the fixture sets them before building the manager and resets them afterwards. Each
 * frame first updates the manager and then delivers to the sink.
 */
#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <vector>

#include "engine/input/KelInputManager.h"
#include "engine/util/AppStore.h"
#include "engine/util/Frame.h"
#include "host/Device.h"
#include "host/Input.h"
#include "host/Runtime.h"

namespace Testing {

using namespace Kelvane;

// Both handlers claim what they get by returning true. Nothing here empties the lists; a test
// assigns an empty sink to start again.
struct RecordingSink : ITouchSink {
  bool HandleTouch(const KelTouch& touch) override {
    Touches.push_back(touch);
    return true;
  }

  bool HandleGesture(const KelGesture& gesture) override {
    Gestures.push_back(gesture);
    return true;
  }

  std::vector<EKelTouchState> TouchStates() const {
    std::vector<EKelTouchState> states;
    for (const KelTouch& touch : Touches) states.push_back(touch.TouchState);
    return states;
  }

  std::vector<EKelGestureType> GestureTypes() const {
    std::vector<EKelGestureType> types;
    for (const KelGesture& gesture : Gestures) types.push_back(gesture.GestureType);
    return types;
  }

  std::vector<KelTouch> Touches;
  std::vector<KelGesture> Gestures;
};

/// An input manager on a device with keys, a mouse and a touch screen of 200 pixels to the inch.
class InputFixture : public testing::Test {
 protected:
  /// Exact in binary, so that tests can land on a threshold.
  static constexpr float kFrameSeconds = 1.0f / 16;
  static constexpr int kScreenHeight = 600;

  InputFixture() { Restart(EAppStore::GooglePlay, /*touchOnly=*/false); }
  ~InputFixture() override {
    AppStore::Reset();
    Frame::Reset();
    Host::Reset();
  }

  void Restart(EAppStore store, bool touchOnly) {
    // The reset comes first, because it would undo the device settings made below. The manager is
    // built last, when the whole environment is in place.
    Host::Reset();
    AppStore::StoreType = store;
    Frame::SupportsTouch = true;
    Frame::ScreenHeight = kScreenHeight;
    Frame::ScreenScale = 1;
    Host::Device::Get().Dpi = 200;
    Host::Device::Get().IsDesktop = !touchOnly;
    input.emplace();
  }

  static Host::Input& Device() { return Host::Input::Get(); }
  // Only the Y axis is flipped, 100 becoming 500, so this suits the screen scale of 1 set by
  // Restart.
  static Vector2 ToHost(Vector2 position) { return {position.X, kScreenHeight - position.Y}; }

  // Starts a frame without delivering to the sink, so that a test can act between the two halves.
  void BeginFrame(float seconds = kFrameSeconds) {
    Frame::SecondsElapsed = seconds;
    Device().BeginFrame();
    input->Update(seconds);
  }

  void Step(int frames = 1, float seconds = kFrameSeconds) {
    for (int i = 0; i < frames; ++i) {
      BeginFrame(seconds);
      input->UpdateUserInterface(sink);
    }
  }

  // Being optional, it can be replaced by a fresh manager in the middle of a test.
  std::optional<KelInputManager> input;
  RecordingSink sink;
};

}  // namespace Testing
