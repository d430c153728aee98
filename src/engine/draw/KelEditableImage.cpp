/*
 * Passes a canvas's pixel reads and writes on to a single image, after checking each position
 * against the canvas rectangle. Shapes and fills come from the base class and reach the image
 * through these overrides.
 */
#include "engine/draw/KelEditableImage.h"

#include <stdexcept>
#include <utility>

#include "engine/draw/KelDummyImage.h"

namespace Kelvane {

KelEditableImage::KelEditableImage(std::shared_ptr<KelImage> image) : Image(std::move(image)) {
  if (!Image) throw std::invalid_argument("An editable image needs an image");
  Image->CachePlatformColorData();
}

KelEditableImage::KelEditableImage(int width, int height, bool createTexture)
    : Image(createTexture ? std::make_shared<KelImage>(width, height, true)
                          : std::make_shared<KelDummyImage>(width, height, true)) {}

KelColor KelEditableImage::GetPixel(int x, int y) const {
  return IsInBounds(x, y) ? Image->GetPixel(x, y) : KelColor::Transparent;
}

bool KelEditableImage::SetPixel(int x, int y, KelColor color) {
  if (!IsInBounds(x, y)) return false;
  Image->SetPixel(x, y, color);
  return true;
}

bool KelEditableImage::SetPixel(int x, int y) {
  if (!IsInBounds(x, y)) return false;
  Image->SetPixel(x, y);
  return true;
}

// The pen is kept twice because the base's copy is private to it, while SetPixel(x, y) above
// paints with the image's own. Clear and DrawRectangle set the pen once and then plot without
// passing a colour.
void KelEditableImage::SetPen(KelColor pen) {
  KelCanvas2D::SetPen(pen);
  Image->SetPenColor(pen);
}

void KelEditableImage::UpdateImageData(bool makeNoLongerReadable) {
  if (Image->GetTexture()) Image->UpdateImageData(makeNoLongerReadable);
}

}  // namespace Kelvane
