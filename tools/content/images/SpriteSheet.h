#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "content/images/Picture.h"
#include "math/Rectangle.h"

namespace Content {

struct SpriteSheet {
  Picture Image;
  std::map<std::string, Kelvane::Rectangle> Sprites;
};

/// Each sprite is ringed by a copy of its own edge, so that a sample that strays by a texel does
/// not pick up a neighbour.
SpriteSheet PackSprites(const Pictures& sprites);

/// Writes "<name>.png", its opacity mask "<name>Mask.bytes" and "ImageManifest.xml".
void WriteSpriteSheet(const SpriteSheet& sheet, const std::string& name,
                      const std::filesystem::path& folder);

}  // namespace Content
