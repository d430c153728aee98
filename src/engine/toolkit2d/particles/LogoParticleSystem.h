#pragma once

#include <memory>
#include <string_view>

#include "engine/toolkit2d/particles/PixelParticleSystem.h"

namespace Kelvane {

class KelDrawable;

/// Pixel particles emitted on a grid of the pixel size, each cell with a chance, and drawn with
/// optional drop shadows.
class LogoParticleSystem : public PixelParticleSystem {
 public:
  explicit LogoParticleSystem(int drawPixelSize);
  ~LogoParticleSystem() override;

  bool GetDrawShadows() const { return drawShadows; }
  void SetDrawShadows(bool value);

  /// One particle per mask pixel more than a fifth opaque, or per set bit, each cell emitting with
  /// the chance `emitProbability`. `clear` first returns the live particles.
  void EmitParticles(std::string_view particleType, const KelMask& mask, int xOffset, int yOffset,
                     bool clear = true, float emitProbability = 1);
  /// Bit i × width + j is the cell of row i and column j. Throws when there are too few bits.
  void EmitParticles(std::string_view particleType, KelColor color, const BitArray& mask,
                     int xOffset, int yOffset, int width, int height, bool clear = true,
                     float emitProbability = 1);

  /// The shadows go through the same graphics context as rectangle-mode particles.
  void Draw() override;

 private:
  bool Skip(float emitProbability) const;

  std::shared_ptr<KelDrawable> shadowSprite;
  bool drawShadows = false;
};

}  // namespace Kelvane
