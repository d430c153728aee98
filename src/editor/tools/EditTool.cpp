/*
 * Gives tools their default behaviour: the ShowHelp command opens the current help page, and a tap
 * moves the cursor to the block under the finger.
 */
#include "editor/tools/EditTool.h"

#include <utility>

#include "editor/edit/Picking.h"
#include "engine/input/KelInputManager.h"
#include "engine/ui/states/EditorGameState.h"
#include "engine/ui/widgets/HelpDisplay.h"

namespace Carvex {

EditTool::EditTool(EditorContext& context)
    : context(context),
      workspace(context.GetWorkspace()),
      toolUI(std::make_shared<UIElement>()),
      help(std::make_shared<HelpDisplay>()),
      currentHelp(help) {}

void EditTool::HandleInput(KelInputManager& inputManager) {
  if (inputManager.WasClicked("ShowHelp")) ShowHelp();
}

bool EditTool::HandleGesture(const KelGesture& gesture) {
  // Other gestures are still reported as dealt with, as is a tap that hits no block.
  if (gesture.GestureType != EKelGestureType::Tap) return true;
  if (const auto cell = GetModelBlockPosition(workspace.GetModel(), gesture.Position)) {
    workspace.SetCursor(*cell);
  }
  return true;
}

void EditTool::ShowHelp() {
  // An empty page, or a null one from SetCurrentHelp, opens no popup.
  if (currentHelp && currentHelp->GetChildCount() > 0) {
    context.GetScreen().ShowContinuePopup(currentHelp);
  }
}

void EditTool::SetCurrentHelp(std::shared_ptr<HelpDisplay> helpDisplay) {
  currentHelp = std::move(helpDisplay);
}

}  // namespace Carvex
