#pragma once

#include <algorithm>
#include <concepts>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Kelvane {

/// A value that can be interpolated toward another of its type.
template <typename T>
concept ILerpable = requires(const T& value, float lerp) {
  { value.LerpTo(value, lerp) } -> std::convertible_to<T>;
};

/// Pairs of key and value, which the caller adds in ascending order of key.
template <ILerpable T>
class GradientCollection : public std::vector<std::pair<float, T>> {
 public:
  using std::vector<std::pair<float, T>>::vector;

  void Add(float key, T value) { this->emplace_back(key, std::move(value)); }

  /// Interpolates between the keys around `gradient`; beyond them gives the nearest value.
  /// Throws std::out_of_range when there are none.
  T GetGradientValue(float gradient) const {
    if (this->empty()) throw std::out_of_range("The gradient has no keys");
    const auto next = std::find_if(this->begin(), this->end(),
                                   [&](const auto& stop) { return stop.first > gradient; });
    if (next == this->begin()) return next->second;
    const auto& [key, value] = *std::prev(next);
    if (next == this->end()) return value;
    return value.LerpTo(next->second, (gradient - key) / (next->first - key));
  }
};

}  // namespace Kelvane
