/*
 * Holds the two end points of a straight 2D line segment.
 */
#pragma once

#include "math/Vector2.h"

namespace Kelvane {

struct LineSegment {
  Vector2 Start;
  Vector2 End;
};

}  // namespace Kelvane
