#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "engine/storage/MemoryStream.h"
#include "fuzz/UseScene.h"
#include "voxel/formats/VoxFileFormat.h"

namespace {

/// Whether the file asks for a grid that the reader allows, but is slow to fill under sanitizers.
/// One changed byte makes such a file, so they would take up nearly all of the time.
bool AsksForLargeGrid(std::string_view file) {
  constexpr std::size_t kHeaderSize = 12;
  std::array<int, 3> sides;
  for (auto at = file.find("SIZE"); at != file.npos; at = file.find("SIZE", at + 1)) {
    if (at + kHeaderSize + sizeof sides > file.size()) break;
    std::memcpy(sides.data(), &file[at + kHeaderSize], sizeof sides);
    const double cells = 1.0 * sides[0] * sides[1] * sides[2];
    if (cells > 32 * 32 * 32 && cells <= 512 * 512 * 512) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (AsksForLargeGrid(bytes)) return 0;
  for (const bool readSceneInfo : {true, false}) {
    Kelvane::MemoryStream file(bytes);
    const auto scene = Quendra::VoxFileFormat::ReadVoxFile(file, readSceneInfo);
    if (scene) Fuzz::UseScene(*scene);
  }
  return 0;
}
