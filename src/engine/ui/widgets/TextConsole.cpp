#include "engine/ui/widgets/TextConsole.h"

#include <algorithm>

#include "engine/draw/KelUI.h"
#include "engine/ui/widgets/TextBlock.h"

namespace Kelvane {

void TextConsole::SetNumLines(int value) {
  numLines = value;
  DropOldLines();
}

void TextConsole::AddLine(std::string text) {
  Add<TextBlock>(std::move(text))->SetFont(Font);
  DropOldLines();
  KelUI::GetMain().SetNeedLayoutUpdate();
}

void TextConsole::DropOldLines() {
  const int surplus = GetChildCount() - std::max(numLines, 0);
  if (surplus > 0) children.erase(children.begin(), children.begin() + surplus);
}

}  // namespace Kelvane
