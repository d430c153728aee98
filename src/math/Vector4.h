/*
 * Holds four floats as a plain value with constants, exact comparison and a text form, but no
 * arithmetic. Machine::Capture handles pixels in this type.
 */
#pragma once

#include <string>

namespace Kelvane {

struct Vector4 {
  float X = 0;
  float Y = 0;
  float Z = 0;
  float W = 0;

  // Defined after the struct, since a constexpr member of its own type needs the type to be
  // complete.
  static const Vector4 Zero, One, UnitX, UnitY, UnitZ, UnitW;

  constexpr Vector4() = default;
  constexpr Vector4(float x, float y, float z, float w) : X(x), Y(y), Z(z), W(w) {}

  std::string ToString() const;

  /// Every field equal exactly; a NaN is equal to nothing.
  constexpr bool Equals(Vector4 other) const { return *this == other; }
  friend constexpr bool operator==(Vector4, Vector4) = default;
};

inline constexpr Vector4 Vector4::Zero{0, 0, 0, 0};
inline constexpr Vector4 Vector4::One{1, 1, 1, 1};
inline constexpr Vector4 Vector4::UnitX{1, 0, 0, 0};
inline constexpr Vector4 Vector4::UnitY{0, 1, 0, 0};
inline constexpr Vector4 Vector4::UnitZ{0, 0, 1, 0};
inline constexpr Vector4 Vector4::UnitW{0, 0, 0, 1};

}  // namespace Kelvane
