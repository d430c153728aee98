#pragma once

#include <array>
#include <vector>

namespace Content {

/// Stereo sound; full scale is ±1.
struct Recording {
  static constexpr int SampleRate = 32000;

  /// Left and right, of one length.
  std::array<std::vector<double>, 2> Channels;
};

}  // namespace Content
