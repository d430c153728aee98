/*
 * Builds tiled images, filled rectangles and text on top of DrawImage and the font. Tiling uses a
 * single draw where it can, and otherwise splits the source area into pieces that each stay inside
 * the image.
 */
#include "engine/draw/Kel2DGraphicsContext.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/draw/DrawState.h"
#include "engine/draw/KelFont.h"
#include "engine/draw/KelImage.h"
#include "engine/util/KelUtil.h"

namespace Kelvane {
namespace {

/// Cuts `length` pixels, starting at `phase` of a pattern of `period` pixels, at the pattern's
/// ends. Counting whole pixels leaves no sliver of a piece, whatever fraction the position has.
template <typename OnPiece>
void ForEachPiece(int phase, int length, int period, OnPiece onPiece) {
  int source = KelUtil::Mod(phase, period);
  // Only the first piece can start inside the pattern; source is 0 from then on. Phase 5, length
  // 20 and period 8 give sizes 3, 8, 8 and 1 at offsets 0, 3, 11 and 19. A length of 0 gives no
  // piece.
  for (int offset = 0; offset < length; source = 0) {
    const int size = std::min(period - source, length - offset);
    onPiece(offset, source, size);
    offset += size;
  }
}

}  // namespace

void Kel2DGraphicsContext::DrawImageTiled(const std::shared_ptr<KelImage>& image, float x, float y,
                                          float depth, const Rectangle& srcRect, KelColor color,
                                          float scale, SpriteEffects spriteEffects) {
  if (!image) throw std::invalid_argument("Cannot tile a missing image");
  const auto draw = [&](int offsetX, int offsetY, const Rectangle& piece) {
    DrawImage(image, std::trunc(x) + offsetX, std::trunc(y) + offsetY, depth, piece, color, scale,
              spriteEffects);
  };

  const bool fits = srcRect.Width <= image->Width && srcRect.Height <= image->Height;
  // Images under two pixels wide or high are drawn once too, which also keeps a period of 0 away
  // from ForEachPiece.
  if (image->CanTile || image->Width < 2 || image->Height < 2 || fits) {
    draw(0, 0, srcRect);
    return;
  }
  // Rows outside, columns inside: a 20 by 20 area from the origin of an 8 by 8 image takes nine
  // draws, the last row and column 4 pixels deep.
  ForEachPiece(srcRect.Y, srcRect.Height, image->Height, [&](int offsetY, int top, int height) {
    ForEachPiece(srcRect.X, srcRect.Width, image->Width, [&](int offsetX, int left, int width) {
      draw(offsetX, offsetY, {left, top, width, height});
    });
  });
}

void Kel2DGraphicsContext::DrawRectangle(const Rectangle& destRect, float depth, KelColor color) {
  DrawImage(DrawState::SingleWhitePixelImage, depth, Rectangle{}, destRect, color);
}

void Kel2DGraphicsContext::DrawText(std::string_view text, const KelFont& font, float x, float y,
                                    float depth, KelColor color, float scale) {
  font.DrawString(text, *this, x, y, depth, color, scale);
}

}  // namespace Kelvane
