/*
 * Supplies the pieces for building a font from its manifest entry: a scaled name such as
 * "Title-2", the spacing for that scale and the list of glyph rectangles. The functions keep no
 * state and don't call one another, so the order is up to the caller. GetGlyphs throws plain
 * errors without a font name, which MakeNamedFont can add when it wraps the work.
 */
#include "engine/core/content/FontBuilding.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/core/content/ImageManifest.h"
#include "engine/util/Utf8.h"
#include "math/Convert.h"

namespace Kelvane {

std::shared_ptr<KelFont> MakeNamedFont(std::string_view name,
                                       const std::function<std::shared_ptr<KelFont>()>& makeFont) {
  try {
    return makeFont();
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("Unable to load font {}: {}", name, error.what()));
  }
}

std::string GetScaledFontName(std::string_view baseName, int scale) {
  return fmt::format("{}-{}", baseName, scale);
}

void SetScaledSpacing(KelFont& font, int scale) {
  font.Spacing = font.LineSpacing = -static_cast<float>(scale);
  font.SetEmptyLinePercent(0.5f);
}

std::vector<KelFontGlyph> GetGlyphs(const ImageManifestFont& font) {
  if (!font.IsFixedWidth) return font.Glyphs;
  // Must precede the loop, where zero would divide by zero. Listed fonts have already returned, so
  // theirs may stay 0.
  if (font.GlyphsPerRow <= 0) throw std::runtime_error("GlyphsPerRow must be at least 1");

  std::vector<KelFontGlyph> glyphs;
  for (const char32_t character : Utf8::Decode(font.GlyphString)) {
    if (character > 0xFFFF)
      throw std::runtime_error("GlyphString holds a character beyond 16 bits");
    const auto index = static_cast<int>(glyphs.size());
    // Doubles, so that absurd sizes in a file cannot overflow.
    const double column = index % font.GlyphsPerRow;
    // With 16 glyphs per row and cells of 8 by 10, index 17 is column 1 of row 1, at pixel (8,
    // 10).
    const int wholeRows = index / font.GlyphsPerRow;
    const double row = wholeRows;
    glyphs.push_back({static_cast<char16_t>(character), TruncateToInt(column * font.GlyphWidth),
                      TruncateToInt(row * font.GlyphHeight), font.GlyphWidth, font.GlyphHeight});
  }
  return glyphs;
}

}  // namespace Kelvane
