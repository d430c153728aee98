#pragma once

#include "engine/core/scene/KelScene.h"
#include "engine/util/KelColor.h"
#include "math/SpriteEffects.h"
#include "math/Vector2.h"

namespace Kelvane {

class Kel2DGraphicsContext;
class KelFont;
class KelImage;
class KelMask;

/// A scene of 2D objects, with pixel-exact collision queries. It draws nothing and never moves its
/// camera: subclasses decide how scene coordinates reach the screen.
class KelScene2D : public KelScene {
 public:
  KelScene2D();

  /// Here a value of its own, apart from `CameraX` and `CameraY`.
  virtual Vector2 GetCameraPosition() const { return cameraPosition; }
  virtual void SetCameraPosition(Vector2 value) { cameraPosition = value; }

  /// The part of the scene that the screen shows.
  virtual Rectangle GetCameraRectangle() const;

  void DrawImage(const std::shared_ptr<KelImage>& image, float x, float y, float depth,
                 KelColor color = KelColor::White, float scale = 1,
                 SpriteEffects spriteEffects = SpriteEffects::None);
  void DrawImage(const std::shared_ptr<KelImage>& image, float x, float y, float depth,
                 const Rectangle& srcRect, KelColor color = KelColor::White, float scale = 1,
                 SpriteEffects spriteEffects = SpriteEffects::None) {
    DrawPlaced(image, x, y, depth, srcRect, color, scale, spriteEffects);
  }
  void DrawImage(const std::shared_ptr<KelImage>& image, float depth, const Rectangle& srcRect,
                 const Rectangle& destRect, KelColor color = KelColor::White) {
    DrawStretched(image, depth, srcRect, destRect, color);
  }
  virtual void DrawRectangle(const Rectangle& /*destRect*/, float /*depth*/, KelColor /*color*/) {}
  virtual void DrawText(std::string_view /*text*/, const KelFont& /*font*/, float /*x*/,
                        float /*y*/, float /*depth*/, KelColor /*color*/, float /*scale*/) {}

  /// The other member of lowest priority that touches `entity`, or null. `mask` stands in for the
  /// entity's own and may be null.
  std::shared_ptr<Kel2DCollidableObject> CheckCollision(const Kel2DCollidableObject& entity,
                                                        std::string_view collisionGroup);
  std::shared_ptr<Kel2DCollidableObject> CheckCollision(const Kel2DCollidableObject& entity,
                                                        const KelMask* mask,
                                                        std::string_view collisionGroup);

  /// The other member of highest priority that touches `entity`, the horizontally nearest among
  /// equals, or null. Members of negative priority, and those that `admit` refuses, do not count.
  std::shared_ptr<Kel2DCollidableObject> CheckClosestCollision(const Kel2DCollidableObject& entity,
                                                               std::string_view collisionGroup);
  std::shared_ptr<Kel2DCollidableObject> CheckClosestCollision(const Kel2DCollidableObject& entity,
                                                               const KelMask* mask,
                                                               std::string_view collisionGroup,
                                                               const Filter& admit = {});

  /// Adds the centres of the pixels that `entity` shares with other members, enabled or not, to the
  /// caller's sums. With `notifyCollisions`, each overlapped `ICollisionReceiver` hears of it.
  void AccumulateIntersectionCenter(Kel2DCollidableObject& entity, const KelMask& mask,
                                    std::string_view collisionGroup, float& centerX, float& centerY,
                                    int& numPixels, bool notifyCollisions = false);

  /// Not owned; the host's at construction.
  Kel2DGraphicsContext* GraphicsContext;
  float CameraX = 0;
  float CameraY = 0;
  /// In pixels per second.
  float CameraDX = 0;
  float CameraDY = 0;

 protected:
  /// Every form of `DrawImage` ends in one of these two.
  virtual void DrawPlaced(const std::shared_ptr<KelImage>& /*image*/, float /*x*/, float /*y*/,
                          float /*depth*/, const Rectangle& /*srcRect*/, KelColor /*color*/,
                          float /*scale*/, SpriteEffects /*spriteEffects*/) {}
  virtual void DrawStretched(const std::shared_ptr<KelImage>& /*image*/, float /*depth*/,
                             const Rectangle& /*srcRect*/, const Rectangle& /*destRect*/,
                             KelColor /*color*/) {}

  /// Throws when the scene has no graphics context.
  Kel2DGraphicsContext& Context() const;

 private:
  Vector2 cameraPosition{};
};

}  // namespace Kelvane
