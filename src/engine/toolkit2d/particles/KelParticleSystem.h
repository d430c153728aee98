#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/scene/KelObject.h"
#include "engine/toolkit2d/particles/KelParticle.h"
#include "engine/util/KelColor.h"
#include "engine/util/ObjectPool.h"
#include "engine/util/OrderedMap.h"
#include "math/Rectangle.h"

namespace Kelvane {

class Kel2DGraphicsContext;
class KelImage;

/// Pooled particles drawn from one sprite sheet, each moved by its registered type. A particle
/// emitted in a frame goes live, and is first updated, in the next update; it is never drawn
/// before that.
class KelParticleSystem : public KelObject {
 public:
  using ParticlePtr = std::shared_ptr<KelParticle>;

  /// The pool starts with `initialSize` particles.
  KelParticleSystem(std::shared_ptr<KelImage> spriteSheetImage, int spriteWidth, int spriteHeight,
                    int initialSize);

  /// Replaces a type of that name.
  void AddParticleType(const std::string& name, std::shared_ptr<KelParticleType> particleType);
  /// These throw `std::out_of_range` for a name that is not registered.
  const std::shared_ptr<KelParticleType>& GetParticleType(std::string_view name) const;
  void RemoveParticleType(std::string_view name);

  /// White and still, unless said otherwise. The caller may change the particle until the next
  /// update.
  ParticlePtr Emit(std::string_view particleType, float x, float y, float depth,
                   KelColor color = KelColor::White);
  ParticlePtr Emit(std::string_view particleType, float x, float y, float dx, float dy, float depth,
                   KelColor color);
  ParticlePtr Emit(const std::shared_ptr<KelParticleType>& particleType, float x, float y, float dx,
                   float dy, float depth, KelColor color);

  /// Returns the live particles to the pool. Those emitted since the last update stay queued.
  void Clear();

  void Update(float secondsElapsed) override;
  void Draw() override;

  const std::vector<ParticlePtr>& GetActiveParticles() const { return activeParticles; }
  const std::shared_ptr<KelImage>& GetParticleImage() const { return particleImage; }
  int GetSpriteWidth() const { return spriteWidth; }
  int GetSpriteHeight() const { return spriteHeight; }

  /// What the particles are drawn through; null stands for the game's UI graphics context. Not
  /// owned.
  Kel2DGraphicsContext* GraphicsContext = nullptr;

 protected:
  /// Throws when there is neither a context of its own nor a game's.
  Kel2DGraphicsContext& Context() const;
  /// The colour with its alpha scaled by the particle's.
  static KelColor FadedColor(const KelParticle& particle);

 private:
  std::shared_ptr<KelImage> particleImage;
  int spriteWidth;
  int spriteHeight;
  OrderedMap<std::string, std::shared_ptr<KelParticleType>> particleTypes;
  ObjectPool<KelParticle> particlePool;
  std::vector<ParticlePtr> activeParticles;
  Rectangle frameRectangle;
  std::vector<ParticlePtr> removalList;
  std::vector<ParticlePtr> additionList;
};

}  // namespace Kelvane
