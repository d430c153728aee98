/*
 * Builds the button columns of the select tool's two modes and fills the help pages that go with
 * them. A button is given a command name and an image name, and the help pages refer to buttons by
 * image name. The two names often differ, so a changed image must be changed in the panel and in
 * its help page alike. Nothing is kept here between calls.
 */
#include "editor/tools/SelectToolPanels.h"

#include "editor/context/ToolRows.h"
#include "engine/draw/KelUI.h"
#include "engine/ui/buttons/ToolTouchButton.h"
#include "engine/ui/widgets/HelpDisplay.h"
#include "engine/ui/widgets/TR.h"

namespace Carvex {
namespace {

/// The button of a command that has an image of the same name.
UIElementPtr Command(const std::string& name) { return MakeSilentToolButton(name, name); }

}  // namespace

// The first name is the command and the second its image, so the paint button sends
// "SelectionPaint" but shows "ToolModeFill".
UIElementPtr MakeSelectionPanel() {
  auto panel = MakeToolColumn({
      MakeToolRow({Command("SelectionCut"), Command("SelectionCopy"), Command("Paste"),
                   MakeToolButton("InsertText", "Text")}),
      MakeToolRow({Command("SelectionFill"), Command("SelectionFillEdges"),
                   Command("SelectionFillOutline"),
                   MakeSilentToolButton("SelectionPaint", "ToolModeFill")}),
      MakeToolRow({MakeToolButton("ShowHelp", "Help")}),
  });
  panel->VerticalPadding = KelUI::DefaultScale;
  return panel;
}

// Entries are added in the order given here, and line breaks in the texts are set by hand. The
// page also explains buttons that are not in this panel, such as "SelectionSwitchCorner".
void WriteSelectionHelp(HelpDisplay& help) {
  help.AddHelpText(TR::T("Select Tool"));
  help.AddHelpText(
      TR::T("Drag or use the select button and cursor controls to\n  highlight an area."));
  help.AddHelpToolText(
      TR::T("Start or cancel selection (below the cursor\ninterface in the lower left corner)."),
      {"ToolModeSelection", "DrawModeDelete"});
  help.AddHelpToolText(TR::T("Swap the cursor from one end of the\nselection to the other."),
                       {"SelectionSwitchCorner"});
  help.AddHelpToolText(TR::T("Cut/Copy/Paste selection to/from the\nclipboard."),
                       {"SelectionCut", "SelectionCopy", "Paste"});
  help.AddHelpToolText(TR::T("Insert text into the model."), {"Text"});
  help.AddHelpToolText(TR::T("Fill whole selection, faces, or edges."),
                       {"SelectionFill", "SelectionFillEdges", "SelectionFillOutline"});
  help.AddHelpToolText(TR::T("Paint all blocks in selection."), {"ToolModeFill"});
}

// Two buttons send general commands, "ToolMainAction" and "MenuBack", under images that show what
// these do while pasting: move the clipboard to the cursor, and cancel.
UIElementPtr MakePastePanel() {
  return MakeToolColumn({
      MakeToolRow({Command("SelectionRotateLeft"), Command("SelectionRotateRight"),
                   Command("SelectionMirrorX"), Command("SelectionMirrorY")}),
      MakeToolRow({MakeSilentToolButton("ToolMainAction", "CameraCenterCursor"),
                   Command("SelectionAnchor"), MakeSilentToolButton("MenuBack", "DrawModeDelete")}),
      MakeToolRow({MakeToolButton("ShowHelp", "Help")}),
  });
}

// "CameraCenterCursor" and "DrawModeDelete" are the images of the "ToolMainAction" and "MenuBack"
// buttons above.
void WritePasteHelp(HelpDisplay& help) {
  help.AddHelpText("Paste Mode");
  help.AddHelpToolText("Rotate selection left or right.",
                       {"SelectionRotateLeft", "SelectionRotateRight"});
  help.AddHelpToolText("Mirror selection left/right or up/down.",
                       {"SelectionMirrorX", "SelectionMirrorY"});
  help.AddHelpToolText("Move selection to cursor.", {"CameraCenterCursor"});
  help.AddHelpToolText(
      "Anchor (paste) selection into the model.\nThe selection is not integrated into the model\n"
      "until it has been anchored.",
      {"SelectionAnchor"});
  help.AddHelpToolText("Cancel paste.", {"DrawModeDelete"});
}

}  // namespace Carvex
