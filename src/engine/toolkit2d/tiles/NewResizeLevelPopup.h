#pragma once

#include <memory>

#include "engine/ui/dialogs/InputDialog.h"

namespace Kelvane {

class LeftRightValueEditor;

/// Asks for the width and height of a new level, or the new size of the current one, and hands
/// them to `TileLevelEditor::Instance`.
class NewResizeLevelPopup : public InputDialog {
 public:
  NewResizeLevelPopup(bool isResize, int defaultWidth, int defaultHeight);

  const std::shared_ptr<LeftRightValueEditor>& GetWidthEditor() const { return widthEditor; }
  const std::shared_ptr<LeftRightValueEditor>& GetHeightEditor() const { return heightEditor; }

 private:
  void CreateLevel();
  void Cancel();

  std::shared_ptr<LeftRightValueEditor> widthEditor;
  std::shared_ptr<LeftRightValueEditor> heightEditor;
  bool isResize;
};

}  // namespace Kelvane
