#pragma once

#include "engine/util/KelColor.h"
#include "voxel/common/Quendra.h"

namespace Quendra {

/// The sums of one pixel over the passes of a render. Each pass adds a colour in 0..255, weighted
/// by its alpha.
struct RenderData {
  float R = 0;
  float G = 0;
  float B = 0;
  float A = 0;

  static const RenderData Empty;

  static constexpr RenderData FromColor(KelColor color) {
    const float coverage = color.A / 255.0f;
    return {color.R * coverage, color.G * coverage, color.B * coverage, 1.0f * color.A};
  }

  /// The mean colour of the covered part of the pixel, with that part as its alpha.
  constexpr KelColor Resolve(int passes) const {
    if (A <= 0) return KelColor::Transparent;
    const auto mean = [this](float sum) { return ClampToByte(sum * 255.0 / A); };
    return {mean(R), mean(G), mean(B), ClampToByte(double{A} / passes)};
  }

  friend constexpr RenderData operator+(RenderData a, RenderData b) {
    return {a.R + b.R, a.G + b.G, a.B + b.B, a.A + b.A};
  }
  friend constexpr RenderData operator*(RenderData data, int passes) {
    const auto n = static_cast<float>(passes);
    return {data.R * n, data.G * n, data.B * n, data.A * n};
  }
  constexpr RenderData& operator+=(RenderData other) { return *this = *this + other; }
};

inline constexpr RenderData RenderData::Empty{};

}  // namespace Quendra
