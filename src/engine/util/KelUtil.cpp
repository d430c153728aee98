/*
 * Implements the number, angle, text and geometry helpers as free functions without shared state.
 * The angle functions build on `ToPositiveAngle`, which brings any finite angle into one turn, and
 * the screen's downward y axis is dealt with in `GetAngle` and `GetAngleUnitVector`.
 */
#include "engine/util/KelUtil.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <stdexcept>

#include "engine/util/Utf8.h"

namespace Kelvane::KelUtil {

std::string& AppendNumber(std::string& builder, int number, int minDigits) {
  if (number < 0) builder += '-';
  // Widening first gives even the least int an absolute value. The sign is not counted in the
  // width: -5 with three digits is "-005".
  fmt::format_to(std::back_inserter(builder), "{:0{}}", std::abs(std::int64_t{number}),
                 std::max(minDigits, 1));
  return builder;
}

std::string TruncateString(std::string_view value, int maxChars) {
  std::string kept = Utf8::Truncate(value, maxChars);
  // A smaller byte count shows that something was cut. The dots come on top of `maxChars`.
  if (kept.size() < value.size()) kept += "...";
  return kept;
}

int Mod(int x, int m) {
  if (m == 0) throw std::invalid_argument("Mod: the divisor is zero");
  const std::int64_t divisor = m;
  // The first remainder has the sign of `x`, and adding the divisor corrects it: for -1 and 3 it
  // goes -1, 2, 2. In 64 bits the sum cannot overflow.
  return static_cast<int>((x % divisor + divisor) % divisor);
}

float Mod(float x, float m) { return std::fmod(std::fmod(x, m) + m, m); }

float Interpolate(float val1, float val2, int pos, int max) {
  return Lerp(val1, val2, static_cast<float>(pos) / static_cast<float>(max));
}

float InterpolateExp(float val1, float val2, int pos, int max) {
  // Ends just short of `val2`: at `pos` equal to `max` the factor is 1 - exp(-5), about 0.993.
  return Lerp(val1, val2, static_cast<float>(1 - std::exp(-5.0 * pos / max)));
}

float AngularDifference(float angle1, float angle2) {
  // Shifting by half a turn before wrapping and back after centres the range on 0: from 350 to 10
  // degrees gives -160, 200, then 20.
  return ToPositiveAngle(angle2 + Pi - angle1) - Pi;
}

float LerpAngle(float angle1, float angle2, float lerp) {
  return angle1 + AngularDifference(angle1, angle2) * lerp;
}

// With y down, atan2 grows clockwise, so it is taken from a full turn. Straight up, (0, -1), gives
// pi / 2; straight right gives 2 pi, not 0.
float GetAngle(Vector2 vector) { return TwoPi - ToPositiveAngle(std::atan2(vector.Y, vector.X)); }

Vector2 GetAngleUnitVector(float angle) {
  return {MathHelper::Cos(angle), -MathHelper::Sin(angle)};
}

float ToPositiveAngle(float angle) {
  angle = std::fmod(angle, TwoPi);
  if (angle < 0) angle += TwoPi;
  // A tiny negative angle rounds up to a full turn.
  return angle == TwoPi ? 0 : angle;
}

bool IntersectLineCircle(Vector2 circleCenter, float circleRadius, Vector2 lineFrom,
                         Vector2 lineTo) {
  const Vector2 line = lineTo - lineFrom;
  const float lengthSquared = Vector2::Dot(line, line);
  if (lengthSquared == 0) return false;

  // Clamping keeps the nearest point on the segment instead of the endless line.
  const float t = Saturate(Vector2::Dot(circleCenter - lineFrom, line) / lengthSquared);
  const Vector2 gap = lineFrom + line * t - circleCenter;
  return Vector2::Dot(gap, gap) <= circleRadius * circleRadius;
}

int GetNextPowerOfTwo(int x) {
  if (x <= 0) return 0;
  // 1 << 30 is the largest power of two that an int holds.
  if (x > 1 << 30) throw std::overflow_error(fmt::format("No int is a power of two above {}", x));
  return static_cast<int>(std::bit_ceil(static_cast<unsigned>(x)));
}

Quaternion GetRotation(Vector3 baseForward, Vector3 newForward) {
  baseForward.Normalize();
  newForward.Normalize();
  const float dot = Vector3::Dot(baseForward, newForward);
  // Rounding can lift the dot product of equal directions slightly above 1.
  if (dot >= 1) return Quaternion::Identity;

  // Opposite directions: half a turn about any axis at right angles to them.
  if (dot < -0.999999f) {
    Vector3 axis = Vector3::Cross(Vector3::UnitX, baseForward);
    // The first cross product vanishes when `baseForward` lies along the x axis.
    if (axis.LengthSquared() == 0) axis = Vector3::Cross(Vector3::UnitY, baseForward);
    return Quaternion::CreateFromAxisAngle(Vector3::Normalize(axis), Pi);
  }

  // Half-angle identities avoid trigonometric calls: `s` is twice the cosine of half the angle. At
  // right angles the dot is 0 and w is about 0.707. Near opposite directions `s` nears 0, hence
  // the separate case above.
  const float s = std::sqrt((1 + dot) * 2);
  Quaternion rotation(Vector3::Cross(baseForward, newForward) / s, s / 2);
  rotation.Normalize();
  return rotation;
}

}  // namespace Kelvane::KelUtil
