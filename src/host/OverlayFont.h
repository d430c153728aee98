#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/Texture.h"
#include "math/Rectangle.h"

namespace Kelvane::Host {

/// The lettering of the host's overlay: a sheet with the printable ASCII characters in cells framed
/// by magenta. Sizes are in the sheet's pixels.
class OverlayFont {
 public:
  /// A null sheet gives a font that draws nothing.
  explicit OverlayFont(std::shared_ptr<const Texture> sheet);

  const std::shared_ptr<const Texture>& GetSheet() const { return sheet; }
  int GetHeight() const { return height; }

  /// The cell, from the sheet's top left, for one byte of UTF-8 text. A character that the sheet
  /// lacks shows as one question mark.
  Rectangle GetCell(char byte) const;
  int GetAdvance(char byte) const;
  int Measure(std::string_view text) const;
  /// Breaks at line feeds and, to stay within `width`, after blanks and slashes where it can.
  std::vector<std::string> Wrap(std::string_view text, int width) const;

 private:
  std::shared_ptr<const Texture> sheet;
  std::vector<Rectangle> cells;
  int height = 8;
};

}  // namespace Kelvane::Host
