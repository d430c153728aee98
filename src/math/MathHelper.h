#pragma once

#include <numbers>

namespace Kelvane::MathHelper {

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float TwoPi = 2 * Pi;
inline constexpr float PiOver2 = Pi / 2;
inline constexpr float PiOver4 = Pi / 4;

/// Unlike std::clamp, allows `min > max` (then `min` wins). NaN passes through.
constexpr float Clamp(float value, float min, float max) {
  if (value > max) value = max;
  return value < min ? min : value;
}

/// `amount` is not clamped.
constexpr float Lerp(float value1, float value2, float amount) {
  return (value2 - value1) * amount + value1;
}

/// NaN in either argument gives NaN.
constexpr float Max(float a, float b) { return a > b || a != a ? a : b; }
constexpr float Min(float a, float b) { return a < b || a != a ? a : b; }

/// Evaluated in double precision, then rounded.
float Sin(float radians);
float Cos(float radians);

}  // namespace Kelvane::MathHelper
