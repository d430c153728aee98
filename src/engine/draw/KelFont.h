#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <unordered_map>

#include "engine/util/KelColor.h"

namespace Kelvane {

class Kel2DGraphicsContext;
class KelImage;

/// A character's rectangle in its font's image.
struct KelFontGlyph {
  char16_t Character = 0;
  int X = 0;
  int Y = 0;
  int Width = 0;
  int Height = 0;

  bool operator==(const KelFontGlyph&) const = default;
};

/// Draws and measures UTF-8 text with glyphs cut from one image.
class KelFont {
 public:
  KelFont() = default;

  /// Finds the glyphs of ' ' to '~' in an image whose cells are framed in magenta. An image with no
  /// frame gives no glyphs; one whose first cell is never closed is malformed and throws.
  /// `freeData` drops the image's pixel copies afterwards.
  explicit KelFont(std::shared_ptr<KelImage> fontImage, bool freeData = true);

  /// The first glyph gives the row height. Throws when there is none.
  KelFont(std::shared_ptr<KelImage> fontImage, std::span<const KelFontGlyph> glyphs);

  virtual ~KelFont() = default;

  const std::shared_ptr<KelImage>& GetFontImage() const { return fontImage; }
  int GetRowHeight() const { return rowHeight; }

  /// Sets the height of a line with nothing on it, as a fraction of the row height.
  void SetEmptyLinePercent(float fraction);

  /// The glyph of `c`, else a look-alike, else the low line, else an empty glyph of no width. A
  /// dash, an apostrophe or a blank has no low line to fall back to.
  KelFontGlyph GetGlyph(char32_t c) const;

  /// Draws `text` with its top-left corner at (x, y); a line feed starts a new line.
  void DrawString(std::string_view text, Kel2DGraphicsContext& graphicsContext, float x, float y,
                  float depth, KelColor color, float scale) const;

  void MeasureString(std::string_view text, float scale, float& width, float& height) const;

  /// Measures at `KelUI::DefaultScale`.
  void MeasureString(std::string_view text, float& width, float& height) const;

  /// Narrows a glyph to its inked columns and one empty column to their left. The font image needs
  /// a bit mask or a pixel copy.
  void TightenGlyph(char32_t c);
  void TightenGlyphs(char32_t startGlyph, char32_t endGlyph);

  /// Does nothing: fonts are described by the image manifest.
  void SaveXml(std::string_view /*filename*/) const {}

  /// Extra advance after every glyph, in unscaled pixels.
  float Spacing = 0;
  /// Extra space at every line break, in unscaled pixels.
  float LineSpacing = 0;
  float TextHeight = 0;
  /// A fixed-width font shows every unknown character as a blank.
  bool IsFixedWidth = false;
  std::unordered_map<char32_t, KelFontGlyph> Glyphs;

 private:
  void SetRowHeight(int height);
  void ScanGlyphs();
  const KelFontGlyph* FindGlyph(char32_t c) const;
  const KelFontGlyph* FindSubstitute(char32_t c) const;
  float Advance(const KelFontGlyph& glyph, float scale) const;
  float LineAdvance(bool lineIsEmpty, float scale) const;

  std::shared_ptr<KelImage> fontImage;
  int rowHeight = 0;
  float emptyRowHeight = 0;
};

/// A font of 8 × 8 cells: letters in the first row, digits and punctuation in the second, and the
/// blank in the image's bottom-right corner.
class KelFixedWidthFont : public KelFont {
 public:
  explicit KelFixedWidthFont(const std::shared_ptr<KelImage>& fontImage);
};

}  // namespace Kelvane
