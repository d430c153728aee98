/*
 * Turns a page of text into a menu entry that owns its text but only refers to its screen, which
 * must outlive it.
 */
#include "editor/screen/MenuItems.h"

#include <stdexcept>
#include <utility>

#include "editor/screen/Ravadove.h"
#include "engine/ui/states/PopupGameState.h"

namespace Carvex {

HelpMenuItem::HelpMenuItem(PopupGameState& screen, std::string caption, std::string helpText)
    : GameMenuItem(std::move(caption),
                   [&screen, text = std::move(helpText)] { screen.ShowContinuePopup(text); }) {}

// Throws until a `Ravadove` has finished constructing.
void HelpMenuItem::ShowHelp(const std::string& helpText) {
  if (!Ravadove::Instance) throw std::logic_error("A help page needs the editor screen");
  Ravadove::Instance->ShowContinuePopup(helpText);
}

}  // namespace Carvex
