#pragma once

#include <memory>
#include <string>

#include "engine/ui/buttons/TouchButton.h"

namespace Kelvane {

class ImageElement;
class NinePatch;

/// A button in a frame that shows whether it is pressed. The frame is a nine-patch, or with
/// `useSimpleImages` an image at its natural size.
class BorderedTouchButton : public TouchButton {
 public:
  explicit BorderedTouchButton(std::string name, UIElementPtr contents = nullptr,
                               bool useSimpleImages = false);

  /// Puts the element into a new frame. `GetChild` gives the frame.
  void SetChild(UIElementPtr value) override;

  const std::shared_ptr<KelImage>& GetUnpressedNinePatch() const { return unpressedNinePatch; }
  void SetUnpressedNinePatch(std::shared_ptr<KelImage> image);
  const std::shared_ptr<KelImage>& GetPressedNinePatch() const { return pressedNinePatch; }
  void SetPressedNinePatch(std::shared_ptr<KelImage> image);

  /// Shows the frame that goes with `Pressed`.
  void UpdateImages();
  /// The same, and takes the corner sizes from that image.
  virtual void UpdateNinePatch();
  void PressedChanged() override { UpdateImages(); }

 private:
  std::shared_ptr<KelImage> unpressedNinePatch;
  std::shared_ptr<KelImage> pressedNinePatch;
  bool useSimpleImages;
  /// One of these two shows the frame.
  std::shared_ptr<NinePatch> ninePatch;
  std::shared_ptr<ImageElement> simpleImage;
};

}  // namespace Kelvane
