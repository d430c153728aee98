#pragma once

#include <cstdint>

#include "math/Vector4.h"

namespace Kelvane::Host {

/// A colour as textures and meshes store it: R in the low byte, alpha not premultiplied.
struct Color32 {
  std::uint8_t R = 0;
  std::uint8_t G = 0;
  std::uint8_t B = 0;
  std::uint8_t A = 0;

  /// The four channels as 0..1.
  Vector4 ToVector4() const { return {R / 255.0f, G / 255.0f, B / 255.0f, A / 255.0f}; }

  bool operator==(const Color32&) const = default;
};

}  // namespace Kelvane::Host
