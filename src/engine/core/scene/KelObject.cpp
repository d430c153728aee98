/*
 * Holds the default behaviour of scene objects: joining and leaving a collision group, and
 * ordering by priority.
 */
#include "engine/core/scene/KelObject.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/core/scene/KelScene.h"

namespace Kelvane {

void KelObject::AddedToGame() {
  // shared_from_this needs an object that a shared_ptr already owns, and throws std::bad_weak_ptr
  // otherwise.
  if (collisionGroup && Scene) Scene->RegisterForCollisions(shared_from_this());
}

void KelObject::RemovedFromGame() {
  if (collisionGroup && Scene) Scene->UnregisterForCollisions(*this);
}

float KelObject::GetDistance(const KelObject& /*otherObject*/) const {
  throw std::logic_error("An object without a position has no distance to another");
}

void KelObject::SetCollisionGroup(std::optional<std::string> name, bool collisionEnabled) {
  collisionGroup = std::move(name);
  CollisionEnabled = collisionEnabled;
}

int KelObject::CompareTo(const KelObject& other) const {
  if (CollisionPriority < other.CollisionPriority) return -1;
  if (CollisionPriority > other.CollisionPriority) return 1;
  // Reached for equal or NaN priorities: NaN against 1 gives 0 - 1 = -1, and two NaNs give 0.
  return int{std::isnan(other.CollisionPriority)} - int{std::isnan(CollisionPriority)};
}

}  // namespace Kelvane
