#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/util/ObjectPool.h"

namespace Kelvane {

class KelScene;

class IUpdateable {
 public:
  virtual ~IUpdateable() = default;
  virtual void Update(float secondsElapsed) = 0;
};

class IDrawable {
 public:
  virtual ~IDrawable() = default;
  virtual void Draw() = 0;
};

/// The base of everything that a scene holds. Scenes share the ownership of their objects.
class KelObject : public IInitializable,
                  public IDrawable,
                  public IUpdateable,
                  public std::enable_shared_from_this<KelObject> {
 public:
  void Initialize() override {}
  void Update(float /*secondsElapsed*/) override {}
  void Draw() override {}

  virtual void SetScene(KelScene* scene) { Scene = scene; }

  /// Called at once by the scene's `AddObject`, even when the addition is deferred. Joins the
  /// collision group.
  virtual void AddedToGame();

  /// Called at once by the scene's `RemoveObject`. Leaves the collision group.
  virtual void RemovedFromGame();

  /// Throws unless both objects have a position of the same kind.
  virtual float GetDistance(const KelObject& otherObject) const;

  const std::optional<std::string>& GetCollisionGroup() const { return collisionGroup; }

  /// Only names the group, so call it before the object is added to a scene.
  void SetCollisionGroup(std::optional<std::string> name, bool collisionEnabled = true);

  /// -1, 0 or 1 by ascending collision priority, NaN first.
  int CompareTo(const KelObject& other) const;

  /// The scene that the object was last given; not owned.
  KelScene* Scene = nullptr;
  bool CollisionEnabled = false;
  /// Places the object in its collision group when it joins.
  float CollisionPriority = 0.5f;

 private:
  std::optional<std::string> collisionGroup;
};

/// Throws `std::bad_cast` when the object is of another kind.
template <typename T>
std::shared_ptr<T> ObjectCast(const std::shared_ptr<KelObject>& object) {
  return {object, &dynamic_cast<T&>(*object)};
}

}  // namespace Kelvane
