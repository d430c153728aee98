#pragma once

#include <memory>
#include <string>

#include "engine/ui/buttons/BorderedTouchButton.h"

namespace Kelvane {

class TextBlock;

/// A caption, led by the glyph of the pad button that does the same, if there is one.
class DialogButton : public BorderedTouchButton {
 public:
  DialogButton(std::string buttonName, std::string displayText);

  void SetHighlighted(bool highlighted);

 private:
  std::shared_ptr<TextBlock> displayTextBlock;
};

}  // namespace Kelvane
