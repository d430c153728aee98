/*
 * Walks the queue by index, since an action may add entries and so invalidate iterators.
 */
#include "engine/core/FrameDelayedAction.h"

namespace Kelvane {

void FrameDelayedActions::Update() {
  auto next = std::ptrdiff_t{0};
  for (auto remaining = pending.size(); remaining > 0; --remaining) {
    const auto entry = pending.begin() + next;
    if (entry->FrameDelay > 0) {
      --entry->FrameDelay;
      ++next;
      continue;
    }
    const auto action = std::move(entry->Action);
    // The next entry moves into this index, so `next` stays.
    pending.erase(entry);
    if (action) action();
  }
}

}  // namespace Kelvane
