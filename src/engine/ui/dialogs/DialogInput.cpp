/*
 * Fires one dialog button, closing first so that whatever the action opens comes after the close.
 */
#include "engine/ui/dialogs/DialogInput.h"

#include "engine/core/KelGame.h"

namespace Kelvane {

bool FireDialogInput(DialogInput input, const std::function<void()>& close) {
  KelGame::Instance->PlaySound("MenuSelect");
  if (input.CloseOnInput) close();
  if (input.Action) input.Action();
  // False only for an input that neither closes nor acts; callers then leave the pressed input
  // uncleared.
  return input.CloseOnInput || input.Action;
}

}  // namespace Kelvane
