#pragma once

#include <string>

#include "math/Matrix.h"
#include "math/Vector3.h"

namespace Kelvane::PlatformConversions {

/// Our host takes the engine's own math types, so these two change nothing.
constexpr Vector3 ToPlatformVector3(Vector3 vector) { return vector; }
constexpr Matrix ToPlatformMatrix(const Matrix& matrix) { return matrix; }

/// Empties `text` and releases its storage.
inline void Clear(std::string& text) { std::string().swap(text); }

}  // namespace Kelvane::PlatformConversions
