#pragma once

#include <numbers>
#include <string>
#include <string_view>
#include <type_traits>

#include "math/MathHelper.h"
#include "math/Quaternion.h"
#include "math/Vector2.h"
#include "math/Vector3.h"

/// Small helpers for numbers, angles and text. Angles are radians.
namespace Kelvane::KelUtil {

using MathHelper::Pi;
using MathHelper::PiOver2;
using MathHelper::PiOver4;
using MathHelper::TwoPi;

/// Appends `number` padded with zeros to `minDigits` digits, after its sign.
std::string& AppendNumber(std::string& builder, int number, int minDigits = 0);

/// Whether the two texts are the same.
constexpr bool CompareTo(std::string_view s1, std::string_view s2) { return s1 == s2; }

/// A longer text is cut to `maxChars` characters followed by "...".
std::string TruncateString(std::string_view value, int maxChars);

/// The remainder with the sign of `m`. The integer form throws std::invalid_argument if `m` is 0.
int Mod(int x, int m);
float Mod(float x, float m);

/// How many groups of `groupSize` hold `count` things, for a count of 0 or more and groups of 1 or
/// more.
constexpr int DivideRoundingUp(int count, int groupSize) {
  return (count + groupSize - 1) / groupSize;
}

/// Unlike std::clamp, allows `min > max`; `min` is tested first.
template <typename T>
constexpr T Clamp(T val, std::type_identity_t<T> min, std::type_identity_t<T> max) {
  if (val < min) return min;
  return val > max ? max : val;
}

constexpr float Saturate(float val) { return Clamp(val, 0, 1); }

/// `lerp` is not clamped.
using MathHelper::Lerp;
constexpr double Lerp(double val1, double val2, double lerp) { return (val2 - val1) * lerp + val1; }

/// The value at step `pos` of `max`: at an even pace, or fast at first and then ever slower.
float Interpolate(float val1, float val2, int pos, int max);
float InterpolateExp(float val1, float val2, int pos, int max);

/// The shortest turn from `angle1` to `angle2`, in [-pi, pi).
float AngularDifference(float angle1, float angle2);

/// Turns the shortest way; the result is not wrapped.
float LerpAngle(float angle1, float angle2, float lerp);

/// The anticlockwise angle of a screen vector (y down), in (0, 2 pi].
float GetAngle(Vector2 vector);

/// The inverse of `GetAngle`.
Vector2 GetAngleUnitVector(float angle);

/// The same direction in [0, 2 pi).
float ToPositiveAngle(float angle);

constexpr float ToDegrees(float radians) {
  return static_cast<float>(radians * (180 / std::numbers::pi));
}
constexpr float ToRadians(float degrees) {
  return static_cast<float>(degrees * (std::numbers::pi / 180));
}

/// Whether the segment comes within the radius of the centre; false for one of no length.
bool IntersectLineCircle(Vector2 circleCenter, float circleRadius, Vector2 lineFrom,
                         Vector2 lineTo);

/// The least power of two that is at least `x`; 0 for `x <= 0`. Throws std::overflow_error if an
/// int cannot hold it.
int GetNextPowerOfTwo(int x);

/// The shortest rotation that turns the first direction into the second.
Quaternion GetRotation(Vector3 baseForward, Vector3 newForward);

}  // namespace Kelvane::KelUtil
