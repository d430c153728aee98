/*
 * Passes a palette's colours to and from storage through SaveData, as a vector of colours, and
 * rejects an empty one on reading.
 */
#include "editor/palette/PaletteFile.h"

#include <stdexcept>
#include <string>

#include "editor/palette/PaletteEdits.h"
#include "engine/storage/SaveData.h"

namespace Carvex {

void WritePaletteFile(IStorageManager& storage, std::string_view path,
                      std::span<const KelColor> colors) {
  SaveData::Write(storage, path, std::vector<KelColor>(colors.begin(), colors.end()));
}

std::vector<KelColor> ReadPaletteFile(IStorageManager& storage, std::string_view path) {
  auto colors = SaveData::Read<std::vector<KelColor>>(storage, path);
  if (colors.empty()) throw std::runtime_error(std::string(path) + ": the palette has no colors");
  // A longer list is cut rather than refused, so its first colours still load.
  if (colors.size() > MaxPaletteColors) colors.resize(MaxPaletteColors);
  return colors;
}

}  // namespace Carvex
