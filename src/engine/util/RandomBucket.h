#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/util/KelRandom.h"

namespace Kelvane {

/// Hands out its items in random order, each once before any comes again.
template <typename T>
class RandomBucket {
 public:
  /// Draws from a generator of its own, seeded from the clock.
  RandomBucket() : random(std::make_shared<KelRandom>()) {}

  explicit RandomBucket(std::shared_ptr<KelRandom> generator) : random(std::move(generator)) {
    if (!random) throw std::invalid_argument("RandomBucket: no generator");
  }

  void SetSeed(std::uint32_t seed) { random->SetSeed(seed); }

  RandomBucket& Add(const T& value, int number = 1) {
    for (int i = 0; i < number; ++i) chooseList.push_back(value);
    return *this;
  }

  RandomBucket& Add(const std::vector<T>& values) {
    chooseList.insert(chooseList.end(), values.begin(), values.end());
    return *this;
  }

  /// Throws std::out_of_range when the bucket holds nothing at all.
  T Choose() {
    if (chooseList.empty()) chooseList.swap(discardList);
    if (chooseList.empty()) throw std::out_of_range("Chose from an empty bucket");
    const auto chosen = chooseList.begin() + random->Next(ChooseCount());
    discardList.push_back(std::move(*chosen));
    chooseList.erase(chosen);
    return discardList.back();
  }

  void Clear() {
    chooseList.clear();
    discardList.clear();
  }

  /// Puts the drawn items back.
  void Reset() {
    Add(discardList);
    discardList.clear();
  }

  /// The number of items left to draw.
  int ChooseCount() const { return static_cast<int>(chooseList.size()); }
  int TotalCount() const { return static_cast<int>(chooseList.size() + discardList.size()); }

  /// The items left to draw, then the drawn ones.
  std::vector<T> AllItems() const {
    std::vector<T> items = chooseList;
    items.insert(items.end(), discardList.begin(), discardList.end());
    return items;
  }

 private:
  std::vector<T> chooseList;
  std::vector<T> discardList;
  std::shared_ptr<KelRandom> random;
};

class BoolBucket : public RandomBucket<bool> {
 public:
  explicit BoolBucket(std::shared_ptr<KelRandom> generator, int numTrue = 1, int numFalse = 1)
      : RandomBucket(std::move(generator)) {
    Add(true, numTrue).Add(false, numFalse);
  }
};

}  // namespace Kelvane
