#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

#include "host/Color32.h"
#include "math/Convert.h"
#include "math/Vector3.h"
#include "math/Vector4.h"

namespace Kelvane {

/// An sRGB colour of four bytes, alpha not premultiplied. Unless an operation says that it clamps,
/// a channel that leaves 0..255 keeps its low eight bits.
struct KelColor {
  std::uint8_t R = 0;
  std::uint8_t G = 0;
  std::uint8_t B = 0;
  std::uint8_t A = 0;

  static const KelColor White, Black, Red, Green, Blue, Yellow, Orange, Transparent;

  constexpr KelColor() = default;

  /// Channels in 0..255.
  constexpr KelColor(int r, int g, int b, int a = 255)
      : R(static_cast<std::uint8_t>(r)),
        G(static_cast<std::uint8_t>(g)),
        B(static_cast<std::uint8_t>(b)),
        A(static_cast<std::uint8_t>(a)) {}

  /// Channels in 0..1.
  constexpr KelColor(float r, float g, float b, float a = 1)
      : R(WrapToByte(r * 255)),
        G(WrapToByte(g * 255)),
        B(WrapToByte(b * 255)),
        A(WrapToByte(a * 255)) {}
  constexpr explicit KelColor(Vector3 colorVector)
      : KelColor(colorVector.X, colorVector.Y, colorVector.Z) {}

  /// Reads "RRGGBB" after any number of '#'. Another length gives `Transparent`; a character that
  /// is no hex digit throws std::invalid_argument.
  static KelColor FromHex(std::string_view hex);

  /// Reads "R, G, B, A" as `ToString` writes it. Throws std::invalid_argument.
  static KelColor Parse(std::string_view colorString);
  std::string ToString() const;

  static constexpr KelColor FromNativeColor(Host::Color32 c) { return {c.R, c.G, c.B, c.A}; }
  constexpr Host::Color32 ToNativeColor() const { return {R, G, B, A}; }

  /// Multiplies the colour channels by the alpha.
  static KelColor FromNonPremultiplied(KelColor color);

  /// The hue is in degrees; outside [0, 360) a saturated colour comes out black.
  static KelColor FromHSV(double h, double s, double v);

  /// All three are in 0..1: the hue is a fraction of a turn, not degrees.
  void GetHSV(float& h, float& s, float& v) const;

  /// From linear light, clamped.
  static KelColor FromLinear(Vector3 linear);
  static Vector3 Vector3ToLinear(Vector3 srgb);
  static Vector3 Vector3FromLinear(Vector3 linear);
  Vector3 ToLinearVector3() const { return Vector3ToLinear(ToVector3()); }

  constexpr Vector3 ToVector3() const { return {R / 255.0f, G / 255.0f, B / 255.0f}; }
  constexpr Vector4 ToVector4() const { return {R / 255.0f, G / 255.0f, B / 255.0f, A / 255.0f}; }

  /// `lerp` is not clamped.
  static KelColor Lerp(KelColor color1, KelColor color2, float lerp);
  KelColor LerpTo(KelColor end, float lerp) const { return Lerp(*this, end, lerp); }

  /// Interpolates hue, saturation and value; the result is opaque.
  static KelColor HSVLerp(KelColor color1, KelColor color2, float lerp);

  /// `srcColor` laid over `destColor`.
  static KelColor Blend(KelColor srcColor, KelColor destColor);

  [[nodiscard]] constexpr KelColor MultiplyAlpha(float alpha) const {
    return {R, G, B, WrapToByte(A * alpha)};
  }

  /// Different for every colour.
  constexpr int GetHashCode() const { return std::bit_cast<std::int32_t>(*this); }

  /// The four bytes are all equal.
  constexpr bool Equals(KelColor other) const { return *this == other; }
  friend constexpr bool operator==(KelColor, KelColor) = default;

  /// Scales the colour channels and leaves the alpha.
  friend constexpr KelColor operator*(KelColor c, float value) {
    return {WrapToByte(c.R * value), WrapToByte(c.G * value), WrapToByte(c.B * value), c.A};
  }

  /// Divides by 256, so white times white is 254.
  friend constexpr KelColor operator*(KelColor a, KelColor b) {
    return {(a.R * b.R) >> 8, (a.G * b.G) >> 8, (a.B * b.B) >> 8, (a.A * b.A) >> 8};
  }
};

static_assert(sizeof(KelColor) == sizeof(Host::Color32));

inline constexpr KelColor KelColor::White{255, 255, 255};
inline constexpr KelColor KelColor::Black{0, 0, 0};
inline constexpr KelColor KelColor::Red{255, 0, 0};
inline constexpr KelColor KelColor::Green{0, 255, 0};
inline constexpr KelColor KelColor::Blue{0, 0, 255};
inline constexpr KelColor KelColor::Yellow{255, 255, 0};
inline constexpr KelColor KelColor::Orange{255, 165, 0};
inline constexpr KelColor KelColor::Transparent{0, 0, 0, 0};

}  // namespace Kelvane
