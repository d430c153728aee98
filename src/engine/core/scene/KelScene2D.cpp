/*
 * Answers pixel-exact collision queries over the scene's named groups and hands image drawing to
 * the hooks that subclasses fill in. A query walks one group, casts its members to 2D collidables
 * and leaves the pixel work to `PixelCollision`. The forms without a mask argument pass the
 * entity's own. Queries that call out to other code during the walk use a copy of the group.
 */
#include "engine/core/scene/KelScene2D.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/core/scene/ISceneHost.h"
#include "engine/core/scene/Kel2DCollidableObject.h"
#include "engine/core/scene/PixelCollision.h"
#include "engine/draw/KelImage.h"
#include "engine/util/Frame.h"
#include "math/Convert.h"

namespace Kelvane {
namespace {

// The address test lets an entity query a group that it belongs to without finding itself.
bool Touches(const Kel2DCollidableObject& entity, const KelMask* mask,
             const Kel2DCollidableObject& member) {
  return &member != &entity &&
         PixelCollision::CheckCollision(entity, mask, member, member.Mask.get());
}

}  // namespace

// Without a current host the pointer stays null and the scene can still be built; `Context` is
// what throws later.
KelScene2D::KelScene2D()
    : GraphicsContext(ISceneHost::Current ? ISceneHost::Current->GetGraphicsContext2D() : nullptr) {
}

Kel2DGraphicsContext& KelScene2D::Context() const {
  if (!GraphicsContext) throw std::logic_error("The scene has no graphics context");
  return *GraphicsContext;
}

Rectangle KelScene2D::GetCameraRectangle() const {
  return {TruncateToInt(CameraX), TruncateToInt(CameraY), Frame::ScreenWidth, Frame::ScreenHeight};
}

void KelScene2D::DrawImage(const std::shared_ptr<KelImage>& image, float x, float y, float depth,
                           KelColor color, float scale, SpriteEffects spriteEffects) {
  if (!image) throw std::invalid_argument("Cannot draw a null image");
  DrawPlaced(image, x, y, depth, image->GetBounds(), color, scale, spriteEffects);
}

std::shared_ptr<Kel2DCollidableObject> KelScene2D::CheckCollision(
    const Kel2DCollidableObject& entity, std::string_view collisionGroup) {
  return CheckCollision(entity, entity.Mask.get(), collisionGroup);
}

std::shared_ptr<Kel2DCollidableObject> KelScene2D::CheckCollision(
    const Kel2DCollidableObject& entity, const KelMask* mask, std::string_view collisionGroup) {
  // The group is kept in order, so the first hit is the answer and the walk can stop. An unknown
  // name makes an empty group and gives null.
  for (const auto& object : GetCollisionGroup(collisionGroup)) {
    auto member = ObjectCast<Kel2DCollidableObject>(object);
    if (Touches(entity, mask, *member)) return member;
  }
  return nullptr;
}

std::shared_ptr<Kel2DCollidableObject> KelScene2D::CheckClosestCollision(
    const Kel2DCollidableObject& entity, std::string_view collisionGroup) {
  return CheckClosestCollision(entity, entity.Mask.get(), collisionGroup);
}

std::shared_ptr<Kel2DCollidableObject> KelScene2D::CheckClosestCollision(
    const Kel2DCollidableObject& entity, const KelMask* mask, std::string_view collisionGroup,
    const Filter& admit) {
  std::shared_ptr<Kel2DCollidableObject> best;
  float bestPriority = 0;
  float bestDistance = std::numeric_limits<float>::max();
  // Walks a copy, since `admit` is the caller's code and may change the group.
  for (const auto& object : CollisionGroup(GetCollisionGroup(collisionGroup))) {
    const auto member = ObjectCast<Kel2DCollidableObject>(object);
    const float priority = member->CollisionPriority;
    const float distance = std::abs(entity.GetMidX() - member->GetMidX());
    // Take three touching members in this order: priority 1 at distance 3, priority 2 at distance
    // 50, priority 2 at distance 20. The second replaces the first by priority, and the third
    // replaces the second by distance.
    const bool isBetter =
        priority > bestPriority || (priority == bestPriority && distance < bestDistance);
    // The cheap comparison comes first, so pixels are read only for a member that would win.
    // `admit` comes last and therefore does not hear of every touching member.
    if (isBetter && Touches(entity, mask, *member) && (!admit || admit(*member))) {
      best = member;
      bestPriority = priority;
      bestDistance = distance;
    }
  }
  return best;
}

void KelScene2D::AccumulateIntersectionCenter(Kel2DCollidableObject& entity, const KelMask& mask,
                                              std::string_view collisionGroup, float& centerX,
                                              float& centerY, int& numPixels,
                                              bool notifyCollisions) {
  for (const auto& object : GetMembers(collisionGroup)) {
    if (object.get() == &entity) continue;
    const auto member = ObjectCast<Kel2DCollidableObject>(object);
    // Read anew for each member, because an earlier receiver's `Collide` may have moved the
    // entity.
    const Rectangle box = entity.GetBoundingBox();
    const Rectangle memberBox = member->GetBoundingBox();
    const bool overlaps =
        member->Mask ? PixelCollision::AccumulateIntersectionCenter(
                           box, mask, memberBox, *member->Mask, centerX, centerY, numPixels)
                     : PixelCollision::AccumulateIntersectionCenter(box, mask, memberBox, centerX,
                                                                    centerY, numPixels);
    auto* receiver = dynamic_cast<ICollisionReceiver*>(member.get());
    if (overlaps && notifyCollisions && receiver) receiver->Collide(entity);
  }
}

}  // namespace Kelvane
