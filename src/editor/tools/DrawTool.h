#pragma once

#include <map>
#include <optional>

#include "editor/tools/EditTool.h"

namespace Carvex {

/// `Select` is what the user knows as toggle/move mode.
enum class EDrawMode { None, Select, Add, Delete, Paint, Fill };

/// Adds, deletes and recolours blocks: under a finger, or at the cursor with the do-it button.
class DrawTool : public EditTool {
 public:
  static inline DrawTool* Instance = nullptr;

  explicit DrawTool(EditorContext& context);
  ~DrawTool() override;

  /// `None` while another tool is current.
  EDrawMode GetDrawMode() const;

  std::string GetDoitImageName() const override;
  void Reset() override;
  void HandleInput(KelInputManager& inputManager) override;
  bool HandleTouch(const KelTouch& touch) override;
  bool HandleGesture(const KelGesture& gesture) override;
  void CancelDrag() override;

  /// Flood-fills from a block with the selected colour. Does nothing on an empty cell.
  void Fill(Cell start);

 private:
  void BuildPanel();
  void BuildHelp();

  /// The cell of the model that the current mode acts on at this point of the screen.
  std::optional<Cell> PickTarget(Vector2 position) const;
  bool IsAddingOrDeleting() const;
  /// What adding or deleting writes.
  std::uint8_t GetTargetValue() const;
  bool NeedsPaint(Cell cell) const;
  /// One cell, as a step of the history.
  void Write(Cell cell, std::uint8_t value);

  void HandleTap(Vector2 position);
  void HandleStrokeTouch(const KelTouch& touch);
  void ContinueStroke(Cell cell);
  void HandleBoxTouch(const KelTouch& touch);
  void DragBoxTo(Cell cell);

  std::map<EDrawMode, std::shared_ptr<ToolTouchButton>> modeButtons;

  /// The cell on which the current touch landed.
  std::optional<Cell> dragStart;
  /// A box is being dragged. It is shown as the selection.
  bool inDraw = false;
  /// The last touch has written its box, so it must not count as a tap too.
  bool drewBox = false;

  bool inStroke = false;
  std::optional<Cell> lastPaintPos;
};

}  // namespace Carvex
