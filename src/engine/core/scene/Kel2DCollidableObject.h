#pragma once

#include <memory>

#include "engine/core/scene/Kel2DLocatableObject.h"
#include "math/Rectangle.h"

namespace Kelvane {

class KelMask;
class KelScene2D;

/// A 2D object with a size. Its position is its top-left corner; distances run from its mid point.
class Kel2DCollidableObject : public Kel2DLocatableObject {
 public:
  float GetMidX() const { return X + Width * 0.5f; }
  void SetMidX(float value) { X = value - Width * 0.5f; }
  float GetMidY() const { return Y + Height * 0.5f; }
  void SetMidY(float value) { Y = value - Height * 0.5f; }
  Vector2 GetMidPoint() const { return {GetMidX(), GetMidY()}; }
  void SetMidPoint(Vector2 value);

  /// Null unless the object is in a 2D scene.
  KelScene2D* GetScene2D() const;

  /// To the other's mid point. Throws `std::bad_cast` unless it is collidable too.
  float GetDistance(const KelObject& otherObject) const override;
  float GetDistance(float otherX, float otherY) const override;

  /// The position and size, each truncated toward zero.
  virtual Rectangle GetBoundingBox() const;

  float Width = 0;
  float Height = 0;
  /// The solid pixels of the bounding box; null makes them all solid.
  std::shared_ptr<KelMask> Mask;
};

/// Lets an object hear of the overlaps that a 2D scene finds.
class ICollisionReceiver {
 public:
  virtual ~ICollisionReceiver() = default;
  virtual void Collide(Kel2DCollidableObject& otherObject) = 0;
};

}  // namespace Kelvane
