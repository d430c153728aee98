#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/scene/KelObject.h"
#include "engine/util/OrderedList.h"
#include "math/Matrix.h"
#include "math/Rectangle.h"

namespace Kelvane {

class Kel2DCollidableObject;

/// The objects of one screen, updated and drawn in list order, and their collision groups.
/// A query throws `std::bad_cast` when its group holds an object of a kind that it cannot test.
class KelScene {
 public:
  using ObjectList = std::vector<std::shared_ptr<KelObject>>;
  struct ByPriority {
    bool operator()(const auto& a, const auto& b) const { return a->CompareTo(*b) < 0; }
  };
  using CollisionGroup = OrderedList<std::shared_ptr<KelObject>, ByPriority>;
  using Filter = std::function<bool(const Kel2DCollidableObject&)>;

  KelScene() = default;
  KelScene(const KelScene&) = delete;
  KelScene& operator=(const KelScene&) = delete;
  /// Clears the scene link of the objects that it holds.
  virtual ~KelScene();

  virtual Matrix GetCameraTransform() const { return Matrix::Identity; }

  /// Unless `addRightNow`, the object joins `Objects` at the start of the next update. While the
  /// scene updates or draws, only deferred additions and removals are allowed.
  virtual void AddObject(std::shared_ptr<KelObject> object, bool addRightNow = false);
  virtual void RemoveObject(std::shared_ptr<KelObject> object, bool removeRightNow = false);

  /// Both are deferred, and leave pending additions alone.
  virtual void RemoveAllObjects();
  void RemoveAllObjectsExcept(const KelObject* keepObject);

  /// Applies the pending additions and removals, then updates every object.
  virtual void Update(float secondsElapsed);
  virtual void Draw();

  /// `comparison` is negative when its first object belongs before its second.
  void SortObjects(const std::function<int(const KelObject&, const KelObject&)>& comparison);

  /// Makes the group when there is none of that name.
  CollisionGroup& GetCollisionGroup(std::string_view name);
  void RegisterForCollisions(const std::shared_ptr<KelObject>& entity);
  /// Throws when the scene has no group of the name that the object now carries.
  void UnregisterForCollisions(const KelObject& entity);

  /// The nearest member closer than `maxDistance`, from mid point to mid point, or null. It may be
  /// `entity` itself. A member for which `exclude` returns true is passed over.
  std::shared_ptr<Kel2DCollidableObject> FindClosest(const Kel2DCollidableObject& entity,
                                                     std::string_view collisionGroup,
                                                     float maxDistance, const Filter& exclude = {});
  std::shared_ptr<Kel2DCollidableObject> FindClosest(float x, float y,
                                                     std::string_view collisionGroup,
                                                     float maxDistance);

  /// In game pixels. `Draw` applies it when enabled and never resets it.
  Rectangle ScissorRectangle{};
  bool ScissorEnabled = false;
  ObjectList Objects;

 protected:
  /// A copy of a group, safe to walk while callbacks change the scene. Never makes the group.
  ObjectList GetMembers(std::string_view collisionGroup) const;

  /// The first of the members with the least `distanceTo`, if that is below `maxDistance`.
  template <typename T>
  std::shared_ptr<T> FindClosestBy(std::string_view collisionGroup, float maxDistance,
                                   const auto& distanceTo) {
    std::shared_ptr<T> closest;
    for (const auto& object : CollisionGroup(GetCollisionGroup(collisionGroup))) {
      const auto member = ObjectCast<T>(object);
      if (const float distance = distanceTo(*member); distance < maxDistance) {
        closest = member;
        maxDistance = distance;
      }
    }
    return closest;
  }

 private:
  void ApplyPendingChanges();

  std::map<std::string, CollisionGroup, std::less<>> collisionGroups;
  ObjectList toAdd;
  ObjectList toRemove;
};

}  // namespace Kelvane
