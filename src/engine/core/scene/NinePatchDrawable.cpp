/*
 * Draws an image as nine pieces, so that the corners keep their size while the middle strips
 * stretch. `UpdateImage` measures the cuts, `Update` turns them and the current bounding box into
 * source and destination pairs, and `Draw` only replays those pairs.
 */
#include "engine/core/scene/NinePatchDrawable.h"

#include <utility>

#include "engine/draw/Kel2DGraphicsContext.h"
#include "engine/draw/KelImage.h"

namespace Kelvane {
namespace {

/// One of the nine pieces of the area at `origin`, whose centre piece has `origin`'s size.
Rectangle Piece(int column, int row, const Rectangle& origin, int cornerWidth, int cornerHeight) {
  // An image 5 wide has corners of 2 and a middle of 1, so its columns start at 0, 2 and 3. Drawn
  // 20 wide, the middle becomes 16 and the columns start at 0, 2 and 18.
  const std::array lefts{0, cornerWidth, cornerWidth + origin.Width};
  const std::array tops{0, cornerHeight, cornerHeight + origin.Height};
  return {origin.X + lefts[column], origin.Y + tops[row], column == 1 ? origin.Width : cornerWidth,
          row == 1 ? origin.Height : cornerHeight};
}

}  // namespace

NinePatchDrawable::NinePatchDrawable(std::shared_ptr<KelImage> newImage)
    : KelDrawable(std::move(newImage)) {
  // A virtual call from the base constructor could not reach this class's override, so the first
  // image is measured here.
  UpdateImage();
}

void NinePatchDrawable::SetImage(std::shared_ptr<KelImage> newImage) {
  // The base must hold the new image first, because `UpdateImage` measures whatever `GetImage`
  // returns.
  KelDrawable::SetImage(std::move(newImage));
  UpdateImage();
}

void NinePatchDrawable::UpdateImage() {
  const int width = GetImage() ? GetImage()->Width : 0;
  const int height = GetImage() ? GetImage()->Height : 0;
  CornerTexelWidth = width / 2;
  CornerTexelHeight = height / 2;
  midTexelWidth = width % 2;
  midTexelHeight = height % 2;
}

void NinePatchDrawable::Update(float /*secondsElapsed*/) {
  const Rectangle source(0, 0, midTexelWidth, midTexelHeight);
  Rectangle destination = GetBoundingBox();
  destination.Width -= 2 * CornerTexelWidth;
  destination.Height -= 2 * CornerTexelHeight;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      pieces[3 * row + column] = {
          Piece(column, row, source, CornerTexelWidth, CornerTexelHeight),
          Piece(column, row, destination, CornerTexelWidth, CornerTexelHeight)};
    }
  }
}

void NinePatchDrawable::Draw() {
  if (!Visible || !GetImage()) return;
  for (const auto& [source, destination] : pieces) {
    Context().DrawImage(GetImage(), Depth, source, destination, Color);
  }
}

}  // namespace Kelvane
