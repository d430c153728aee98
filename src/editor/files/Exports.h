#pragma once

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

/// The forms that a model leaves the editor in.
enum class EExportFormat { Omb, Vox, Ply, Fbx, Obj };

/// With its dot.
std::string_view GetExtension(EExportFormat format);
/// The file in the storage root that an export to share is written to: "Export.ply".
std::string GetExportFileName(EExportFormat format);
/// The meshes of these are written, so the caller rebuilds the mesh first.
bool IsMeshFormat(EExportFormat format);

/// The path with the format's extension: forced on for a model file, else appended unless there.
std::string GetExportPath(EExportFormat format, std::string_view path);

/// Writes the document's model (the whole document as a model file) to the path. Throws when the
/// write fails, and then leaves any earlier file at the path as it was.
void WriteExport(EExportFormat format, const BlockScene& scene, IStorageManager& storage,
                 const std::string& path);

}  // namespace Carvex
