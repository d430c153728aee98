#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "editor/edit/Carvex.h"
#include "engine/util/KelColor.h"

namespace Kelvane {
class IStorageManager;
}

namespace Carvex {

/// The folder of the game's storage that holds palette files. A palette file is the XML of the
/// colour array, with no extension, and no materials.
inline constexpr const char* PaletteFolder = "Palettes";

/// Replaces the file at `path`. Throws on any failure of the storage, and then leaves an old file
/// whole.
void WritePaletteFile(IStorageManager& storage, std::string_view path,
                      std::span<const KelColor> colors);

/// The colours of the file at `path`, at most the 255 that cells can name. Throws when the file is
/// missing, cannot be read, is no palette or holds no colour.
std::vector<KelColor> ReadPaletteFile(IStorageManager& storage, std::string_view path);

}  // namespace Carvex
