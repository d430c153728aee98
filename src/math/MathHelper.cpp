/*
 * Wraps the standard sine and cosine; the inner casts select their double overloads for float
 * arguments.
 */
#include "math/MathHelper.h"

#include <cmath>

namespace Kelvane::MathHelper {

float Sin(float radians) { return static_cast<float>(std::sin(static_cast<double>(radians))); }

float Cos(float radians) { return static_cast<float>(std::cos(static_cast<double>(radians))); }

}  // namespace Kelvane::MathHelper
