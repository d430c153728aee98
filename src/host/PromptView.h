#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "host/OverlayCanvas.h"
#include "host/TextPrompt.h"

namespace Kelvane::Host {

/// The text prompt laid out on a canvas, for one frame.
class PromptView {
 public:
  PromptView(TextPrompt& prompt, OverlayCanvas& canvas);

  /// Presses a button or places the caret. Positions are those of `Input`.
  void Press(Vector2 position);
  void Draw(Vector2 mousePosition, bool showCaret);

 private:
  void ScrollToCaret();
  bool IsOver(Rectangle box, Vector2 position) const;
  std::size_t GetOffsetAt(float x) const;
  void DrawField(bool showCaret);
  void DrawButton(Rectangle box, std::string_view caption, Color32 color, Vector2 mousePosition);

  TextPrompt& prompt;
  OverlayCanvas& canvas;
  const OverlayFont& font;
  std::vector<std::string> titleLines;
  std::vector<std::string> descriptionLines;
  Rectangle panel;
  Rectangle field;
  Rectangle okButton;
  Rectangle cancelButton;
  /// The part of the text that the field has room for, and its offset in the whole.
  std::string_view shown;
  std::size_t firstShown = 0;
};

}  // namespace Kelvane::Host
