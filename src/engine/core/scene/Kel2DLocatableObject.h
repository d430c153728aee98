#pragma once

#include "engine/core/scene/KelObject.h"
#include "math/Vector2.h"

namespace Kelvane {

/// A scene object with a position in game pixels, y down.
class Kel2DLocatableObject : public KelObject {
 public:
  Vector2 GetPosition() const { return {X, Y}; }
  void SetPosition(Vector2 value) {
    X = value.X;
    Y = value.Y;
  }

  /// Throws `std::bad_cast` unless the other object has a 2D position too.
  float GetDistance(const KelObject& otherObject) const override {
    const auto& other = dynamic_cast<const Kel2DLocatableObject&>(otherObject);
    return GetDistance(other.X, other.Y);
  }

  virtual float GetDistance(float otherX, float otherY) const {
    return Vector2::Distance(GetPosition(), {otherX, otherY});
  }

  float X = 0;
  float Y = 0;
};

}  // namespace Kelvane
