#pragma once

#include <string>
#include <string_view>

#include "engine/ui/buttons/ImageTouchButton.h"

namespace Kelvane {

/// A game state that can tell the user what a tool does.
class IInfoLine {
 public:
  virtual ~IInfoLine() = default;
  virtual void SetInfoText(std::string text) = 0;
};

/// The button of an editor's panels. A click puts its text on the current state's info line.
class ToolTouchButton : public ImageTouchButton {
 public:
  explicit ToolTouchButton(std::string_view imageName) : ToolTouchButton("", imageName) {}
  ToolTouchButton(std::string name, std::string_view imageName);

  void WasClicked() override;

  std::string ToolText;
  /// If not empty, shown in place of `ToolText` by a click that leaves the button pressed.
  std::string ToolUnToggleText;
  bool PlaySound = true;
};

}  // namespace Kelvane
