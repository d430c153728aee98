#pragma once

#include <memory>
#include <string>

#include "engine/ui/layout/Stacks.h"

namespace Kelvane {

class KelFont;

/// Shows the last few lines added, the oldest first.
class TextConsole : public VerticalStack {
 public:
  int GetNumLines() const { return numLines; }
  void SetNumLines(int value);
  void AddLine(std::string text);

  /// For new lines. Null is the game's default font.
  std::shared_ptr<KelFont> Font;

 private:
  void DropOldLines();

  int numLines = 5;
};

}  // namespace Kelvane
