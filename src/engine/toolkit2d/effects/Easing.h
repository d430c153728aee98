#pragma once

namespace Kelvane {

enum class EasingFunction { Step, Linear, Sine, Quadratic, Cubic, Quartic, Quintic };

enum class EasingType { None, EaseInOut, EaseIn, EaseOut };

/// Curves that map a linear progress 0..1 to an eased one. A function outside the enumeration
/// throws `std::logic_error`.
namespace Easing {

/// How far into a phase of `seconds` the time `elapsed` is; a phase of no length is over at once.
constexpr float Progress(float elapsed, float seconds) {
  return seconds > 0 ? elapsed / seconds : 1;
}

float Ease(float linearStep, EasingFunction type, EasingType easeInOut);
/// The ease-in curve for a positive acceleration, ease-out for a negative one, blended with the
/// linear step by |acceleration|.
float Ease(float linearStep, float acceleration, EasingFunction type);
float EaseIn(float linearStep, EasingFunction type);
float EaseOut(float linearStep, EasingFunction type);
float EaseInOut(float linearStep, EasingFunction type);
/// The first half with one function, the second with the other.
float EaseInOut(float linearStep, EasingFunction easeInType, EasingFunction easeOutType);
/// Up from 0 to 1 over the first half, and down again over the second.
float RampUpDown(float linearStep);

/// Computed in double precision.
namespace Sine {
float EaseIn(float s);
float EaseOut(float s);
float EaseInOut(float s);
}  // namespace Sine

/// Computed in double precision.
namespace Power {
float EaseIn(float s, int power);
float EaseOut(float s, int power);
float EaseInOut(float s, int power);
}  // namespace Power

}  // namespace Easing
}  // namespace Kelvane
