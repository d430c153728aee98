/*
 * Measures the default font once and derives the shared button paddings from it and the UI scale,
 * then looks up the shared frame images. Bordered buttons copy their frames on construction, so
 * those built earlier keep the old ones.
 */
#include "engine/ui/WidgetDefaults.h"

#include <stdexcept>

#include "engine/core/KelGame.h"
#include "engine/draw/KelFont.h"
#include "engine/draw/KelUI.h"
#include "engine/ui/buttons/ImageTouchButton.h"
#include "engine/ui/buttons/TextTouchButton.h"
#include "engine/ui/states/PopupGameState.h"

namespace Kelvane {

void SetWidgetDefaults(const KelGame& game) {
  if (!game.DefaultFont) throw std::logic_error("The widgets' defaults need the default font");
  float lineWidth = 0;
  float lineHeight = 0;
  game.DefaultFont->MeasureString("Yy", KelUI::DefaultScale, lineWidth, lineHeight);
  const float padding = 2 * KelUI::DefaultScale;
  // Half a line at the sides: at scale 2 and a line height of 30, text gets 15 across and 4 down.
  TextTouchButton::DefaultTextHorizontalPadding = lineHeight / 2;
  TextTouchButton::DefaultTextVerticalPadding = padding;
  ImageTouchButton::DefaultImageHorizontalPadding = padding;
  ImageTouchButton::DefaultImageVerticalPadding = padding;

  KelUI::DefaultPressedNinePatch = game.GetImage("ButtonPressed");
  KelUI::DefaultUnpressedNinePatch = game.GetImage("ButtonUnpressed");
  PopupGameState::DefaultPopupNinePatch = game.GetImage("PopupOutline");
}

}  // namespace Kelvane
