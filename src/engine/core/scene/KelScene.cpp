/*
 * Owns the objects of a scene, updates and draws them in list order, and keeps named collision
 * groups for searches. Additions and removals can wait in toAdd and toRemove until the next
 * Update, because Objects must not change while it is walked. Collision groups don't wait: they
 * change as soon as AddObject or RemoveObject is called.
 */
#include "engine/core/scene/KelScene.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

#include "engine/core/scene/ISceneHost.h"
#include "engine/core/scene/Kel2DCollidableObject.h"

namespace Kelvane {
namespace {

/// Returns whether the list held the object.
bool RemoveFirst(auto& list, const KelObject& object) {
  // Compares addresses, and drops only the first match.
  const auto found = std::ranges::find(list, &object, &std::shared_ptr<KelObject>::get);
  if (found == list.end()) return false;
  list.erase(found);
  return true;
}

/// Throws when a visit adds to the list or removes from it.
void Walk(const KelScene::ObjectList& objects, const auto& visit) {
  const std::size_t count = objects.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Holds a share of its own, so the object outlives its visit even if the visit takes it off
    // the list.
    const std::shared_ptr<KelObject> object = objects[i];
    visit(*object);
    if (objects.size() != count) {
      throw std::logic_error("A scene's objects were changed while it was walking them");
    }
  }
}

}  // namespace

KelScene::~KelScene() {
  for (const ObjectList* list : {&Objects, &toAdd}) {
    for (const auto& object : *list) {
      // Objects since given to another scene keep that one. The field is written directly because
      // SetScene may refuse null, as KelDrawable's does.
      if (object->Scene == this) object->Scene = nullptr;
    }
  }
}

void KelScene::AddObject(std::shared_ptr<KelObject> object, bool addRightNow) {
  if (!object) throw std::invalid_argument("Cannot add a null object to a scene");
  // Comes first because AddedToGame registers with the object's Scene. If SetScene throws, no list
  // has changed.
  object->SetScene(this);
  // An object awaiting removal is still in Objects, so cancelling the removal is enough; pushing
  // it again would update and draw it twice.
  if (!RemoveFirst(toRemove, *object)) (addRightNow ? Objects : toAdd).push_back(object);
  object->AddedToGame();
}

void KelScene::RemoveObject(std::shared_ptr<KelObject> object, bool removeRightNow) {
  if (!object) throw std::invalid_argument("Cannot remove a null object from a scene");
  // An object still awaiting addition never reached Objects, so dropping it from the queue
  // completes the removal.
  if (!RemoveFirst(toAdd, *object)) {
    if (removeRightNow) {
      RemoveFirst(Objects, *object);
    } else if (std::ranges::find(Objects, object) != Objects.end()) {
      toRemove.push_back(object);
    }
  }
  // Runs even when no list held the object.
  object->RemovedFromGame();
}

void KelScene::RemoveAllObjects() { RemoveAllObjectsExcept(nullptr); }

void KelScene::RemoveAllObjectsExcept(const KelObject* keepObject) {
  // Walks a copy, as RemoveObject may erase from Objects. Objects still in toAdd are not visited,
  // and join at the next Update.
  for (const auto& object : ObjectList(Objects)) {
    if (object.get() != keepObject) RemoveObject(object);
  }
}

void KelScene::ApplyPendingChanges() {
  // Each queue is emptied before its entries are applied, so no change is applied twice.
  for (auto& object : std::exchange(toAdd, {})) Objects.push_back(std::move(object));
  for (const auto& object : std::exchange(toRemove, {})) RemoveFirst(Objects, *object);
}

void KelScene::Update(float secondsElapsed) {
  ApplyPendingChanges();
  Walk(Objects, [=](KelObject& object) { object.Update(secondsElapsed); });
}

void KelScene::Draw() {
  // Without a host the objects are still drawn, but unclipped.
  if (ScissorEnabled && ISceneHost::Current) {
    ISceneHost::Current->SetScissorRectangle(ScissorRectangle);
  }
  Walk(Objects, [](KelObject& object) { object.Draw(); });
}

void KelScene::SortObjects(
    const std::function<int(const KelObject&, const KelObject&)>& comparison) {
  // Sorts a copy, so that a comparison that throws loses no object.
  ObjectList sorted = Objects;
  // Stable, so objects that compare equal keep their update and draw order.
  std::ranges::stable_sort(sorted,
                           [&](const auto& a, const auto& b) { return comparison(*a, *b) < 0; });
  Objects = std::move(sorted);
}

KelScene::CollisionGroup& KelScene::GetCollisionGroup(std::string_view name) {
  // Creates the group when the name is new, unlike GetMembers, which returns an empty list and
  // adds nothing.
  return collisionGroups[std::string(name)];
}

KelScene::ObjectList KelScene::GetMembers(std::string_view collisionGroup) const {
  const auto group = collisionGroups.find(collisionGroup);
  if (group == collisionGroups.end()) return {};
  // A copy, so the caller can add or remove members while going through it.
  return {group->second.begin(), group->second.end()};
}

void KelScene::RegisterForCollisions(const std::shared_ptr<KelObject>& entity) {
  if (!entity || !entity->GetCollisionGroup()) {
    throw std::invalid_argument("Only an object with a collision group can be registered");
  }
  GetCollisionGroup(*entity->GetCollisionGroup()).AddSorted(entity);
}

void KelScene::UnregisterForCollisions(const KelObject& entity) {
  // Throws std::bad_optional_access for an object without a group. The name must still be the one
  // it registered under, since only that group is searched.
  const std::string& name = entity.GetCollisionGroup().value();
  const auto group = collisionGroups.find(name);
  if (group == collisionGroups.end()) {
    throw std::out_of_range("The scene has no collision group \"" + name + "\"");
  }
  RemoveFirst(group->second, entity);
}

std::shared_ptr<Kel2DCollidableObject> KelScene::FindClosest(const Kel2DCollidableObject& entity,
                                                             std::string_view collisionGroup,
                                                             float maxDistance,
                                                             const Filter& exclude) {
  return FindClosestBy<Kel2DCollidableObject>(collisionGroup, maxDistance, [&](const auto& member) {
    // Tested first, so no distance is worked out for an excluded member. The entity itself gets no
    // special treatment: if it belongs to the group, its distance is 0 unless the filter rejects
    // it.
    if (exclude && exclude(member)) return std::numeric_limits<float>::infinity();
    return entity.GetDistance(member);
  });
}

std::shared_ptr<Kel2DCollidableObject> KelScene::FindClosest(float x, float y,
                                                             std::string_view collisionGroup,
                                                             float maxDistance) {
  // Measures from each member's mid point, not its top-left corner.
  return FindClosestBy<Kel2DCollidableObject>(
      collisionGroup, maxDistance, [=](const auto& member) { return member.GetDistance(x, y); });
}

}  // namespace Kelvane
