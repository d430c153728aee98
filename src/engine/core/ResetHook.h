#pragma once

#include <functional>
#include <utility>

namespace Kelvane {

/// Puts static state back as it was at launch. Define one at namespace scope beside the state:
///
///     const ResetHook resetTileSets([] { tileSets.clear(); });
///
/// A hook runs at its `Moment`: by default when a run ends, after the game has been destroyed and
/// before the graphics context is; or, for state that each game must begin without, as a game
/// starts to load its content, before it makes its UI root.
class ResetHook {
 public:
  enum class Moment { RunEnds, ContentLoads };

  explicit ResetHook(std::function<void()> reset, Moment moment = Moment::RunEnds)
      : reset(std::move(reset)), moment(moment), next(first) {
    first = this;
  }
  ResetHook(const ResetHook&) = delete;
  ResetHook& operator=(const ResetHook&) = delete;

  static void RunAll(Moment moment = Moment::RunEnds) {
    for (const ResetHook* hook = first; hook; hook = hook->next) {
      if (hook->moment == moment) hook->reset();
    }
  }

 private:
  static inline constinit const ResetHook* first = nullptr;

  std::function<void()> reset;
  Moment moment;
  const ResetHook* next;
};

}  // namespace Kelvane
