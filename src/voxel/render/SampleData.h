#pragma once

#include <span>
#include <vector>

#include "engine/util/KelRandom.h"
#include "math/Vector3.h"
#include "voxel/common/Quendra.h"

namespace Quendra {

class Sun;

/// The random choices of one pass of a render, which all of its pixels share.
struct SampleData {
  SampleData() = default;
  SampleData(float xHalfOffset, float yHalfOffset, const Sun& sun, KelRandom& random);

  /// `numSamples` squared samples, whose offsets are the cell centres of a grid, row by row.
  static std::vector<SampleData> Create(int numSamples, const Sun& sun, KelRandom& random);
  static void Randomize(std::span<SampleData> samples, KelRandom& random);
  /// Every index of `samples` once, in random order.
  static std::vector<int> CreateRandomizedIndices(std::span<const SampleData> samples,
                                                  KelRandom& random);
  /// Renews `SunLocation` and nothing else.
  static void UpdateSun(std::span<SampleData> samples, const Sun& sun);

  /// The direction (P1, P2, P3) over a face whose normal lies along an axis.
  Vector3 GetAmbientDirection(Vector3 normal) const {
    if (normal.X != 0) return {normal.X * P3, P1, P2};
    if (normal.Y != 0) return {P1, normal.Y * P3, P2};
    return {P1, P2, normal.Z * P3};
  }

  /// In -0.5..0.5: a place within a pixel, on the lens and on the sun's square.
  float XHalfOffset = 0;
  float YHalfOffset = 0;
  /// The same in -1..1.
  float XFullOffset = 0;
  float YFullOffset = 0;
  /// A cosine-weighted direction on the unit hemisphere, with P3 along the normal.
  float P1 = 0;
  float P2 = 0;
  float P3 = 1;
  Vector3 SunLocation;
  /// A unit vector, toward which scattering glass bends rays.
  Vector3 RandomVector;
  /// In 0..1. Glass that is less transparent than this stops rays.
  float UniformRandom = 0;
};

}  // namespace Quendra
