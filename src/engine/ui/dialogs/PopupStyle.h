#pragma once

#include <memory>

#include "engine/util/KelColor.h"

namespace Kelvane {

class KelImage;

/// How a game state's popups look. A state that derives from this also gives its paddings to the
/// dialogs made while it is current.
struct PopupStyle {
  /// The tint over the screen behind a popup.
  KelColor PopupBackgroundColor;
  KelColor PopupTextColor = KelColor::White;
  float PopupHorizontalPadding = 0;
  float PopupVerticalPadding = 0;
  /// The frames of a dialog's buttons.
  std::shared_ptr<KelImage> PressedNinePatch;
  std::shared_ptr<KelImage> UnpressedNinePatch;
};

}  // namespace Kelvane
