/*
 * Moves a point body: forces and extra drag gather between updates and are spent by the next,
 * while impulses act at once.
 */
#include "engine/core/scene/PhysicsEntity.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Kelvane {

void PhysicsEntity::Initialize() {
  Velocity = {};
  Rotation = {};
}

void PhysicsEntity::Update(float secondsElapsed) {
  if (const float drag = Drag + temporaryDrag; drag > 0) ApplyForce(-Velocity * drag);
  // Position moves by the velocity from before this step's force. At velocity 10, drag 5, no other
  // force and 0.01 seconds, it gains 0.1 and velocity falls to 9.5.
  Position = Position + Velocity * secondsElapsed;
  Velocity = Velocity + force * secondsElapsed;
  force = Gravity;
  temporaryDrag = 0;
}

float PhysicsEntity::GetDistance(const KelObject& otherObject) const {
  const auto* other = dynamic_cast<const PhysicsEntity*>(&otherObject);
  if (!other) {
    throw std::invalid_argument(
        "Can't calculate distance unless the other entity is a PhysicsEntity");
  }
  return Vector3::Distance(Position, other->Position);
}

void PhysicsEntity::AddTemporaryDrag(float drag, float maxDrag) {
  if (maxDrag > temporaryDrag) temporaryDrag = std::min(temporaryDrag + drag, maxDrag);
}

void PhysicsEntity::ApplyImpulse(Vector3 impulse) {
  // One NaN would stay in the velocity and spread to the position.
  if (std::isnan(impulse.X) || std::isnan(impulse.Y) || std::isnan(impulse.Z)) return;
  Velocity = Velocity + impulse;
}

}  // namespace Kelvane
