/*
 * Seeds the generator from the clock and shapes its uniform draws into brackets, a normal
 * distribution and random vectors. Each draw advances the one seed, so changing the number or
 * order of draws in a method changes everything that follows for a given seed.
 */
#include "engine/util/KelRandom.h"

#include <chrono>
#include <cmath>

#include "engine/util/KelUtil.h"

namespace Kelvane {

void KelRandom::RandomizeSeed() {
  using Ticks = std::chrono::duration<std::uint64_t, std::ratio<1, 10'000'000>>;
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const auto ticks = static_cast<std::uint32_t>(duration_cast<Ticks>(now).count() % kModulus);
  // A seed of 0 would stay 0 for ever, as each step multiplies it.
  seed = std::max(ticks, 1u);
}

float KelRandom::RandomBracket(float midPoint, float delta) {
  return midPoint - delta + Next() * delta * 2;
}

float KelRandom::RandomBracket(float midPoint, float minDelta, float maxDelta) {
  // The first draw sets the distance, the second the side.
  const float delta = KelUtil::Lerp(minDelta, maxDelta, Next());
  return Next() < 0.5f ? midPoint + delta : midPoint - delta;
}

float KelRandom::Gaussian(float mean, float stdDev) {
  // The Box-Muller transform.
  const double radius = std::sqrt(-2 * std::log(1.0 - Next()));
  // Like the radius, this uses 1 - Next(), which lies in (0, 1]; there it keeps the logarithm away
  // from 0.
  const double angle = 2 * std::numbers::pi * (1.0 - Next());
  return static_cast<float>(radius * std::sin(angle)) * stdDev + mean;
}

Vector2 KelRandom::RandomVector(float minLength, float maxLength) {
  const float length = KelUtil::Lerp(minLength, maxLength, Next());
  return KelUtil::GetAngleUnitVector(Next() * KelUtil::TwoPi) * length;
}

Vector3 KelRandom::RandomVector3(float minLength, float maxLength) {
  const float length = KelUtil::Lerp(minLength, maxLength, Next());
  // Picks a point in a unit cube centred on the origin; normalizing it leaves only a direction.
  const float x = Next() - 0.5f;
  const float y = Next() - 0.5f;
  const float z = Next() - 0.5f;
  return Vector3::Normalize({x, y, z}) * length;
}

}  // namespace Kelvane
