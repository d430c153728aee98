#include "engine/ui/files/FileMetadata.h"

#include "engine/storage/Path.h"
#include "engine/util/Text.h"

namespace Kelvane {

int FileMetadata::CompareTo(const FileMetadata& other) const {
  if (IsDirectory != other.IsDirectory) return IsDirectory ? -1 : 1;
  if (const int order = Text::ToLower(FilePath).compare(Text::ToLower(other.FilePath)))
    return order;
  // As in a dictionary, a small letter comes before its capital.
  return other.FilePath.compare(FilePath);
}

std::string FileMetadata::ToString() const {
  return (IsDirectory ? "-> " : "") + Path::GetFileName(FilePath);
}

}  // namespace Kelvane
