/*
 * Selects a box of cells to fill, paint, cut or copy, and holds a clipboard model in place until
 * it is anchored. The box spans the selection start and the cursor, so moving the cursor resizes
 * it while Selecting is on. HandleInput polls in a fixed order: selection commands, then the do-it
 * buttons, then Paste and the paste commands, so a copy can be pasted in the same frame. The
 * clipboard, the cursor and the selecting and pasting states live in the workspace, and a refused
 * edit leaves the selection or the paste under way.
 */
#include "editor/tools/SelectTool.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "editor/context/Prompts.h"
#include "editor/edit/Clipboard.h"
#include "editor/edit/Fills.h"
#include "editor/edit/PaletteMerge.h"
#include "editor/tools/SelectToolPanels.h"
#include "engine/core/KelGame.h"
#include "engine/draw/KelUI.h"
#include "engine/input/KelInputManager.h"
#include "engine/ui/pickers/PaletteInterface.h"
#include "engine/ui/states/EditorGameState.h"
#include "engine/ui/widgets/HelpDisplay.h"

namespace Carvex {
namespace {

constexpr std::pair<const char*, EShape> kFillCommands[] = {
    {"SelectionFillCylinder", EShape::Cylinder},
    {"SelectionFillCylinderEdge", EShape::CylinderShell},
    {"SelectionFillCone", EShape::Cone},
    {"SelectionFillConeEdge", EShape::ConeShell},
    {"SelectionFillSphere", EShape::Ellipsoid},
    {"SelectionFillSphereEdge", EShape::EllipsoidShell},
    {"SelectionFill", EShape::Box},
    {"SelectionFillEdges", EShape::BoxFaces},
    {"SelectionFillOutline", EShape::BoxEdges},
};

constexpr std::array kCommandsNeedingSelection{
    "SelectionFill", "SelectionFillEdges",    "SelectionFillOutline", "SelectionCut",
    "SelectionCopy", "SelectionSwitchCorner", "SelectionPaint"};

/// Whether the command was clicked; if so, its sound is played.
bool Accept(KelInputManager& inputManager, std::string_view command) {
  if (!inputManager.WasClicked(command)) return false;
  PlaySelectSound();
  return true;
}

}  // namespace

SelectTool::SelectTool(EditorContext& context)
    : EditTool(context),
      pasteModeStack(MakePastePanel()),
      pasteHelpDisplay(std::make_shared<HelpDisplay>()),
      drag(workspace) {
  toolUI = MakeSelectionPanel();
  WriteSelectionHelp(*help);
  WritePasteHelp(*pasteHelpDisplay);
}

void SelectTool::SetInPaste(bool value) {
  workspace.SetPasting(value);
  KelUI::GetMain().SetNeedLayoutUpdate();
}

std::string SelectTool::GetDoitImageName() const {
  // While pasting, the button brings the clipboard to the cursor again, because DoPaste sets its
  // position anew.
  if (GetInPaste()) return "CameraCenterCursor";
  return context.InSelection() ? "DrawModeDelete" : "ToolModeSelection";
}

std::string SelectTool::GetDoit2ImageName() const {
  return context.InSelection() ? "SelectionSwitchCorner" : "";
}

void SelectTool::Reset() {
  drag.End();
  SetInPaste(false);
  workspace.Selecting = false;
}

bool SelectTool::HandleTouch(const KelTouch& touch) {
  if (touch.TouchState == EKelTouchState::Pressed) drag.Begin(touch.Position);
  if (touch.HasEnded()) drag.End();
  // The drag only watches touches, so they are reported as not dealt with.
  return false;
}

bool SelectTool::HandleGesture(const KelGesture& gesture) {
  drag.Follow(gesture);
  return EditTool::HandleGesture(gesture);
}

void SelectTool::HandleInput(KelInputManager& inputManager) {
  EditTool::HandleInput(inputManager);
  if (inputManager.WasClicked("InsertText")) AskForText();
  if (inputManager.WasClicked("SelectAll")) SelectAll();

  if (context.HaveSelection()) {
    const CellBounds box = workspace.GetSelection();
    HandleFills(inputManager, box);
    // False means that the cut or copy was refused; the remaining commands are then skipped for
    // this frame.
    if (!HandleCutAndCopy(inputManager, box)) return;
  } else {
    ReportMissingSelection(inputManager);
  }

  HandleDoitButtons(inputManager);
  if (Accept(inputManager, "Paste")) DoPaste();
  if (GetInPaste()) HandlePasteCommands(inputManager);
}

// The selection

void SelectTool::SelectAll() {
  // The start is the far corner and the cursor the origin: a model of 16 cells a side is selected
  // from (15, 15, 15) to (0, 0, 0).
  workspace.SetSelectionStart(workspace.GetModel().GetSize() - Cell{1, 1, 1});
  workspace.SetCursor({});
  workspace.Selecting = true;
}

void SelectTool::HandleFills(KelInputManager& inputManager, const CellBounds& box) {
  for (const auto& [command, shape] : kFillCommands) {
    if (!Accept(inputManager, command)) continue;
    // A refused fill leaves the selection, to be made smaller.
    const auto refusal = FillShape(workspace, shape, box, context.GetSelectedValue());
    if (!ShowRefusal(context.GetScreen(), refusal)) workspace.Selecting = false;
  }
  if (Accept(inputManager, "SelectionPaint")) {
    PaintBox(workspace, box, context.GetSelectedValue());
    workspace.Selecting = false;
  }
}

bool SelectTool::HandleCutAndCopy(KelInputManager& inputManager, const CellBounds& box) {
  const bool cut = Accept(inputManager, "SelectionCut");
  // Cut wins if both were clicked, since the copy is then not polled.
  if (!cut && !Accept(inputManager, "SelectionCopy")) return true;

  EditorGameState& screen = context.GetScreen();
  const Cell size = box.GetSize();
  const int limit = Workspace::GetMaxClipModelSize();
  if (std::max({size.X, size.Y, size.Z}) > limit) {
    screen.ShowContinuePopup(fmt::format("Cut/Copy dimensions cannot exceed {}.", limit));
    return false;
  }

  if (cut) {
    if (ShowRefusal(screen, CutToClipboard(workspace, box))) return false;
    screen.SetInfoText("Selection Cut to Clipboard");
  } else {
    CopyToClipboard(workspace, box);
    screen.SetInfoText("Selection Copied to Clipboard");
  }
  // Pasting puts the clipboard at the cursor, so an immediate paste uses the corner that the cells
  // came from.
  workspace.SetCursor(box.Min);
  workspace.Selecting = false;
  return true;
}

void SelectTool::ReportMissingSelection(KelInputManager& inputManager) {
  const auto accept = [&](const char* command) { return Accept(inputManager, command); };
  // Stops at the first clicked command, so only one sound and one message come out.
  if (std::ranges::any_of(kCommandsNeedingSelection, accept)) {
    context.GetScreen().SetInfoText("No Selection");
  }
}

void SelectTool::HandleDoitButtons(KelInputManager& inputManager) {
  if (Accept(inputManager, "ToolMainAction")) {
    if (GetInPaste()) {
      DoPaste();
    } else {
      // Starting a selection puts both corners on the cursor's cell, which makes a box of one cell
      // until the cursor moves.
      workspace.Selecting = !workspace.Selecting;
      workspace.SetSelectionStart(workspace.GetCursor());
    }
  }

  // Tested after the main action, so it sees a selection begun or ended just above. From start (1,
  // 0, 1) and cursor (5, 2, 4) the two trade places: the box stays, but the cursor now moves its
  // other corner.
  if (context.InSelection() && Accept(inputManager, "ToolMainAction2")) {
    const Cell start = workspace.GetSelectionStart();
    workspace.SetSelectionStart(workspace.GetCursor());
    workspace.SetCursor(start);
    context.GetScreen().SetInfoText("Selection Corners Swapped");
  }
}

// The clipboard

void SelectTool::AskForText() {
  // The callback uses this tool, which must therefore still exist when the text arrives.
  KelGame::Instance->GetKeyboardInput(
      "Text to insert:", "Please enter the text to insert", "",
      [this](const std::string& text, const std::any&) { InsertText(text); });
}

void SelectTool::InsertText(const std::string& text) {
  const auto font = KelGame::Instance->GetFont("UnscaledFont");
  // Cell values count colours from 1 because 0 is an empty cell, so value 1 is palette index 0.
  const auto colorIndex = static_cast<std::uint8_t>(context.GetSelectedValue() - 1);
  if (TextToClipboard(workspace, *font, text, colorIndex)) DoPaste();
}

void SelectTool::DoPaste() {
  // Ends the selection even if there turns out to be nothing to paste.
  workspace.Selecting = false;
  BlockModel* clipboard = workspace.GetCopyModel();
  if (!clipboard) {
    context.GetScreen().SetInfoText("No Data in Model Clipboard");
    return;
  }
  SetInPaste(true);
  clipboard->SetPosition(workspace.GetCursor().ToVector3());
}

bool SelectTool::ConsolidateClipboardPalette() {
  BlockModel* clipboard = workspace.GetCopyModel();
  if (!clipboard) return false;
  if (!MergePalette(workspace.GetModel(), *clipboard)) {
    context.GetScreen().ShowContinuePopup(
        "There is not enough room in the color palette\nto add colors from the new model.");
    return false;
  }
  // The picker is given the merged palette, while the chosen index stays the same.
  context.GetPaletteInterface().SetColors(workspace.GetModel().Palette.Share(),
                                          /*preserveIndex=*/true);
  return true;
}

bool SelectTool::AnchorCopyModel() {
  if (!workspace.GetCopyModel()) return false;
  // Before the palette takes in the clipboard's colours, so that a refusal leaves everything.
  if (RefuseTooManyFaces(context.GetScreen(), CountFacesAfterPaste(workspace))) return false;
  // The palette is merged ahead of the cells, so that the blocks written find their colours in the
  // model.
  if (!ConsolidateClipboardPalette()) return false;
  return !ShowRefusal(context.GetScreen(), WriteClipboard(workspace));
}

void SelectTool::HandlePasteCommands(KelInputManager& inputManager) {
  if (inputManager.WasClicked("ShowHelp")) context.GetScreen().ShowContinuePopup(pasteHelpDisplay);
  if (inputManager.WasClicked("MenuBack")) {
    KelGame::Instance->PlaySound("MenuBack");
    SetInPaste(false);
  }
  // Paste mode ends only when the cells were written; after a refusal the clipboard stays, to be
  // moved or tried again.
  if (Accept(inputManager, "SelectionAnchor") && AnchorCopyModel()) SetInPaste(false);
  HandleTransforms(inputManager, *workspace.GetCopyModel());
}

void SelectTool::HandleTransforms(KelInputManager& inputManager, BlockModel& clipboard) {
  // Left and right are the viewer's, whichever way the model is turned.
  const Vector3 right = context.GetViewRight();
  // The axis nearer to the viewer's right is mirrored: a right of (0.2, 0, -0.9) picks MirrorZ, as
  // the sign does not matter. Equal shares also pick MirrorZ.
  const auto mirrorSideways =
      std::abs(right.X) > std::abs(right.Z) ? &BlockModel::MirrorX : &BlockModel::MirrorZ;

  for (const auto& [command, transform] : {
           std::pair{"SelectionRotateRight", &BlockModel::RotateRight},
           std::pair{"SelectionRotateLeft", &BlockModel::RotateLeft},
           std::pair{"SelectionMirrorX", mirrorSideways},
           std::pair{"SelectionMirrorY", &BlockModel::MirrorY},
       }) {
    if (!Accept(inputManager, command)) continue;
    (clipboard.*transform)();
    // A transform changes the clipboard in place, so the workspace is told after each one.
    workspace.UpdateCopyModel();
  }
}

}  // namespace Carvex
