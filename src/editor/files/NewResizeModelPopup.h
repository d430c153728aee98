#pragma once

#include <functional>
#include <memory>

#include "editor/edit/Carvex.h"
#include "engine/ui/dialogs/InputDialog.h"
#include "voxel/grid/Cell.h"

namespace Kelvane {
class LeftRightValueEditor;
}

namespace Carvex {

class EditorContext;

/// The sides of a new model, or the new sides of the current one. Creating then asks which
/// palette the new model takes.
class NewResizeModelPopup : public InputDialog {
 public:
  /// With the current model's sides.
  NewResizeModelPopup(EditorContext& context, bool isResize,
                      std::function<void()> loadNewPalette = {});
  /// `loadNewPalette` replaces the palette of the new, empty model with one the user chooses.
  NewResizeModelPopup(EditorContext& context, Cell size, bool isResize,
                      std::function<void()> loadNewPalette = {});

  /// The sides in the editors: width along x, height along y, depth along z.
  Cell GetSize() const;

  /// Resizes at once, or asks about the palette first.
  void CreateModel();
  void CreateModel(bool useExistingPalette);

 private:
  std::shared_ptr<LeftRightValueEditor> MakeEditor(const char* label, int value);

  EditorContext& context;
  std::function<void()> loadNewPalette;
  std::shared_ptr<LeftRightValueEditor> xSize;
  std::shared_ptr<LeftRightValueEditor> ySize;
  std::shared_ptr<LeftRightValueEditor> zSize;
  bool isResize;
};

/// Shows the dialog over the editor.
void ShowNewResizeModelPopup(EditorContext& context, Cell size, bool isResize,
                             std::function<void()> loadNewPalette = {});

}  // namespace Carvex
