#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace Quendra {

/// An array of fixed length whose copies all refer to the same elements, so that a colour edited
/// in one model shows in every model that was handed its palette. Assigning to a `SharedArray`
/// rebinds that one handle and leaves the others with the old elements. Empty stands for "none".
template <typename T>
class SharedArray {
 public:
  using value_type = T;

  SharedArray() : SharedArray(std::vector<T>{}) {}
  SharedArray(std::vector<T> values) : items(std::make_shared<std::vector<T>>(std::move(values))) {}
  SharedArray(std::initializer_list<T> values) : SharedArray(std::vector<T>(values)) {}

  // Moving copies, so that a handle always has an array.
  SharedArray(const SharedArray&) = default;
  SharedArray& operator=(const SharedArray&) = default;

  /// Throws `std::out_of_range` for a bad index; inner loops take a `Span` first.
  T& operator[](std::size_t index) { return items->at(index); }
  const T& operator[](std::size_t index) const { return items->at(index); }

  std::size_t size() const { return items->size(); }
  bool empty() const { return items->empty(); }
  T* begin() { return items->data(); }
  T* end() { return begin() + size(); }
  const T* begin() const { return items->data(); }
  const T* end() const { return begin() + size(); }

  std::span<const T> Span() const { return *items; }
  std::vector<T> ToVector() const { return *items; }
  /// The same elements, for a reader that does not know this type.
  std::shared_ptr<const std::vector<T>> Share() const { return items; }

  /// A separate array with the same entries.
  SharedArray Clone() const { return ToVector(); }

  /// A separate array cut to `length`, or padded to it with `padding`.
  SharedArray Resized(std::size_t length, const T& padding = T{}) const {
    std::vector<T> values = ToVector();
    values.resize(length, padding);
    return values;
  }

  bool IsSharedWith(const SharedArray& other) const { return items == other.items; }

  /// Compares the entries.
  bool operator==(const SharedArray& other) const { return *items == *other.items; }

 private:
  std::shared_ptr<std::vector<T>> items;
};

}  // namespace Quendra
