/*
 * Runs nearest-member searches and collision passes over groups of physics bodies, and forwards
 * quads to the batch of their image. The passes walk copies from `GetMembers`, so a body's
 * `CollideXY` may add or remove scene objects meanwhile. `CollideXY` is called on one body of a
 * pair with the other as its argument, and its result is not used.
 */
#include "engine/core/scene/KelScene3D.h"

#include <span>

#include "engine/core/scene/PhysicsEntity.h"
#include "engine/draw/QuadBatch.h"

namespace Kelvane {
namespace {

void CollideWithEach(PhysicsEntity& entity, std::span<const std::shared_ptr<KelObject>> members) {
  for (const auto& member : members) {
    // The flag is read just before the call, so a member that an earlier contact disabled is
    // skipped within the same pass.
    if (member->CollisionEnabled) entity.CollideXY(*ObjectCast<PhysicsEntity>(member));
  }
}

}  // namespace

std::shared_ptr<PhysicsEntity> KelScene3D::FindClosest(const PhysicsEntity& entity,
                                                       std::string_view collisionGroup,
                                                       float maxDistance) {
  // With a limit of 10 and members at 8, 5 and 5, the limit shrinks to 8, then 5, and the first of
  // the equals is kept.
  return FindClosestBy<PhysicsEntity>(
      collisionGroup, maxDistance, [&](const auto& member) { return entity.GetDistance(member); });
}

void KelScene3D::Collide(PhysicsEntity& entity, std::string_view collisionGroup) {
  CollideWithEach(entity, GetMembers(collisionGroup));
}

void KelScene3D::Collide(std::string_view collisionGroup1, std::string_view collisionGroup2) {
  for (const auto& member : GetMembers(collisionGroup1)) {
    // The second group is copied again for each enabled member of the first, so later members see
    // its changes.
    if (member->CollisionEnabled) Collide(*ObjectCast<PhysicsEntity>(member), collisionGroup2);
  }
}

void KelScene3D::InterCollide(std::string_view collisionGroup) {
  const ObjectList members = GetMembers(collisionGroup);
  for (auto member = members.begin(); member != members.end(); ++member) {
    if (!(*member)->CollisionEnabled) continue;
    // For A, B and C, A meets B and C, then B meets C. Each pair comes up once, and no body meets
    // itself.
    CollideWithEach(*ObjectCast<PhysicsEntity>(*member), {member + 1, members.end()});
  }
}

void KelScene3D::DrawQuad(const std::shared_ptr<KelImage>& image, Vector3 bottomLeft,
                          KelColor blColor, Vector3 topLeft, KelColor tlColor, Vector3 topRight,
                          KelColor trColor, Vector3 bottomRight, KelColor brColor) {
  QuadBatch::GetQuadBatch(image).DrawQuad(image, bottomLeft, blColor, topLeft, tlColor, topRight,
                                          trColor, bottomRight, brColor);
}

void KelScene3D::DrawQuad(const std::shared_ptr<KelImage>& image, const Rectangle& srcRectangle,
                          Vector3 bottomLeft, KelColor blColor, Vector3 topLeft, KelColor tlColor,
                          Vector3 topRight, KelColor trColor, Vector3 bottomRight,
                          KelColor brColor) {
  QuadBatch::GetQuadBatch(image).DrawQuad(image, srcRectangle, bottomLeft, blColor, topLeft,
                                          tlColor, topRight, trColor, bottomRight, brColor);
}

}  // namespace Kelvane
