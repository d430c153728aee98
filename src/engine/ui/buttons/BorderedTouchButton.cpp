/*
 * Wraps a button's contents in a frame and swaps the frame's image as the button is pressed and
 * released. SetChild builds the frame, and the other methods then change it in place, so a frame
 * must exist before any of them runs.
 */
#include "engine/ui/buttons/BorderedTouchButton.h"

#include "engine/draw/KelUI.h"
#include "engine/ui/layout/Dock.h"
#include "engine/ui/widgets/ImageElement.h"
#include "engine/ui/widgets/NinePatch.h"

namespace Kelvane {

BorderedTouchButton::BorderedTouchButton(std::string name, UIElementPtr contents,
                                         bool useSimpleImages)
    : TouchButton(std::move(name)),
      unpressedNinePatch(KelUI::DefaultUnpressedNinePatch),
      pressedNinePatch(KelUI::DefaultPressedNinePatch),
      useSimpleImages(useSimpleImages) {
  // Runs even without contents, because UpdateImages dereferences the frame made here.
  BorderedTouchButton::SetChild(std::move(contents));
}

void BorderedTouchButton::SetChild(UIElementPtr value) {
  if (useSimpleImages) {
    const auto dock = std::make_shared<Dock>();
    simpleImage = dock->Add<ImageElement>(unpressedNinePatch);
    if (value) dock->Add(std::move(value));
    child = dock;
  } else {
    ninePatch = std::make_shared<NinePatch>(unpressedNinePatch);
    ninePatch->AlignStretch();
    ninePatch->SetChild(std::move(value));
    child = ninePatch;
  }
}

void BorderedTouchButton::SetUnpressedNinePatch(std::shared_ptr<KelImage> image) {
  unpressedNinePatch = std::move(image);
  UpdateNinePatch();
}

void BorderedTouchButton::SetPressedNinePatch(std::shared_ptr<KelImage> image) {
  pressedNinePatch = std::move(image);
  UpdateNinePatch();
}

void BorderedTouchButton::UpdateImages() {
  const auto& image = Pressed ? pressedNinePatch : unpressedNinePatch;
  if (useSimpleImages) {
    simpleImage->SetImage(image);
  } else {
    ninePatch->Image = image;
  }
  ContentsChanged();
}

void BorderedTouchButton::UpdateNinePatch() {
  UpdateImages();
  // Only an explicit change of image measures the corners again. A press goes through UpdateImages
  // alone and keeps the corner sizes already in use.
  if (!useSimpleImages) ninePatch->UpdateImage();
}

}  // namespace Kelvane
