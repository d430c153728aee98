/*
 * Builds a stretched, frameless button with a logo beside its caption, and tints its background
 * while it is pressed.
 */
#include "engine/ui/buttons/LogoTouchButton.h"

#include "engine/ui/layout/Stacks.h"
#include "engine/ui/widgets/ImageElement.h"
#include "engine/ui/widgets/TextBlock.h"
#include "engine/util/AppStore.h"
#include "engine/util/Frame.h"

namespace Kelvane {

LogoTouchButton::LogoTouchButton(std::string name, std::string_view imageName, std::string text)
    : TouchButton(std::move(name)) {
  HorizontalAlignment = EHorizontalAlignment::Stretch;
  VerticalPadding = 5;

  const auto row = MakeChild<HorizontalStack>();
  row->Add<ImageElement>(imageName);
  const auto caption = row->Add<TextBlock>(std::move(text));
  caption->VerticalAlignment = EVerticalAlignment::Center;
  // Scaled with the display: a pixel scale of 2 gives 10.
  caption->HorizontalPadding = 5.0f * Frame::PixelScale;
}

void LogoTouchButton::PressedChanged() {
  // Where links cannot be opened, a press gives no visual response and the background stays as it
  // was.
  if (!AppStore::CanOpenURLs()) return;
  BackgroundColor = Pressed ? KelColor(255, 255, 255, 127) : KelColor::Transparent;
}

}  // namespace Kelvane
