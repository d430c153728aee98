#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/ui/layout/UIElementWrapper.h"
#include "math/Rectangle.h"

namespace Kelvane {

/// Frames its child with an image whose corners keep their size, one pixel to the texel, while its
/// edges and centre stretch. The child needs padding to stay clear of the frame.
class NinePatch : public UIElementWrapper {
 public:
  explicit NinePatch(std::string_view imageName);
  /// The corners are half the image.
  explicit NinePatch(std::shared_ptr<KelImage> image, bool drawCenter = true);
  NinePatch(std::shared_ptr<KelImage> image, int cornerTexelWidth, int cornerTexelHeight,
            bool drawCenter);

  /// Cuts the image up anew; that shows after the next layout.
  void UpdateImage();
  void UpdateImage(int cornerTexelWidth, int cornerTexelHeight);

  void UpdateContentLayout() override;
  void DrawContents() override;

  /// May be null. An image of another size needs `UpdateImage`.
  std::shared_ptr<KelImage> Image;
  KelColor Color = KelColor::White;
  /// Draws the frame over the child.
  bool DrawOnTop = false;
  int CornerTexelWidth = 0;
  int CornerTexelHeight = 0;

 private:
  struct NinePatchRectangle {
    Rectangle Source;
    Rectangle Destination;
  };

  std::vector<NinePatchRectangle> pieces;
  int midTexelWidth = 0;
  int midTexelHeight = 0;
  bool drawCenter;
};

}  // namespace Kelvane
