#pragma once

#include <functional>
#include <utility>

namespace Kelvane {

/// Puts static state back as it was at launch when a run ends: after the game has been destroyed,
/// and before the graphics context is. Define one at namespace scope beside the state:
///
///     const ResetHook resetToggleGroups([] { toggleGroups.clear(); });
class ResetHook {
 public:
  explicit ResetHook(std::function<void()> reset) : reset(std::move(reset)), next(first) {
    first = this;
  }
  ResetHook(const ResetHook&) = delete;
  ResetHook& operator=(const ResetHook&) = delete;

  static void RunAll() {
    for (const ResetHook* hook = first; hook; hook = hook->next) hook->reset();
  }

 private:
  static inline constinit const ResetHook* first = nullptr;

  std::function<void()> reset;
  const ResetHook* next;
};

}  // namespace Kelvane
