#pragma once

#include <string>
#include <vector>

#include "engine/core/content/KelAnimationCoordinates.h"
#include "engine/core/content/KelAnimationSequence.h"
#include "engine/draw/KelFont.h"
#include "engine/storage/Xml.h"

namespace Kelvane {

/// An image that has a texture of its own.
struct ImageManifestEntry {
  std::string ImageName;
  int ImageWidth = 0;
  int ImageHeight = 0;
  /// The part of the texture that is in use.
  int UsedWidth = 0;
  int UsedHeight = 0;
};

/// An image that is a part of a sheet.
struct ImageManifestSprite {
  std::string ImageName;
  int XOffset = 0;
  int YOffset = 0;
  int Width = 0;
  int Height = 0;
  /// The size of one animation cell.
  int SpriteWidth = 0;
  int SpriteHeight = 0;
  std::vector<KelAnimationSequence> Animations;
  std::vector<KelAnimationCoordinateSet> CoordinateSets;
};

/// A font over the sprite named "<Name>-<Scale>".
struct ImageManifestFont {
  std::string Name;
  int Scale = 0;
  /// A fixed-width font is a grid of the characters of `GlyphString`; any other lists its `Glyphs`.
  bool IsFixedWidth = false;
  int GlyphWidth = 0;
  int GlyphHeight = 0;
  int GlyphsPerRow = 0;
  std::string GlyphString;
  std::vector<KelFontGlyph> Glyphs;
};

struct ImageManifestSpriteSheet {
  std::string SpriteSheetName;
  int SpriteSheetWidth = 0;
  int SpriteSheetHeight = 0;
  bool RequireReadableImages = false;
  /// Whether "<SpriteSheetName>Mask.bytes" holds one bit for each pixel of the sheet.
  bool HasImageMask = false;
  std::vector<ImageManifestSprite> Sprites;
  std::vector<ImageManifestFont> Fonts;
};

/// The list of a game's images and fonts, as "ImageManifest.xml" holds it.
struct ImageManifest {
  static constexpr const char* XmlRoot = "ImageManifest";

  std::vector<ImageManifestEntry> Entries;
  std::vector<ImageManifestSpriteSheet> SpriteSheets;
};

/// A record that lacks its name is an error; every other member has a default.
void ReadXml(XmlReader in, ImageManifest& manifest);

}  // namespace Kelvane
