#pragma once

#include "editor/edit/Carvex.h"
#include "engine/ui/buttons/ToolTouchButton.h"

namespace Carvex {

/// Turns the palette's page: when tapped, and once a second while a colour is dragged over it, so
/// that the colour can be dropped on another page.
class ColorChunkArrow : public ToolTouchButton {
 public:
  using ToolTouchButton::ToolTouchButton;

  void DragHover(UIElement& dragElement, const std::any& dropObject,
                 const KelTouch& touch) override;
  void DrawContents() override;

 private:
  /// A colour was held over the arrow since it was last drawn.
  bool inHover = false;
  float hoverSeconds = 0;
};

}  // namespace Carvex
