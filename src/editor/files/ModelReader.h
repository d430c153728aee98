#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "editor/edit/Carvex.h"

namespace Kelvane {
class IStorageManager;
}

namespace Quendra {
class BlockScene;
}

namespace Carvex {

inline constexpr std::string_view ModelExtension = ".omb";
inline constexpr std::string_view VoxExtension = ".vox";

/// The path with `extension` in place of any extension that its file name has. One that differs
/// only in letter case is kept, so that the file that was chosen is the one written.
std::string ForceExtension(std::string_view path, std::string_view extension);
/// The path with `extension` appended unless it ends with it in some letter case.
std::string AppendExtension(std::string_view path, std::string_view extension);

/// Where a model file is read from, and in which form.
struct ModelSource {
  IStorageManager& Storage;
  std::string Path;
  bool IsVox = false;
};

/// How the editor finds a model file from a path the user chose: a ".vox" ending (in that case)
/// means the exchange format, and any other path gets the model extension appended.
ModelSource FindModelFile(IStorageManager& storage, std::string_view path);

/// The same for a file of the exchange folder, whose ".vox" ending may be in any letter case.
ModelSource FindImportFile(IStorageManager& storage, std::string_view path);

/// Reads the file and passes the document through `CheckDocument`. Throws `ModelReadError` when
/// it cannot be read or is refused; nothing else changes.
std::shared_ptr<BlockScene> ReadDocument(const ModelSource& source, int maxSide);

}  // namespace Carvex
