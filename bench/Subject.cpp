#include "bench/Subject.h"

#include <memory>

#include "engine/storage/FileStream.h"
#include "support/voxel/Terrain.h"
#include "voxel/formats/VoxFileFormat.h"

namespace Bench {

using namespace Quendra;

namespace {

std::shared_ptr<const BlockModel> subject;

}  // namespace

void LoadSubject(const std::string& path) {
  FileStream file(path, FileMode::Read);
  subject = path.ends_with(".vox") ? VoxFileFormat::ParseVoxFile(file.ReadAllBytes(), false)->Model
                                   : BlockScene::FromXml(file.ReadAllText(), path)->Model;
}

BlockModel MakeModel() {
  if (!subject) return Testing::MakeTerrain();

  BlockModel model = subject->Copy(false);
  model.PaletteMaterials = subject->PaletteMaterials.Clone();
  model.Materials = subject->Materials.Clone();
  return model;
}

}  // namespace Bench
