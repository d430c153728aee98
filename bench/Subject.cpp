#include "bench/Subject.h"

#include <memory>
#include <stdexcept>

#include "support/voxel/Terrain.h"

namespace Bench {

using namespace Quendra;

namespace {

std::shared_ptr<const BlockModel> subject;

}  // namespace

void LoadSubject(const std::string& path) { throw std::runtime_error("Cannot read " + path); }

BlockModel MakeModel() {
  if (!subject) return Testing::MakeTerrain();

  BlockModel model = subject->Copy(false);
  model.PaletteMaterials = subject->PaletteMaterials.Clone();
  model.Materials = subject->Materials.Clone();
  return model;
}

}  // namespace Bench
