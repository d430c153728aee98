#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace Kelvane {

/// A vector that `AddSorted` keeps in ascending order.
template <typename T, typename Less = std::less<T>>
class OrderedList : public std::vector<T> {
 public:
  using std::vector<T>::vector;

  /// A value equal to some elements goes in front of the one that the bisection meets first.
  void AddSorted(T value) {
    const std::ptrdiff_t position = FindPosition(value);
    this->insert(this->begin() + position, std::move(value));
  }

 private:
  std::ptrdiff_t FindPosition(const T& value) const {
    const Less less{};
    std::ptrdiff_t low = 0;
    std::ptrdiff_t high = std::ssize(*this) - 1;
    while (low <= high) {
      const std::ptrdiff_t middle = low + (high - low) / 2;
      const T& element = this->begin()[middle];
      if (less(element, value)) {
        low = middle + 1;
      } else if (less(value, element)) {
        high = middle - 1;
      } else {
        return middle;
      }
    }
    return low;
  }
};

}  // namespace Kelvane
