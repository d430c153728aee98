#pragma once

#include <memory>

#include "editor/context/EditorContext.h"
#include "engine/draw/KelMask.h"

namespace Kelvane {
class TextBlock;
class UIElementWrapper;
}  // namespace Kelvane

namespace Carvex {

class CursorInterface;
class EditTool;

/// The panels around the model: what stands where, and what the toggles among them say. Their
/// other buttons only report input names, which the screen polls.
class EditorPanels {
 public:
  /// Adds the panels to the context's screen.
  explicit EditorPanels(EditorContext& context);
  EditorPanels(const EditorPanels&) = delete;
  EditorPanels& operator=(const EditorPanels&) = delete;

  PaletteInterface& GetPalette() const { return *palette; }
  ToolTouchButton& GetColorPickButton() const { return *colorPickButton; }
  Vector2 GetInfoButtonCenter() const;

  EToolMode GetToolMode() const;
  void SetToolMode(EToolMode mode);
  /// `Rotate` where there are no buttons to choose with.
  ECameraMode GetChosenCameraMode() const;

  /// Shows the tool's panel and do-it buttons, the cursor's place and the selection's size.
  void Refresh(const EditTool& tool);

 private:
  void AddPalettePanel();
  void AddCursorPanel();
  void AddToolPanel();
  void AddMenuPanel();
  void AddActionPanel();
  void AddSelectionPanel();
  const KelMask* FindMaterialMark(int colorIndex) const;

  EditorContext& context;
  EditorGameState& screen;
  const KelMask glowMask;
  const KelMask transMask;

  std::shared_ptr<PaletteInterface> palette;
  std::shared_ptr<TextBlock> cursorText;
  std::shared_ptr<TextBlock> selectionSizeText;
  /// Null without touch.
  std::shared_ptr<CursorInterface> cursorInterface;
  std::shared_ptr<UIElementWrapper> toolUIWrapper;
  std::shared_ptr<ToolTouchButton> toolModeDrawButton;
  std::shared_ptr<ToolTouchButton> toolModeSelectionButton;
  /// Null with a mouse or a right stick.
  std::shared_ptr<ToolTouchButton> cameraRotate;
  std::shared_ptr<ToolTouchButton> colorPickButton;
  std::shared_ptr<ToolTouchButton> imageInfoButton;
};

}  // namespace Carvex
