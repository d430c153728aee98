#include "platform/MainLoop.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "host/Runtime.h"
#include "platform/sdl/EventPump.h"

namespace Kelvane::Platform {
namespace {

constexpr int kDefaultFrameRate = 60;

class FrameClock {
 public:
  /// The seconds since the last call.
  float Tick() {
    const auto now = Clock::now();
    return std::chrono::duration<float>(now - std::exchange(lastTick, now)).count();
  }

  /// Keeps to a schedule, so oversleeping does not add up; a late frame is not made up for. When
  /// vertical sync has done the waiting, there is nothing left to sleep.
  void Wait(int frameRate) {
    const auto period = Clock::duration(std::chrono::seconds(1)) / frameRate;
    nextFrame = std::max(nextFrame + period, Clock::now());
    std::this_thread::sleep_until(nextFrame);
  }

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point lastTick = Clock::now();
  Clock::time_point nextFrame = lastTick;
};

}  // namespace

void RunMainLoop(Machine& machine, Host::Component& component) {
  Host::Runtime runtime(component);
  EventPump events(machine.GetWindow(), runtime);
  runtime.Start();

  FrameClock clock;
  for (events.Poll(); !runtime.IsFinished(); events.Poll()) {
    machine.MeasureScreen();
    runtime.RunFrame(clock.Tick());
    machine.FinishFrame();
    machine.Present();
    const int frameRate = Host::Device::Get().TargetFrameRate;
    clock.Wait(frameRate > 0 ? frameRate : kDefaultFrameRate);
  }
  runtime.Quit();
}

}  // namespace Kelvane::Platform
