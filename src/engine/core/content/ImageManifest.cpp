/*
 * Fills the manifest's records from XML, from the two top-level lists down to single glyphs and
 * markers. The public ReadXml starts the arrays, and the reader picks the overload below that fits
 * each record type, so nesting in the file follows nesting of the structs. The strings are the
 * names used in the file, so renaming one breaks existing manifests even though the code still
 * compiles.
 */
#include "engine/core/content/ImageManifest.h"

#include <limits>

namespace Kelvane {

// Static rather than in an unnamed namespace: the reader finds these through their arguments.

static void ReadName(XmlReader in, const char* member, std::string& name) {
  in.Member(member, name);
  // Tests the value after reading, so a name that is present but empty fails like one that is
  // absent. This relies on the record's name being empty beforehand.
  if (name.empty()) in.Fail(std::string("lacks its ") + member);
}

// FrameSwitchAction and FinishAction are not read, so a sequence from a file has neither until
// code sets them.
static void ReadXml(XmlReader in, KelAnimationSequence& sequence) {
  in.Member("Name", sequence.Name);
  in.Array("Frames", "int", sequence.Frames);
  in.Member("AnimationSpeed", sequence.AnimationSpeed);
  in.Member("Loop", sequence.Loop);
  in.Member("FlipHorizontally", sequence.FlipHorizontally);
  in.Member("FlipVertically", sequence.FlipVertically);
}

static void ReadXml(XmlReader in, KelAnimationCoordinates& marker) {
  in.Member("Color", marker.Color);
  in.Array("Coordinates", "Point", marker.Coordinates);
}

static void ReadXml(XmlReader in, KelAnimationCoordinateSet& set) {
  in.Member("Name", set.Name);
  in.Array("Coordinates", "KelAnimationCoordinates", set.Coordinates);
}

static void ReadXml(XmlReader in, KelFontGlyph& glyph) {
  // Read as an int so that the range can be checked before narrowing: 65536 would turn into 0 and
  // -1 into 65535. A missing Character counts as 0.
  const int code = in.Get<int>("Character").value_or(0);
  if (code < 0 || code > std::numeric_limits<char16_t>::max()) {
    in.Fail("has a Character that is no 16-bit code");
  }
  glyph.Character = static_cast<char16_t>(code);
  in.Member("X", glyph.X);
  in.Member("Y", glyph.Y);
  in.Member("Width", glyph.Width);
  in.Member("Height", glyph.Height);
}

static void ReadXml(XmlReader in, ImageManifestEntry& entry) {
  ReadName(in, "ImageName", entry.ImageName);
  in.Member("ImageWidth", entry.ImageWidth);
  in.Member("ImageHeight", entry.ImageHeight);
  in.Member("UsedWidth", entry.UsedWidth);
  in.Member("UsedHeight", entry.UsedHeight);
}

static void ReadXml(XmlReader in, ImageManifestSprite& sprite) {
  ReadName(in, "ImageName", sprite.ImageName);
  in.Member("XOffset", sprite.XOffset);
  in.Member("YOffset", sprite.YOffset);
  in.Member("Width", sprite.Width);
  in.Member("Height", sprite.Height);
  in.Member("SpriteWidth", sprite.SpriteWidth);
  in.Member("SpriteHeight", sprite.SpriteHeight);
  in.Array("Animations", "KelAnimationSequence", sprite.Animations);
  in.Array("CoordinateSets", "KelAnimationCoordinateSet", sprite.CoordinateSets);
}

// Reads both the grid members and the glyph list, whatever IsFixedWidth says. GlyphsPerRow is not
// checked here; GetGlyphs rejects values below 1, and only for a fixed-width font.
static void ReadXml(XmlReader in, ImageManifestFont& font) {
  ReadName(in, "Name", font.Name);
  in.Member("Scale", font.Scale);
  in.Member("IsFixedWidth", font.IsFixedWidth);
  in.Member("GlyphWidth", font.GlyphWidth);
  in.Member("GlyphHeight", font.GlyphHeight);
  in.Member("GlyphsPerRow", font.GlyphsPerRow);
  in.Member("GlyphString", font.GlyphString);
  in.Array("Glyphs", "KelFontGlyph", font.Glyphs);
}

static void ReadXml(XmlReader in, ImageManifestSpriteSheet& sheet) {
  ReadName(in, "SpriteSheetName", sheet.SpriteSheetName);
  in.Member("SpriteSheetWidth", sheet.SpriteSheetWidth);
  in.Member("SpriteSheetHeight", sheet.SpriteSheetHeight);
  in.Member("RequireReadableImages", sheet.RequireReadableImages);
  in.Member("HasImageMask", sheet.HasImageMask);
  in.Array("Sprites", "ImageManifestSprite", sheet.Sprites);
  in.Array("Fonts", "ImageManifestFont", sheet.Fonts);
}

// Both lists may be absent, which leaves an empty manifest.
void ReadXml(XmlReader in, ImageManifest& manifest) {
  in.Array("Entries", "ImageManifestEntry", manifest.Entries);
  in.Array("SpriteSheets", "ImageManifestSpriteSheet", manifest.SpriteSheets);
}

}  // namespace Kelvane
