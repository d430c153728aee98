#pragma once

namespace Kelvane {

/// A size in game pixels, and the device pixels per game pixel.
struct ScaledScreen {
  int Width = 0;
  int Height = 0;
  float Scale = 1;
};

/// A rule for choosing the screen scale. A limit of 0 is no limit.
struct ScreenScaleFit {
  int MinHeight = 0;
  int MaxHeight = 0;
  int MinWidth = 0;
  int MaxWidth = 0;
  float Step = 0;

  /// Raises the scale from 1, step by step, until the screen is within the maxima; but never so far
  /// that it falls below a minimum.
  ScaledScreen Apply(int width, int height) const;
};

}  // namespace Kelvane
