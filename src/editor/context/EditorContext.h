#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "editor/edit/Workspace.h"

namespace Kelvane {
class BlockEntityCamera;
class ColorPicker;
class EditorGameState;
class PaletteInterface;
class ToolTouchButton;
}  // namespace Kelvane

namespace Carvex {

enum class EToolMode { Draw, Select };
enum class ECameraMode { Rotate, Move };

/// The editor screen as its tools and commands see it. The screen owns them and outlives them.
/// While they are being constructed, only the workspace and the screen are ready.
class EditorContext {
 public:
  virtual Workspace& GetWorkspace() = 0;
  /// For popups and the info line.
  virtual EditorGameState& GetScreen() = 0;
  virtual PaletteInterface& GetPaletteInterface() = 0;
  /// The one picker that every colour is chosen with.
  virtual const std::shared_ptr<ColorPicker>& GetColorPicker() = 0;
  /// The eyedropper's toggle.
  virtual ToolTouchButton& GetColorPickButton() = 0;
  virtual EToolMode GetToolMode() = 0;

  virtual const std::shared_ptr<BlockEntityCamera>& GetCamera() = 0;
  virtual ECameraMode GetCameraMode() = 0;
  /// The direction in the world that points right on the screen.
  virtual Vector3 GetViewRight() = 0;
  /// Places the camera and turns the view as the document says.
  virtual void ResetCamera() = 0;

  /// An untitled, empty model, with the tool, the palette grid and the camera set up for it.
  virtual void NewModel(Cell size, bool useExistingPalette, bool dontResetAutoSave) = 0;
  /// Switches to a document that has passed the load check: `Workspace::ReplaceDocument`, then the
  /// palette grid and the camera. Leaves the auto-save alone.
  virtual void OpenDocument(std::shared_ptr<BlockScene> document, std::string path) = 0;
  /// Gives the palette grid the model's palette, and selects the first colour.
  virtual void ResetPaletteInterface() = 0;
  /// Makes the select tool current and floats the clipboard at the cursor.
  virtual void StartPaste() = 0;
  virtual void ShowColorMenu() = 0;

  /// Restarts the auto-save clock and deletes the auto-save file.
  virtual void ResetAutoSave() = 0;
  /// Starts the check of the folders and the samples again.
  virtual void RecoverFromFileError() = 0;

  /// What a cell of the selected colour holds.
  std::uint8_t GetSelectedValue();

  bool InPaste() { return GetToolMode() == EToolMode::Select && GetWorkspace().IsPasting(); }
  bool InSelection() { return GetWorkspace().Selecting && !InPaste(); }
  /// A selection of more than one cell.
  bool HaveSelection() {
    return InSelection() && GetWorkspace().GetSelectionStart() != GetWorkspace().GetCursor();
  }

 protected:
  ~EditorContext() = default;
};

}  // namespace Carvex
