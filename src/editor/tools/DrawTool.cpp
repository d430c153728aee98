/*
 * Edits blocks in one of five modes, chosen by which toggle of its panel is pressed. The do-it
 * button is polled in HandleInput and acts on the cursor's cell, while fingers come through
 * HandleTouch and HandleGesture and act on the cell that PickTarget finds. A touch has to be seen
 * from its press on: the press clears what the previous one left, moves then grow a box or a paint
 * stroke, and the release writes the box. The value 0 stands for an empty cell throughout.
 */
#include "editor/tools/DrawTool.h"

#include <algorithm>
#include <array>
#include <utility>

#include "editor/context/Prompts.h"
#include "editor/context/ToolRows.h"
#include "editor/edit/Fills.h"
#include "editor/edit/Picking.h"
#include "engine/draw/KelUI.h"
#include "engine/input/KelInputManager.h"
#include "engine/ui/buttons/ToolTouchButton.h"
#include "engine/ui/states/EditorGameState.h"
#include "engine/ui/widgets/HelpDisplay.h"
#include "engine/ui/widgets/TR.h"

namespace Carvex {
namespace {

constexpr const char* kDoIt = "ToolMainAction";

/// A stroke paints no cell this far from its last one: the finger has slipped onto something else.
constexpr float kStrokeJump = 5;

// One row feeds the mode's toggle, its do-it image and its help text, so a mode without a row
// cannot be chosen.
struct ModeInfo {
  EDrawMode Mode;
  const char* Image;
  const char* DoitImage;
  const char* ToolText;
  const char* Help;
};

constexpr std::array kModes{
    ModeInfo{EDrawMode::Add, "DrawModeAdd", "DrawModeAdd", "Add Mode",
             "Add mode:\n  Tap to add a block against the touched face\n"
             "  or drag to add a volume."},
    ModeInfo{EDrawMode::Delete, "DrawModeDelete", "DrawModeDelete", "Delete Mode",
             "Delete mode:\n  Tap to delete a block. Drag to remove a volume."},
    ModeInfo{EDrawMode::Select, "DrawModeSelect", "BlockToggle", "Toggle/Move Mode",
             "Toggle/Move Mode:\n  Tap to move the cursor. Tap the +/- button\n"
             "  to toggle (add/delete) the block at the cursor."},
    ModeInfo{EDrawMode::Paint, "DrawModePaint", "DrawModePaint", "Paint Mode",
             "Paint Mode:\n  Tap or drag to paint blocks the current color."},
    ModeInfo{EDrawMode::Fill, "ToolModeFill", "ToolModeFill", "Fill Mode",
             "Fill mode:\n  Tap to fill an area of the model with the\n  current color."},
};

}  // namespace

DrawTool::DrawTool(EditorContext& context) : EditTool(context) {
  BuildPanel();
  BuildHelp();
  Instance = this;
}

// A newer tool may have taken over Instance before this one dies, and must stay registered.
DrawTool::~DrawTool() {
  if (Instance == this) Instance = nullptr;
}

void DrawTool::BuildPanel() {
  for (const ModeInfo& info : kModes) {
    modeButtons[info.Mode] = MakeToolToggle(info.Image, info.ToolText, "DrawMode");
  }

  const auto button = [this](EDrawMode mode) { return modeButtons.at(mode); };
  toolUI = MakeToolColumn({
      MakeToolRow({button(EDrawMode::Add), button(EDrawMode::Delete), button(EDrawMode::Select)}),
      MakeToolRow({button(EDrawMode::Paint), button(EDrawMode::Fill)}),
      MakeToolRow({MakeToolButton("ShowHelp", "Help")}),
  });
  toolUI->VerticalPadding = KelUI::DefaultScale;
  // With no toggle pressed, GetDrawMode would fall back to Delete.
  button(EDrawMode::Add)->SetPressed(true);
}

void DrawTool::BuildHelp() {
  help->AddHelpText(TR::T("Draw Tool"));
  for (const ModeInfo& info : kModes) help->AddHelpToolText(TR::T(info.Help), {info.Image});
}

EDrawMode DrawTool::GetDrawMode() const {
  if (context.GetToolMode() != EToolMode::Draw) return EDrawMode::None;
  for (const auto& [mode, button] : modeButtons) {
    if (button->Pressed) return mode;
  }
  return EDrawMode::Delete;
}

std::string DrawTool::GetDoitImageName() const {
  // None has no row, so it yields the empty name that hides the button.
  const auto info = std::ranges::find(kModes, GetDrawMode(), &ModeInfo::Mode);
  return info == kModes.end() ? "" : info->DoitImage;
}

void DrawTool::Reset() {
  dragStart.reset();
  lastPaintPos.reset();
  inDraw = drewBox = inStroke = false;
}

void DrawTool::CancelDrag() {
  Reset();
  workspace.Selecting = false;
}

void DrawTool::HandleInput(KelInputManager& inputManager) {
  EditTool::HandleInput(inputManager);

  const Cell cursor = workspace.GetCursor();
  const std::uint8_t current = workspace.GetModel().GetBlock(cursor);
  switch (GetDrawMode()) {
    case EDrawMode::Select:
      // A click toggles once; testing IsDown here would flip the block again in each frame of a
      // hold.
      if (!inputManager.WasClicked(kDoIt)) break;
      Write(cursor, current == 0 ? context.GetSelectedValue() : 0);
      PlaySelectSound();
      break;
    case EDrawMode::Add:
    case EDrawMode::Delete:
      if (inputManager.WasPressed(kDoIt)) {
        PlaySelectSound();
        workspace.BeginUndo();
      }
      // Holding the button while the cursor walks leaves a trail. A cell that already has the
      // value is skipped, so a resting cursor does not write again in each frame.
      if (inputManager.IsDown(kDoIt) && current != GetTargetValue()) {
        Write(cursor, GetTargetValue());
      }
      break;
    case EDrawMode::Paint:
      if (inputManager.WasClicked(kDoIt)) PlaySelectSound();
      if (inputManager.IsDown(kDoIt) && NeedsPaint(cursor)) {
        Write(cursor, context.GetSelectedValue());
      }
      break;
    case EDrawMode::Fill:
      if (inputManager.WasClicked(kDoIt)) Fill(cursor);
      break;
    case EDrawMode::None: break;
  }
}

bool DrawTool::HandleTouch(const KelTouch& touch) {
  // Clearing comes before the handlers, which store this touch's first cell and stroke flag; done
  // later, it would erase them.
  if (touch.TouchState == EKelTouchState::Pressed) CancelDrag();
  if (IsAddingOrDeleting()) HandleBoxTouch(touch);
  if (GetDrawMode() == EDrawMode::Paint) HandleStrokeTouch(touch);
  // A box is dropped unwritten here, but cells that a stroke has already painted stay painted.
  if (touch.TouchState == EKelTouchState::Invalid) CancelDrag();
  return true;
}

// The tap test needs both flags: inDraw covers a box still being dragged, drewBox one that the
// release has just written.
bool DrawTool::HandleGesture(const KelGesture& gesture) {
  if (gesture.GestureType == EKelGestureType::Drag && IsAddingOrDeleting()) {
    if (const auto cell = PickTarget(gesture.Position)) DragBoxTo(*cell);
  } else if (gesture.GestureType == EKelGestureType::Tap && !inDraw && !drewBox) {
    HandleTap(gesture.Position);
  }
  return true;
}

void DrawTool::Fill(Cell start) {
  if (workspace.GetModel().GetBlock(start) == 0) return;
  PlaySelectSound();
  FloodFill(workspace, start, context.GetSelectedValue());
}

void DrawTool::HandleTap(Vector2 position) {
  const auto cell = PickTarget(position);
  if (!cell) return;

  switch (GetDrawMode()) {
    case EDrawMode::Add:
    // Falls through so that the cursor also moves to the touched cell, even when the write was
    // refused.
    case EDrawMode::Delete: Write(*cell, GetTargetValue()); [[fallthrough]];
    case EDrawMode::Select:
      PlaySelectSound();
      workspace.SetCursor(*cell);
      break;
    case EDrawMode::Paint:
      if (NeedsPaint(*cell)) Write(*cell, context.GetSelectedValue());
      break;
    case EDrawMode::Fill: Fill(*cell); break;
    case EDrawMode::None: break;
  }
}

void DrawTool::HandleStrokeTouch(const KelTouch& touch) {
  if (touch.TouchState == EKelTouchState::Pressed) {
    inStroke = true;
    // One step for the whole stroke: ContinueStroke writes straight to the workspace, where Write
    // would begin a step for each cell.
    workspace.BeginUndo();
  } else if (touch.TouchState == EKelTouchState::Moved && inStroke) {
    if (const auto cell = PickTarget(touch.Position)) ContinueStroke(*cell);
  } else if (touch.TouchState == EKelTouchState::Released && std::exchange(inStroke, false)) {
    if (const auto cell = PickTarget(touch.Position)) {
      PlaySelectSound();
      workspace.SetCursor(*cell);
    }
  }
}

void DrawTool::ContinueStroke(Cell cell) {
  if (workspace.GetModel().GetBlock(cell) == 0) return;
  // From (0, 0, 0) a move to (3, 3, 0) is about 4.2 long and paints, while (3, 4, 0) is exactly 5
  // and is ignored. An ignored cell does not become the last one, so the stroke resumes only near
  // where it left off.
  if (lastPaintPos && (cell - *lastPaintPos).ToVector3().Length() >= kStrokeJump) return;
  if (NeedsPaint(cell)) workspace.ReAddBlock(cell, context.GetSelectedValue());
  // Recorded even if the cell already had the colour, so that a stroke can cross painted blocks
  // without seeming to jump.
  lastPaintPos = cell;
}

void DrawTool::HandleBoxTouch(const KelTouch& touch) {
  if (touch.TouchState == EKelTouchState::Pressed) {
    dragStart = PickTarget(touch.Position);
  } else if (touch.TouchState == EKelTouchState::Released && inDraw) {
    const auto refusal =
        FillShape(workspace, EShape::Box, workspace.GetSelection(), GetTargetValue());
    ShowRefusal(context.GetScreen(), refusal);
    PlaySelectSound();
    // Clears drewBox as well, so the flag has to be set after this call; the next press clears it
    // again.
    CancelDrag();
    drewBox = true;
  }
}

void DrawTool::DragBoxTo(Cell cell) {
  if (inDraw && workspace.Selecting) {
    workspace.SetCursor(cell);
    return;
  }
  // The box grows from the cell that the drag first reaches, and its moving corner starts on the
  // touched cell. A touch that landed beside the model has no cell, so both start here.
  workspace.SetSelectionStart(cell);
  workspace.SetCursor(dragStart.value_or(cell));
  inDraw = workspace.Selecting = true;
}

std::optional<Cell> DrawTool::PickTarget(Vector2 position) const {
  const BlockModel& model = workspace.GetModel();
  if (GetDrawMode() != EDrawMode::Add) return GetModelBlockPosition(model, position);
  const auto cell = GetAdjoiningModelBlockPosition(model, position);
  // A touch on the model's outer face points past its edge: in a model 16 wide, the far face of X
  // = 15 leads to X = 16, which cannot take a block.
  return cell && model.IsInBounds(*cell) ? cell : std::nullopt;
}

bool DrawTool::IsAddingOrDeleting() const {
  return GetDrawMode() == EDrawMode::Add || GetDrawMode() == EDrawMode::Delete;
}

std::uint8_t DrawTool::GetTargetValue() const {
  return GetDrawMode() == EDrawMode::Delete ? 0 : context.GetSelectedValue();
}

bool DrawTool::NeedsPaint(Cell cell) const {
  const std::uint8_t value = workspace.GetModel().GetBlock(cell);
  return value != 0 && value != context.GetSelectedValue();
}

void DrawTool::Write(Cell cell, std::uint8_t value) {
  workspace.BeginUndo();
  // A held key writes in every frame, but the editor takes no input while a popup shows: a refusal
  // is shown once.
  ShowRefusal(context.GetScreen(), workspace.UpdateBlock(cell, value));
}

}  // namespace Carvex
