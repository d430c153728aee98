/*
 * Reads and writes whole files for the content build and finds the source files below a folder, at
 * any depth.
 */
#include "content/common/Files.h"

#include <algorithm>

#include "engine/storage/FileStream.h"

namespace Content {

std::string ReadFile(const std::filesystem::path& path) {
  return Kelvane::FileStream(path, Kelvane::FileMode::Read).ReadAllText();
}

void WriteFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  std::filesystem::create_directories(path.parent_path());
  Kelvane::FileStream file(path, Kelvane::FileMode::Replace);
  file.Write(bytes);
  file.Close();
}

std::vector<std::filesystem::path> ListSources(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> paths;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.path().extension() == ".txt") paths.push_back(entry.path());
  }
  // The directory iterator promises no order, so without sorting the same sources could be read in
  // a different order on another machine.
  std::ranges::sort(paths);
  return paths;
}

}  // namespace Content
