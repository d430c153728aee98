#pragma once

#include <memory>

#include "engine/draw/KelCanvas2D.h"
#include "engine/draw/KelImage.h"
#include "engine/util/KelColor.h"

namespace Kelvane {

/// A canvas over one image's pixel copy. Edits show after `UpdateImageData`.
class KelEditableImage : public KelCanvas2D<KelColor> {
 public:
  /// A sprite is edited in place on its sheet.
  explicit KelEditableImage(std::shared_ptr<KelImage> image);

  /// A transparent picture. Without a texture it can be edited and read, but not drawn.
  KelEditableImage(int width, int height, bool createTexture = true);

  int GetImageWidth() const override { return Image->Width; }
  int GetImageHeight() const override { return Image->Height; }

  /// Transparent outside the picture.
  KelColor GetPixel(int x, int y) const override;
  bool SetPixel(int x, int y, KelColor color) override;
  bool SetPixel(int x, int y) override;
  void SetPen(KelColor pen) override;

  void UpdateImageData(bool makeNoLongerReadable = false);
  void Destroy() { Image->Destroy(); }

  std::shared_ptr<KelImage> Image;
};

}  // namespace Kelvane
