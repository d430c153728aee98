#pragma once

#include "editor/tools/EditTool.h"
#include "editor/tools/SelectionDrag.h"

namespace Carvex {

/// Marks a box of cells, and fills, paints, cuts or copies it. In paste mode it shows another
/// panel, and places the clipboard.
class SelectTool : public EditTool {
 public:
  explicit SelectTool(EditorContext& context);

  bool GetInPaste() const { return workspace.IsPasting(); }
  void SetInPaste(bool value);

  UIElementPtr GetToolUI() const override { return GetInPaste() ? pasteModeStack : toolUI; }
  std::string GetDoitImageName() const override;
  std::string GetDoit2ImageName() const override;
  void Reset() override;
  void HandleInput(KelInputManager& inputManager) override;
  bool HandleTouch(const KelTouch& touch) override;
  bool HandleGesture(const KelGesture& gesture) override;
  void CancelDrag() override { drag.Cancel(); }

  /// Floats the clipboard with its lowest corner on the cursor.
  void DoPaste();
  /// Replaces the clipboard with block letters, and floats it.
  void InsertText(const std::string& text);
  /// Writes the clipboard into the model. Tells the user, and returns false, when the palette has
  /// no room for its colours.
  bool AnchorCopyModel();
  /// The first half of anchoring: the clipboard's colours join the palette, or the user is told
  /// that they do not fit and nothing changes.
  bool ConsolidateClipboardPalette();

 private:
  void AskForText();
  void SelectAll();
  void HandleFills(KelInputManager& inputManager, const CellBounds& box);
  /// False when the box was refused.
  bool HandleCutAndCopy(KelInputManager& inputManager, const CellBounds& box);
  void ReportMissingSelection(KelInputManager& inputManager);
  void HandleDoitButtons(KelInputManager& inputManager);
  void HandlePasteCommands(KelInputManager& inputManager);
  void HandleTransforms(KelInputManager& inputManager, BlockModel& clipboard);

  UIElementPtr pasteModeStack;
  std::shared_ptr<HelpDisplay> pasteHelpDisplay;
  SelectionDrag drag;
};

}  // namespace Carvex
