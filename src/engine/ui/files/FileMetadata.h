#pragma once

#include <string>

namespace Kelvane {

/// One entry of a folder's listing.
struct FileMetadata {
  /// The name inside the folder. A file's has its extension only if the selector shows those.
  std::string FilePath;
  /// With its dot; empty for a folder, or a file that has none.
  std::string FileExtension;
  bool IsDirectory = false;

  /// Negative if this entry comes first: folders before files, then by name whatever its case.
  int CompareTo(const FileMetadata& other) const;
  /// The text of its row.
  std::string ToString() const;
};

}  // namespace Kelvane
