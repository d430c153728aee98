/*
 * Holds the subject that the cases measure and hands out independent copies of it. With nothing
 * loaded, each request builds the terrain instead.
 */
#include "bench/Subject.h"

#include <sys/resource.h>

#include <memory>

#include "engine/storage/FileStream.h"
#include "support/voxel/Terrain.h"
#include "voxel/formats/VoxFileFormat.h"

namespace Bench {

using namespace Quendra;

namespace {

std::shared_ptr<const BlockModel> subject;
std::unique_ptr<const BlockScene> savedScene;

}  // namespace

void LoadSubject(const std::string& path) {
  FileStream file(path, FileMode::Read);
  // The match is case-sensitive, and any other ending is read as a scene in XML.
  if (path.ends_with(".vox")) {
    subject = VoxFileFormat::ParseVoxFile(file.ReadAllBytes(), false)->Model;
  } else {
    savedScene = BlockScene::FromXml(file.ReadAllText(), path);
    // Shares the model with the saved scene.
    subject = savedScene->Model;
  }
}

const BlockScene* GetSavedScene() { return savedScene.get(); }

BlockModel MakeModel() {
  if (!subject) return Testing::MakeTerrain();

  BlockModel model = subject->Copy(false);
  // The materials are cloned too, so a case may edit its model without changing the subject.
  model.PaletteMaterials = subject->PaletteMaterials.Clone();
  model.Materials = subject->Materials.Clone();
  return model;
}

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux reports kilobytes: 524,288 becomes 512.
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace Bench
