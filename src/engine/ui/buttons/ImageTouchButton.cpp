/*
 * Builds a bordered button around one image element, which takes its padding from shared defaults
 * at construction.
 */
#include "engine/ui/buttons/ImageTouchButton.h"

#include "engine/core/KelGame.h"
#include "engine/draw/KelUI.h"

namespace Kelvane {
namespace {

// At scale 2 this gives 10. SetWidgetDefaults later puts twice the scale, here 4, in its place.
float GetStandardPadding() { return KelUI::DefaultScale * 5; }

}  // namespace

LazyDefault<float> ImageTouchButton::DefaultImageHorizontalPadding(GetStandardPadding);
LazyDefault<float> ImageTouchButton::DefaultImageVerticalPadding(GetStandardPadding);

ImageTouchButton::ImageTouchButton(std::string name, std::string_view imageName)
    : ImageTouchButton(std::move(name), KelGame::Instance->GetImage(imageName)) {}

// The base starts with an empty frame, and MakeChild then supplies the image element as its
// contents.
ImageTouchButton::ImageTouchButton(std::string name, std::shared_ptr<KelImage> image,
                                   bool useSimpleImages)
    : BorderedTouchButton(std::move(name), nullptr, useSimpleImages),
      imageElement(MakeChild<ImageElement>(std::move(image))) {
  imageElement->SetPadding(DefaultImageHorizontalPadding, DefaultImageVerticalPadding);
  imageElement->AlignCenter();
}

}  // namespace Kelvane
