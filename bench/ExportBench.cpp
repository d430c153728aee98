/*
 * Times writing the subject as a PLY file in a temporary folder. The mesh is built once before the
 * loop, so meshing stays out of the figure.
 */
#include "bench/Subject.h"
#include "engine/storage/FileStream.h"
#include "support/TempFolder.h"
#include "voxel/Sun.h"
#include "voxel/formats/MeshExport.h"

namespace Bench {
namespace {

using namespace Quendra;

void ExportPly(benchmark::State& state) {
  BlockModel model = MakeModel();
  model.RenderMesh(Sun(-0.2f, 0.4f));
  const Testing::TempFolder folder;
  const std::string path = folder / "Export.ply";
  for (auto _ : state) {
    // Replaces the previous round's file; the stream also closes within the timed round.
    FileStream stream(path, FileMode::Replace);
    VoxFileFormat::ExportPLYFile(model, stream);
  }
  state.counters["bytes"] = static_cast<double>(FileStream(path, FileMode::Read).GetLength());
}
BENCHMARK(ExportPly)->Name("Export/Ply")->Apply(Milliseconds);

}  // namespace
}  // namespace Bench
