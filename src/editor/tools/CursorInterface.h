#pragma once

#include <memory>
#include <string_view>

#include "editor/edit/Carvex.h"
#include "engine/ui/layout/UIElementWrapper.h"

namespace Kelvane {
class ImageTouchButton;
}

namespace Carvex {

/// The on-screen pad: six arrows that walk the cursor, and the current tool's two do-it buttons.
class CursorInterface : public UIElementWrapper {
 public:
  /// The pad follows the UI's scale, whatever is passed here.
  explicit CursorInterface(float scale = 1);

  /// An empty name hides the button.
  void SetDoitImage(std::string_view imageName);
  void SetDoit2Image(std::string_view imageName);

 private:
  std::shared_ptr<ImageTouchButton> doIt;
  std::shared_ptr<ImageTouchButton> doIt2;
};

}  // namespace Carvex
