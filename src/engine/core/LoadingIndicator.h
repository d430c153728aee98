#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace Kelvane {

/// The word "Loading" with a growing row of dots, shown at most twice a second.
class LoadingIndicator {
 public:
  using Clock = std::chrono::steady_clock;

  static constexpr const char* LongestText = "Loading...";

  void Start(Clock::time_point now) { lastShown = now; }
  void Stop() { lastShown.reset(); }

  /// The text to draw now, if it is running and one is due.
  std::optional<std::string> Advance(Clock::time_point now) {
    if (!lastShown || now - *lastShown <= std::chrono::milliseconds(500)) return std::nullopt;
    lastShown = now;
    std::string text = "Loading" + std::string(numDots, '.');
    numDots = (numDots + 1) % 4;
    return text;
  }

 private:
  std::optional<Clock::time_point> lastShown;
  unsigned numDots = 3;
};

}  // namespace Kelvane
