#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "editor/edit/Carvex.h"
#include "engine/util/KelColor.h"
#include "voxel/BlockModel.h"

namespace Kelvane::Host {
class Texture;
}

namespace Carvex {

/// An upright model of a picture, one cell thick, that reads as the picture from the front: pixel
/// (x, y) from the lower left becomes cell (x, y, 0). A pixel that is more than half transparent
/// leaves its cell empty.
///
/// The palette starts with `palette`, which colours of the picture take where they match exactly,
/// and adds the picture's other colours, most used first, for as long as there is room. Each colour
/// that finds no room takes the nearest entry.
/// The sides that a PNG file's header gives, without decoding it; nothing for any other file.
std::optional<Cell> ReadPngSize(std::span<const std::uint8_t> file);

BlockModel ModelFromPicture(const Host::Texture& picture, std::span<const KelColor> palette);

}  // namespace Carvex
