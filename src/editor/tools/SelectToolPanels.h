#pragma once

#include "editor/edit/Carvex.h"
#include "engine/draw/UIElement.h"

namespace Kelvane {
class HelpDisplay;
}

// The buttons of the select tool in its two modes, and the pages that explain them.

namespace Carvex {

UIElementPtr MakeSelectionPanel();
void WriteSelectionHelp(HelpDisplay& help);

UIElementPtr MakePastePanel();
void WritePasteHelp(HelpDisplay& help);

}  // namespace Carvex
