/*
 * Turns a linear progress into an eased one. The public functions taking an EasingFunction choose
 * in, out or both, and ByFunction then picks the step, the line, the sine curve or a power curve.
 * No state is kept and no input is clamped, so callers supply a progress within 0..1.
 */
#include "engine/toolkit2d/effects/Easing.h"

#include <cmath>
#include <stdexcept>

namespace Kelvane::Easing {
namespace {

// The single-precision values of π/2 and π, used in double arithmetic.
constexpr double kHalfPi = static_cast<float>(1.5707963267948966);
constexpr double kPi = static_cast<float>(3.1415926535897931);

float StepCurve(float s) { return s < 0.5f ? 0.0f : 1.0f; }

/// The exponent of a power curve, or 0 for a function that is none.
int PowerOf(EasingFunction type) {
  switch (type) {
    case EasingFunction::Quadratic: return 2;
    case EasingFunction::Cubic: return 3;
    case EasingFunction::Quartic: return 4;
    case EasingFunction::Quintic: return 5;
    default: return 0;
  }
}

[[noreturn]] void Unknown() { throw std::logic_error("This easing function is not implemented"); }

// Step and Linear give the same result for in, out and in-out. Any other value with no exponent
// reaches Unknown and throws.
template <typename SineCurve, typename PowerCurve>
float ByFunction(float s, EasingFunction type, SineCurve sine, PowerCurve power) {
  switch (type) {
    case EasingFunction::Step: return StepCurve(s);
    case EasingFunction::Linear: return s;
    case EasingFunction::Sine: return sine(s);
    default:
      if (const int p = PowerOf(type)) return power(s, p);
      Unknown();
  }
}

}  // namespace

float Ease(float linearStep, EasingFunction type, EasingType easeInOut) {
  switch (easeInOut) {
    case EasingType::EaseIn: return EaseIn(linearStep, type);
    case EasingType::EaseOut: return EaseOut(linearStep, type);
    case EasingType::EaseInOut: return EaseInOut(linearStep, type);
    // EasingType::None ends up here, and the function is then not looked at.
    default: return linearStep;
  }
}

float Ease(float linearStep, float acceleration, EasingFunction type) {
  float eased = linearStep;
  if (acceleration > 0) eased = EaseIn(linearStep, type);
  if (acceleration < 0) eased = EaseOut(linearStep, type);
  // With progress 0.5, acceleration 0.5 and Quadratic, eased is 0.25 and the result 0.5 - 0.25 *
  // 0.5 = 0.375. A magnitude above 1 goes past the eased curve.
  return linearStep + (eased - linearStep) * std::abs(acceleration);
}

float EaseIn(float linearStep, EasingFunction type) {
  return ByFunction(linearStep, type, Sine::EaseIn, Power::EaseIn);
}

float EaseOut(float linearStep, EasingFunction type) {
  return ByFunction(linearStep, type, Sine::EaseOut, Power::EaseOut);
}

float EaseInOut(float linearStep, EasingFunction type) {
  return ByFunction(linearStep, type, Sine::EaseInOut, Power::EaseInOut);
}

float EaseInOut(float linearStep, EasingFunction easeInType, EasingFunction easeOutType) {
  // The step is passed on unscaled, as each in-out curve covers both halves itself. Except for
  // Step, they all meet at 0.5, so two different functions join without a jump.
  return EaseInOut(linearStep, linearStep < 0.5f ? easeInType : easeOutType);
}

float RampUpDown(float linearStep) {
  return linearStep < 0.5f ? 2 * linearStep : 2 * (1 - linearStep);
}

// Shifted back a quarter turn, the sine climbs from -1 to 0, and adding 1 moves that to 0..1.
float Sine::EaseIn(float s) { return static_cast<float>(std::sin(s * kHalfPi - kHalfPi) + 1); }

float Sine::EaseOut(float s) { return static_cast<float>(std::sin(s * kHalfPi)); }

float Sine::EaseInOut(float s) { return static_cast<float>((std::sin(s * kPi - kHalfPi) + 1) / 2); }

float Power::EaseIn(float s, int power) { return static_cast<float>(std::pow(double{s}, power)); }

float Power::EaseOut(float s, int power) {
  return static_cast<float>(1 - std::pow(1 - double{s}, power));
}

float Power::EaseInOut(float s, int power) {
  const double t = 2.0 * s;
  if (t < 1) return static_cast<float>(std::pow(t, power) / 2);
  return static_cast<float>(1 - std::pow(2 - t, power) / 2);
}

}  // namespace Kelvane::Easing
