#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/KelGame3D.h"
#include "engine/core/PlatformHost.h"
#include "support/TempFolder.h"
#include "support/device/TestDevice.h"

namespace Testing {

/// A host that reads touches and starts the game that it is given.
class TestHost : public Kelvane::PlatformHost {
 public:
  using GameFactory = std::function<std::unique_ptr<Kelvane::KelGame>(int width, int height)>;

  explicit TestHost(GameFactory makeGame) : makeGame(std::move(makeGame)) {}
  void Initialize() override;

 private:
  GameFactory makeGame;
};

/// Runs a game on the off-screen device. An exception that the host catches and logs fails the
/// test, unless the test claims it with `GetDevice().TakeErrors()`.
///
/// Set `Options` first. Starting again is a restart: the last run quits, and only the data folder
/// is carried over.
class GameFixture : public testing::Test {
 public:
  /// Starts a host of the app's own.
  template <typename THost, typename... Arguments>
  THost& StartHost(Arguments&&... arguments) {
    return OpenDevice().Start<THost>(std::forward<Arguments>(arguments)...);
  }

  /// Starts `TGame(screenWidth, screenHeight, arguments...)` on a `TestHost`.
  template <typename TGame = Kelvane::KelGame3D, typename... Arguments>
  TGame& StartGame(Arguments&&... arguments) {
    StartHost<TestHost>([&](int width, int height) {
      return std::make_unique<TGame>(width, height, std::forward<Arguments>(arguments)...);
    });
    return static_cast<TGame&>(GetGame());
  }

  /// Quits, and closes the device.
  void StopGame() { device.reset(); }

  void Step(int frames = 1, float secondsEach = TestDevice::FrameSeconds) {
    GetDevice().Step(frames, secondsEach);
  }

  // These throw when nothing is running.
  TestDevice& GetDevice() { return device.value(); }
  Kelvane::KelGame& GetGame() const;
  Kelvane::PlatformHost& GetHost() const { return GetGame().GetGameHost(); }

  /// Where the game keeps its files, unless `Options` names another folder.
  TempFolder DataFolder;
  DeviceOptions Options;

 protected:
  /// Stops the game while the members of a derived fixture still exist.
  void TearDown() override { StopGame(); }

 private:
  TestDevice& OpenDevice();

  std::optional<TestDevice> device;
};

}  // namespace Testing
