#include "engine/ui/widgets/NinePatch.h"

#include <array>

#include "engine/core/KelGame.h"
#include "engine/draw/Kel2DGraphicsContext.h"
#include "engine/draw/KelImage.h"
#include "engine/draw/KelUI.h"

namespace Kelvane {
namespace {

struct Band {
  int start;
  int length;
};

/// Cuts one axis into a corner, the middle and the other corner.
std::array<Band, 3> Cut(int start, int corner, int middle) {
  return {{{start, corner}, {start + corner, middle}, {start + corner + middle, corner}}};
}

Rectangle Cross(Band x, Band y) { return {x.start, y.start, x.length, y.length}; }

}  // namespace

NinePatch::NinePatch(std::string_view imageName)
    : NinePatch(KelGame::Instance->GetImage(imageName)) {}

NinePatch::NinePatch(std::shared_ptr<KelImage> image, bool drawCenter)
    : Image(std::move(image)), drawCenter(drawCenter) {
  UpdateImage();
}

NinePatch::NinePatch(std::shared_ptr<KelImage> image, int cornerTexelWidth, int cornerTexelHeight,
                     bool drawCenter)
    : Image(std::move(image)), drawCenter(drawCenter) {
  UpdateImage(cornerTexelWidth, cornerTexelHeight);
}

void NinePatch::UpdateImage() {
  if (Image) UpdateImage(Image->Width / 2, Image->Height / 2);
}

void NinePatch::UpdateImage(int cornerTexelWidth, int cornerTexelHeight) {
  CornerTexelWidth = cornerTexelWidth;
  CornerTexelHeight = cornerTexelHeight;
  if (!Image) return;
  midTexelWidth = Image->Width - 2 * cornerTexelWidth;
  midTexelHeight = Image->Height - 2 * cornerTexelHeight;
  ContentsChanged();
}

void NinePatch::UpdateContentLayout() {
  UIElementWrapper::UpdateContentLayout();
  if (!Image) return;

  const Rectangle frame = UILayout(ContentLayout.Offset, Width != 0 ? Width : ContentLayout.Width,
                                   Height != 0 ? Height : ContentLayout.Height)
                              .ToRectangle();
  const auto sourceX = Cut(0, CornerTexelWidth, midTexelWidth);
  const auto sourceY = Cut(0, CornerTexelHeight, midTexelHeight);
  const auto screenX = Cut(frame.X, CornerTexelWidth, frame.Width - 2 * CornerTexelWidth);
  const auto screenY = Cut(frame.Y, CornerTexelHeight, frame.Height - 2 * CornerTexelHeight);

  pieces.clear();
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      if (row == 1 && column == 1 && !drawCenter) continue;
      pieces.push_back(
          {Cross(sourceX[column], sourceY[row]), Cross(screenX[column], screenY[row])});
    }
  }
}

void NinePatch::DrawContents() {
  if (DrawOnTop) UIElementWrapper::DrawContents();
  if (Image) {
    Kel2DGraphicsContext& context = KelUI::GetGraphicsContext();
    const KelColor color = Color.MultiplyAlpha(GetContentAlpha());
    for (const NinePatchRectangle& piece : pieces) {
      context.DrawImage(Image, static_cast<float>(ID), piece.Source, piece.Destination, color);
    }
  }
  if (!DrawOnTop) UIElementWrapper::DrawContents();
}

}  // namespace Kelvane
