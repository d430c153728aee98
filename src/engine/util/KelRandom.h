#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <utility>

#include "math/Convert.h"
#include "math/Vector2.h"
#include "math/Vector3.h"

namespace Kelvane {

/// A small multiplicative congruential generator. A seed gives the same sequence on every machine;
/// the seed 0 gives only zeros.
class KelRandom {
 public:
  /// Seeds from the clock.
  KelRandom() { RandomizeSeed(); }
  constexpr explicit KelRandom(std::uint32_t seed) : seed(seed) {}

  void RandomizeSeed();
  void SetSeed(std::uint32_t newSeed) { seed = newSeed; }
  std::uint32_t GetSeed() const { return seed; }

  /// In [0, 1).
  float Next() {
    // The largest seeds round up to 2^32 as floats.
    return std::min(static_cast<float>(Step()) * 0x1p-32f, 1 - 0x1p-24f);
  }

  /// In [0, 1).
  double NextDouble() { return Step() / static_cast<double>(kModulus); }

  /// In [0, maxValue).
  int Next(int maxValue) { return TruncateToInt(NextDouble() * maxValue); }

  /// Within `delta` of `midPoint`.
  float RandomBracket(float midPoint, float delta);

  /// Between `minDelta` and `maxDelta` away from `midPoint`, on either side.
  float RandomBracket(float midPoint, float minDelta, float maxDelta);

  float Gaussian(float mean, float stdDev);
  Vector2 RandomVector(float minLength, float maxLength);
  Vector3 RandomVector3(float minLength, float maxLength);

  /// Points into `list`; null when that is empty.
  template <typename List>
  auto GetRandomElement(List& list) -> decltype(&*std::begin(list)) {
    if (std::empty(list)) return nullptr;
    return &*std::next(std::begin(list), Next(static_cast<int>(std::size(list))));
  }

  /// One of the elements that pass `filter`; null when none does.
  template <typename List, typename Filter>
  auto GetRandomElement(List& list, Filter filter) -> decltype(&*std::begin(list)) {
    const auto count = static_cast<int>(std::ranges::count_if(list, filter));
    if (count == 0) return nullptr;
    int toSkip = Next(count);
    for (auto& element : list) {
      if (filter(element) && toSkip-- == 0) return &element;
    }
    return nullptr;
  }

  template <typename List>
  void RandomizeList(List& list) {
    for (auto i = static_cast<int>(std::size(list)); i > 1; --i) {
      std::iter_swap(std::begin(list) + Next(i), std::begin(list) + (i - 1));
    }
  }

 private:
  static constexpr std::uint32_t kModulus = 0xFFFFFFFF;

  std::uint32_t Step() { return seed = seed * 16807u % kModulus; }

  std::uint32_t seed = 0;
};

}  // namespace Kelvane
