#pragma once

#include "engine/core/scene/KelScene.h"
#include "engine/util/KelColor.h"
#include "math/Vector3.h"

namespace Kelvane {

class KelImage;
class PhysicsEntity;

/// A scene whose collision groups hold physics bodies. The collision passes skip members whose
/// collisions are disabled, and do nothing for a group that does not exist.
class KelScene3D : public KelScene {
 public:
  using KelScene::FindClosest;

  /// The nearest member closer than `maxDistance`, or null. It may be `entity` itself.
  std::shared_ptr<PhysicsEntity> FindClosest(const PhysicsEntity& entity,
                                             std::string_view collisionGroup, float maxDistance);

  /// Has `entity` collide with every member.
  void Collide(PhysicsEntity& entity, std::string_view collisionGroup);

  /// Has every member of the first group collide with every member of the second.
  void Collide(std::string_view collisionGroup1, std::string_view collisionGroup2);

  /// Has every member collide with those after it.
  void InterCollide(std::string_view collisionGroup);

  /// Both draw through the quad batch of the image's texture.
  void DrawQuad(const std::shared_ptr<KelImage>& image, Vector3 bottomLeft, KelColor blColor,
                Vector3 topLeft, KelColor tlColor, Vector3 topRight, KelColor trColor,
                Vector3 bottomRight, KelColor brColor);
  void DrawQuad(const std::shared_ptr<KelImage>& image, const Rectangle& srcRectangle,
                Vector3 bottomLeft, KelColor blColor, Vector3 topLeft, KelColor tlColor,
                Vector3 topRight, KelColor trColor, Vector3 bottomRight, KelColor brColor);
};

}  // namespace Kelvane
