#pragma once

#include <stdexcept>
#include <utility>
#include <vector>

namespace Kelvane {

/// A vector whose end is the top of a stack.
template <typename T>
class SimpleStack : public std::vector<T> {
 public:
  void Push(T item) { this->push_back(std::move(item)); }

  /// Throws std::out_of_range when the stack is empty.
  T Pop() {
    if (this->empty()) throw std::out_of_range("Popped an empty stack");
    T item = std::move(this->back());
    this->pop_back();
    return item;
  }
};

}  // namespace Kelvane
