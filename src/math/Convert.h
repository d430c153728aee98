#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

// Floating point to integer. A plain cast is undefined for NaN and for values out of range; here
// NaN gives 0 and values out of range give the nearest int.

namespace Kelvane {

/// Rounds toward zero.
constexpr int TruncateToInt(double value) {
  using Limits = std::numeric_limits<int>;
  if (value > Limits::min() && value < Limits::max()) return static_cast<int>(value);
  if (value != value) return 0;
  return value < 0 ? Limits::min() : Limits::max();
}

inline int FloorToInt(double value) { return TruncateToInt(std::floor(value)); }

inline int CeilToInt(double value) { return TruncateToInt(std::ceil(value)); }

/// Rounds to the nearest integer, halves to the even one.
inline int RoundToInt(double value) { return TruncateToInt(std::nearbyint(value)); }

/// Rounds toward zero and keeps the low eight bits: 256 gives 0, -1 gives 255.
constexpr std::uint8_t WrapToByte(double value) {
  return static_cast<std::uint8_t>(TruncateToInt(value));
}

/// Rounds toward zero and clamps to 0..255.
constexpr std::uint8_t ClampToByte(double value) {
  if (value >= 255) return 255;
  return value > 0 ? static_cast<std::uint8_t>(value) : 0;
}

}  // namespace Kelvane
