#pragma once

namespace Kelvane {

/// Measures frame rates over a window of time. The rates change only when a window closes.
class FPSCounter {
 public:
  void RegisterFrame(float secondsElapsed);

  float GetAverageFPS() const { return averageFPS; }
  /// The rate of the slowest frame.
  float GetLongestFPS() const { return longestFPS; }

  float WindowSeconds = 0.25f;

 private:
  struct Window {
    int Frames = 0;
    float Seconds = 0;
    float LongestFrame = 0;
  };

  float averageFPS = 0;
  float longestFPS = 0;
  Window window;
};

}  // namespace Kelvane
