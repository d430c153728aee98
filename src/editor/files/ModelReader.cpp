/*
 * Turns a path that the user chose into a source (storage, full path and format), then reads that
 * source into a scene. The finders only build the source and open nothing; ReadDocument opens the
 * file and checks the scene before handing it on. A source refers to its storage, which must
 * outlive it.
 */
#include "editor/files/ModelReader.h"

#include "editor/files/DocumentCheck.h"
#include "engine/storage/IStorageManager.h"
#include "engine/storage/Path.h"
#include "engine/util/Text.h"
#include "voxel/BlockScene.h"
#include "voxel/formats/VoxFileFormat.h"

namespace Carvex {
namespace {

// Turns each standard exception from opening or parsing into null, so that ReadDocument has a
// single failure to report.
std::unique_ptr<BlockScene> Read(const ModelSource& source) {
  try {
    const auto stream = source.Storage.OpenSaveFile(source.Path, true, false);
    return source.IsVox ? VoxFileFormat::ReadVoxFile(*stream, true)
                        : BlockScene::LoadFromXml(*stream);
  } catch (const std::exception&) {
    return nullptr;
  }
}

}  // namespace

std::string ForceExtension(std::string_view path, std::string_view extension) {
  if (Text::EqualsIgnoreCase(Path::GetExtension(path), extension)) return std::string(path);
  return Path::ChangeExtension(path, extension);
}

std::string AppendExtension(std::string_view path, std::string_view extension) {
  // "a.b" becomes "a.b.omb" here, while ForceExtension would replace the ".b".
  if (Text::EndsWithIgnoreCase(path, extension)) return std::string(path);
  return std::string(path) + std::string(extension);
}

ModelSource FindModelFile(IStorageManager& storage, std::string_view path) {
  // Letter case counts: "a.vox" is read as it stands, but "a.VOX" becomes "a.VOX.omb".
  // FindImportFile therefore tests for the second form before it calls this.
  if (path.ends_with(VoxExtension)) return {storage, std::string(path), true};
  return {storage, AppendExtension(path, ModelExtension), false};
}

ModelSource FindImportFile(IStorageManager& storage, std::string_view path) {
  if (Text::EndsWithIgnoreCase(path, VoxExtension)) return {storage, std::string(path), true};
  return FindModelFile(storage, path);
}

std::shared_ptr<BlockScene> ReadDocument(const ModelSource& source, int maxSide) {
  std::shared_ptr<BlockScene> scene = Read(source);
  if (!scene) {
    throw ModelReadError(ModelReadError::EReason::Unreadable,
                         "An error occurred while loading the model.");
  }
  CheckDocument(*scene, maxSide);
  return scene;
}

}  // namespace Carvex
