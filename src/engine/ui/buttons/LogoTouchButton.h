#pragma once

#include <string>
#include <string_view>

#include "engine/ui/buttons/TouchButton.h"

namespace Kelvane {

/// A link: a logo and a text in a row, which lights up when pressed where links can be opened.
class LogoTouchButton : public TouchButton {
 public:
  LogoTouchButton(std::string name, std::string_view imageName, std::string text);

  void PressedChanged() override;
};

}  // namespace Kelvane
