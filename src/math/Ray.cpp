#include "math/Ray.h"

#include <cmath>

namespace Kelvane {

std::optional<float> Ray::Intersects(const Plane& plane) const {
  constexpr float kParallel = 1e-4f;
  constexpr float kOnPlane = 1e-5f;

  const float approach = Vector3::Dot(Direction, plane.Normal);
  if (std::abs(approach) < kParallel) return std::nullopt;

  const float t = (-plane.D - Vector3::Dot(plane.Normal, Position)) / approach;
  if (t >= 0) return t;
  // A start that lies on the plane within rounding is a hit.
  if (t >= -kOnPlane) return 0.0f;
  return std::nullopt;
}

bool Ray::Intersects(const Plane& plane, Vector3& position) const {
  const std::optional<float> t = Intersects(plane);
  position = t ? Position + Direction * *t : Vector3::Zero;
  return t.has_value();
}

}  // namespace Kelvane
