#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Testing {

/// A new empty folder that is removed, with all it holds, on destruction.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& GetPath() const { return path; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return path / name; }

 private:
  std::filesystem::path path;
};

/// The file's bytes. Throws when it cannot be opened.
std::string ReadFile(const std::filesystem::path& path);

/// Replaces the file, creating the folders above it.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace Testing
