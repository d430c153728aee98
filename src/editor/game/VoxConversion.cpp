/*
 * Walks a storage folder depth first and turns its ".vox" files into ".omb" models beside them.
 * Each file and each folder catches its own exceptions, so a failure is logged and the walk goes
 * on with the next one.
 */
#include "editor/game/VoxConversion.h"

#include <exception>

#include "editor/edit/Carvex.h"
#include "engine/core/KelGame.h"
#include "engine/storage/IStorageManager.h"
#include "engine/storage/Path.h"
#include "voxel/formats/VoxFileFormat.h"

namespace Carvex {
namespace {

void ReportSkipped(const std::string& path, const std::exception& error) {
  KelGame::Debug("Not converted: " + path + ": " + error.what());
}

void ConvertFile(IStorageManager& storage, const std::string& path) try {
  const std::string newPath = Path::ChangeExtension(path, ".omb");
  // With both "ship.vox" and "ship.omb" present, the first is not even read.
  if (storage.FileExists(newPath)) return;

  const auto bytes = storage.OpenSaveFile(path, true, false)->ReadAllBytes();
  VoxFileFormat::ParseVoxFile(bytes, true)->SaveXml(newPath);
  // Deleting comes last: if parsing or saving throws, control has already left for the handler and
  // the source file remains.
  storage.DeleteFile(path);
} catch (const std::exception& error) {
  ReportSkipped(path, error);
}

}  // namespace

void ConvertVoxFiles(const std::string& folder) try {
  IStorageManager& storage = *KelGame::Instance->StorageManager;
  for (const std::string& name : storage.GetDirectoryNames(folder)) {
    ConvertVoxFiles(Path::Combine(folder, name));
  }
  for (const std::string& name : storage.GetFileNames(folder, "*.vox")) {
    ConvertFile(storage, Path::Combine(folder, name));
  }
} catch (const std::exception& error) {
  ReportSkipped(folder, error);
}

}  // namespace Carvex
