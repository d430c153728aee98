#pragma once

#include "engine/util/KelRandom.h"

namespace Kelvane {

/// The few facts about the running game that the layers below it read. The game object sets them
/// and exposes them under its own names. Main thread only.
struct Frame {
  /// The screen size in game pixels.
  static inline int ScreenWidth = 0;
  static inline int ScreenHeight = 0;

  /// Device pixels per game pixel.
  static inline float ScreenScale = 1;

  /// Game pixels per pixel of 2D art; 0 while there is no game.
  static inline int PixelScale = 0;

  /// This frame's clamped time, and the sum of all so far.
  static inline float SecondsElapsed = 0;
  static inline double TotalSecondsElapsed = 0;

  /// Touches are read at all.
  static inline bool SupportsTouch = false;

  /// No mouse or keyboard is expected.
  static inline bool IsTouchOnly = false;

  static inline KelRandom Random;

  /// The density assumed for a device that does not know its own.
  static constexpr int DefaultPPI = 200;

  /// Whole device pixels, and whole game pixels, per inch.
  static int GetDevicePPI();
  static int GetScreenPPI();

  /// Puts everything back as it is in a new process.
  static void Reset();
};

}  // namespace Kelvane
