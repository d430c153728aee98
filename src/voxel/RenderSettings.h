#pragma once

namespace Quendra {

/// The quality of an offline render.
struct RenderSettings {
  /// Samples per axis: a render takes the square of this many passes.
  int RenderAA = 12;
  /// The depth-of-field aperture; at 0 everything is sharp.
  float RenderApertureSize = 0;
  /// Primary rays per axis; the remaining passes reuse their hits.
  int RenderCastAA = 4;
  /// Shadow rays per axis. Model files carry it; no renderer reads it.
  int RenderShadowAA = 4;
  /// The length of the ambient-occlusion rays, in cells.
  float RenderMaxAODist = 6;

  bool operator==(const RenderSettings&) const = default;
};

}  // namespace Quendra
