/*
 * Gives each export format its extension, its path and its writer. WriteExport sends a model file
 * out as the whole scene in XML, and the other formats as the model alone through a stream opened
 * on the storage. The mesh formats write whatever mesh the model holds at that moment, so
 * rebuilding it is up to the caller.
 */
#include "editor/files/Exports.h"

#include <array>

#include "editor/files/ModelReader.h"
#include "engine/storage/IStorageManager.h"
#include "engine/storage/SaveData.h"
#include "voxel/BlockScene.h"
#include "voxel/formats/MeshExport.h"
#include "voxel/formats/VoxFileFormat.h"

namespace Carvex {
namespace {

// Indexed by the value of EExportFormat, so the order must follow the enum: Fbx is 3 and finds
// ".fbx". A new format needs its entry at the same place.
constexpr std::array<std::string_view, 5> kExtensions = {".omb", ".vox", ".ply", ".fbx", ".obj"};
/// Of a textured OBJ: the pixels of a face, and the side of the picture they are laid out in.
constexpr int kObjSampleSize = 4;
constexpr int kObjTextureSize = 2048;

}  // namespace

std::string_view GetExtension(EExportFormat format) {
  // A value outside the enum makes at() throw std::out_of_range instead of reading past the array.
  return kExtensions.at(static_cast<std::size_t>(format));
}

std::string GetExportFileName(EExportFormat format) {
  return "Export" + std::string(GetExtension(format));
}

bool IsMeshFormat(EExportFormat format) {
  return format == EExportFormat::Ply || format == EExportFormat::Fbx ||
         format == EExportFormat::Obj;
}

std::string GetExportPath(EExportFormat format, std::string_view path) {
  if (format == EExportFormat::Omb) return ForceExtension(path, ModelExtension);
  return AppendExtension(path, GetExtension(format));
}

void WriteExport(EExportFormat format, const BlockScene& scene, IStorageManager& storage,
                 const std::string& path) {
  if (format == EExportFormat::Omb) {
    // Written by path, so it must return before the stream below opens the same file.
    SaveData::WriteText(storage, path, scene.ToXml());
    return;
  }
  // Each writer closes the stream once its file is whole.
  const BlockModel& model = *scene.Model;
  const auto stream = storage.OpenSaveFile(path, false, true);
  switch (format) {
    case EExportFormat::Vox: return VoxFileFormat::ExportMagicaFile(model, *stream);
    case EExportFormat::Ply: return VoxFileFormat::ExportPLYFile(model, *stream);
    case EExportFormat::Fbx: return VoxFileFormat::ExportFBXFile(model, *stream);
    case EExportFormat::Obj:
      return VoxFileFormat::ExportTexturedOBJFile(model, kObjSampleSize, kObjTextureSize, *stream);
    // Handled above; listed so that the switch names each format.
    case EExportFormat::Omb: break;
  }
}

}  // namespace Carvex
