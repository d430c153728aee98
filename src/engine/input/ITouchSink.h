#pragma once

#include "engine/input/KelGesture.h"
#include "engine/input/KelTouch.h"

namespace Kelvane {

/// Receives the frame's touches and gestures. Both operations answer whether they were handled.
class ITouchSink {
 public:
  virtual ~ITouchSink() = default;

  virtual bool HandleTouch(const KelTouch& touch) = 0;
  virtual bool HandleGesture(const KelGesture& gesture) = 0;
};

}  // namespace Kelvane
