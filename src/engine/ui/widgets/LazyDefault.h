#pragma once

#include <optional>
#include <utility>

#include "engine/core/ResetHook.h"

namespace Kelvane {

/// A static default that depends on the loaded content or the UI scale. Unless it has been
/// assigned, it is worked out when first read. It is forgotten when the run ends.
template <typename T>
class LazyDefault {
 public:
  explicit LazyDefault(T (*compute)()) : compute(compute) {}
  LazyDefault(const LazyDefault&) = delete;

  LazyDefault& operator=(T newValue) {
    value = std::move(newValue);
    return *this;
  }

  const T& Get() {
    if (!value) value = compute();
    return *value;
  }
  operator const T&() { return Get(); }

 private:
  T (*compute)();
  std::optional<T> value;
  ResetHook reset{[this] { value.reset(); }};
};

}  // namespace Kelvane
