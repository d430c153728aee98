#pragma once

namespace Kelvane {

class KelGame;

/// Sets the paddings of text and image buttons from the game's `DefaultFont` at
/// `KelUI::DefaultScale`, and the frames of buttons and popups from the images "ButtonPressed",
/// "ButtonUnpressed" and "PopupOutline". Call once the font and the images are loaded.
void SetWidgetDefaults(const KelGame& game);

}  // namespace Kelvane
