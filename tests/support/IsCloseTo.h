#pragma once

#include <gmock/gmock.h>

#include "math/Vector3.h"

namespace Testing {

/// Matches a `Vector3` that is within rounding of `expected`.
MATCHER_P(IsCloseTo, expected, "is close to " + expected.ToString()) {
  *result_listener << "it is " << arg.ToString();
  return Kelvane::Vector3::Distance(arg, expected) < 1e-4f;
}

}  // namespace Testing
