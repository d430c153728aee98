/*
 * Produces the random choices behind each render pass: a grid of offsets, a point on the sun for
 * each, and a random ambient direction. Create builds the grid in a fixed order, and shuffling is
 * a separate step.
 */
#include "voxel/render/SampleData.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

#include "voxel/Sun.h"

namespace Quendra {
namespace {

Vector3 PointOnSun(const Sun& sun, float x, float y) {
  return sun.GetCenter() + sun.GetRight() * x * sun.Size + sun.GetUp() * y * sun.Size;
}

}  // namespace

SampleData::SampleData(float xHalfOffset, float yHalfOffset, const Sun& sun, KelRandom& random)
    : XHalfOffset(xHalfOffset),
      YHalfOffset(yHalfOffset),
      XFullOffset(2 * xHalfOffset),
      YFullOffset(2 * yHalfOffset),
      SunLocation(PointOnSun(sun, xHalfOffset, yHalfOffset)),
      UniformRandom(xHalfOffset + 0.5f) {
  // A uniform point on the unit disc, lifted onto the hemisphere, is cosine-weighted.
  const double radiusSquared = random.Next();
  const double angle = random.Next() * double{2 * std::numbers::pi_v<float>};
  P1 = static_cast<float>(std::sqrt(radiusSquared) * std::cos(angle));
  P2 = static_cast<float>(std::sqrt(radiusSquared) * std::sin(angle));
  P3 = static_cast<float>(std::sqrt(1 - radiusSquared));
  RandomVector = random.RandomVector3(1, 1);
}

std::vector<SampleData> SampleData::Create(int numSamples, const Sun& sun, KelRandom& random) {
  // Also keeps the division below from meeting zero.
  if (numSamples < 1) return {};
  const float spacing = 1.0f / static_cast<float>(numSamples);
  // For numSamples 4 the spacing is 0.25 and the offsets are -0.375, -0.125, 0.125 and 0.375.
  const auto offset = [&](int i) { return (spacing - 1) * 0.5f + spacing * static_cast<float>(i); };

  std::vector<SampleData> samples(static_cast<std::size_t>(numSamples) * numSamples);
  for (int i = 0; i < numSamples; ++i) {
    for (int j = 0; j < numSamples; ++j) {
      // Each sample consumes random numbers, so changing the loop order changes the picture for a
      // given seed.
      samples[i + j * numSamples] = {offset(i), offset(j), sun, random};
    }
  }
  return samples;
}

void SampleData::Randomize(std::span<SampleData> samples, KelRandom& random) {
  random.RandomizeList(samples);
}

std::vector<int> SampleData::CreateRandomizedIndices(std::span<const SampleData> samples,
                                                     KelRandom& random) {
  std::vector<int> indices(samples.size());
  std::iota(indices.begin(), indices.end(), 0);
  random.RandomizeList(indices);
  return indices;
}

void SampleData::UpdateSun(std::span<SampleData> samples, const Sun& sun) {
  for (SampleData& sample : samples) {
    // Reusing the stored offsets moves the sun without drawing new random numbers.
    sample.SunLocation = PointOnSun(sun, sample.XHalfOffset, sample.YHalfOffset);
  }
}

}  // namespace Quendra
