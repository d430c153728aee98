#pragma once

#include <functional>
#include <vector>

namespace Kelvane {

struct FrameDelayedAction {
  /// The updates to let pass first: 0 runs in the next one.
  int FrameDelay = 0;
  std::function<void()> Action;
};

class FrameDelayedActions {
 public:
  void Add(FrameDelayedAction action) { pending.push_back(std::move(action)); }
  /// Runs the actions that are due, in order, each once even if it throws. Those that they add are
  /// first seen by the next update.
  void Update();
  void Clear() { pending.clear(); }

 private:
  std::vector<FrameDelayedAction> pending;
};

}  // namespace Kelvane
