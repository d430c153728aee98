#pragma once

#include <memory>
#include <string_view>

#include "engine/util/KelColor.h"
#include "math/Rectangle.h"
#include "math/SpriteEffects.h"

namespace Kelvane {

class KelFont;
class KelImage;

/// Everything 2D is drawn through this interface.
///
/// Coordinates are game pixels from the top left. `depth` lies in 0..1, greater being further back.
/// A source rectangle is relative to the image's own corner, also for a sprite on a sheet; an empty
/// one stands for the single pixel at its position. A null image throws.
///
/// An implementation overrides the three `DrawImage` forms that take effects, and keeps the short
/// forms visible with `using Kel2DGraphicsContext::DrawImage`.
class Kel2DGraphicsContext {
 public:
  virtual ~Kel2DGraphicsContext() = default;

  /// The whole image with its top-left corner at (x, y).
  virtual void DrawImage(const std::shared_ptr<KelImage>& image, float x, float y, float depth,
                         KelColor color, float scale, SpriteEffects spriteEffects) = 0;

  /// A part of the image with its top-left corner at (x, y).
  virtual void DrawImage(const std::shared_ptr<KelImage>& image, float x, float y, float depth,
                         const Rectangle& srcRect, KelColor color, float scale,
                         SpriteEffects spriteEffects) = 0;

  /// A part of the image stretched over `destRect`.
  virtual void DrawImage(const std::shared_ptr<KelImage>& image, float depth,
                         const Rectangle& srcRect, const Rectangle& destRect, KelColor color,
                         SpriteEffects spriteEffects) = 0;

  void DrawImage(const std::shared_ptr<KelImage>& image, float x, float y, float depth,
                 KelColor color = KelColor::White, float scale = 1) {
    DrawImage(image, x, y, depth, color, scale, SpriteEffects::None);
  }

  void DrawImage(const std::shared_ptr<KelImage>& image, float x, float y, float depth,
                 const Rectangle& srcRect, KelColor color = KelColor::White, float scale = 1) {
    DrawImage(image, x, y, depth, srcRect, color, scale, SpriteEffects::None);
  }

  void DrawImage(const std::shared_ptr<KelImage>& image, float depth, const Rectangle& srcRect,
                 const Rectangle& destRect, KelColor color = KelColor::White) {
    DrawImage(image, depth, srcRect, destRect, color, SpriteEffects::None);
  }

  /// Fills an area of `srcRect`'s size at (x, y) by repeating the image, starting from the image's
  /// pixel at `srcRect`'s corner. `scale` sizes the pieces but not their spacing.
  void DrawImageTiled(const std::shared_ptr<KelImage>& image, float x, float y, float depth,
                      const Rectangle& srcRect, KelColor color, float scale,
                      SpriteEffects spriteEffects);

  /// Fills `destRect`, using `DrawState::SingleWhitePixelImage`.
  virtual void DrawRectangle(const Rectangle& destRect, float depth, KelColor color);

  virtual void DrawText(std::string_view text, const KelFont& font, float x, float y, float depth,
                        KelColor color, float scale);
};

}  // namespace Kelvane
