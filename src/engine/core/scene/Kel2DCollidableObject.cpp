/*
 * Derives mid points, distances and a whole-pixel box from the float position and size, storing
 * nothing extra.
 */
#include "engine/core/scene/Kel2DCollidableObject.h"

#include "engine/core/scene/KelScene2D.h"
#include "math/Convert.h"

namespace Kelvane {

void Kel2DCollidableObject::SetMidPoint(Vector2 value) {
  SetMidX(value.X);
  SetMidY(value.Y);
}

KelScene2D* Kel2DCollidableObject::GetScene2D() const { return dynamic_cast<KelScene2D*>(Scene); }

float Kel2DCollidableObject::GetDistance(const KelObject& otherObject) const {
  const auto& other = dynamic_cast<const Kel2DCollidableObject&>(otherObject);
  return GetDistance(other.GetMidX(), other.GetMidY());
}

float Kel2DCollidableObject::GetDistance(float otherX, float otherY) const {
  return Vector2::Distance(GetMidPoint(), {otherX, otherY});
}

Rectangle Kel2DCollidableObject::GetBoundingBox() const {
  // Position and size are truncated separately: X 1.9 with Width 1.9 gives a box from 1 to 2,
  // although the object reaches 3.8.
  return {TruncateToInt(X), TruncateToInt(Y), TruncateToInt(Width), TruncateToInt(Height)};
}

}  // namespace Kelvane
