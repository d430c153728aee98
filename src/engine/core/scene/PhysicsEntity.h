#pragma once

#include "engine/core/scene/KelObject.h"
#include "math/Vector2.h"
#include "math/Vector3.h"

namespace Kelvane {

/// A point body of unit mass, advanced by one explicit Euler step per update.
class PhysicsEntity : public KelObject {
 public:
  /// Clears the velocity and the rotation for reuse from a pool.
  void Initialize() override;
  void Update(float secondsElapsed) override;
  float GetDistance(const KelObject& otherObject) const override;

  /// Called by the collision passes of a 3D scene.
  virtual bool CollideXY(PhysicsEntity& /*otherBody*/) { return false; }

  /// `otherEntity` is null when the contact is with a plane.
  virtual void Collide(PhysicsEntity* /*otherEntity*/, Vector3 /*position*/, Vector3 /*normal*/) {}

  /// Adds drag for the next step only, up to a total of `maxDrag`. Never lowers it.
  virtual void AddTemporaryDrag(float drag, float maxDrag);

  /// Acts in the next step only.
  void ApplyForce(Vector3 newForce) { force = force + newForce; }
  void ClearForce() { force = {}; }

  /// Changes the velocity at once. An impulse that holds a NaN is ignored.
  void ApplyImpulse(Vector3 impulse);

  Vector2 GetPosition2D() const { return {Position.X, Position.Y}; }

  Vector3 Position{};
  Vector3 Velocity{};
  /// The force that each step leaves for the next, so a body's first step is weightless.
  Vector3 Gravity{};
  float Drag = 5;
  /// Both are kept for owners and subclasses; the body does not read them.
  Vector3 Rotation{};
  bool CreatesCollisionResponse = true;

 private:
  Vector3 force{};
  float temporaryDrag = 0;
};

}  // namespace Kelvane
