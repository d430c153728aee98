#pragma once

#include <string>

#include "editor/context/MenuEntries.h"

namespace Carvex {

/// Shows a page of text on top of its menu.
class HelpMenuItem : public GameMenuItem {
 public:
  HelpMenuItem(PopupGameState& screen, std::string caption, std::string helpText);

  /// Shows `helpText` in a continue popup of the editor screen, which must exist.
  static void ShowHelp(const std::string& helpText);
};

}  // namespace Carvex
