/*
 * Sums frames until their time exceeds WindowSeconds, then publishes both rates and starts afresh:
 * frames of 0.05, 0.05 and 0.2 seconds give 10 and 5.
 */
#include "engine/core/scene/FPSCounter.h"

#include <algorithm>

namespace Kelvane {

void FPSCounter::RegisterFrame(float secondsElapsed) {
  ++window.Frames;
  window.Seconds += secondsElapsed;
  window.LongestFrame = std::max(window.LongestFrame, secondsElapsed);
  if (window.Seconds > WindowSeconds) {
    averageFPS = static_cast<float>(window.Frames) / window.Seconds;
    longestFPS = 1 / window.LongestFrame;
    window = {};
  }
}

}  // namespace Kelvane
