#include <fstream>

#include "bench/Subject.h"
#include "editor/edit/FaceBudget.h"
#include "editor/files/DocumentCheck.h"
#include "editor/files/ModelReader.h"
#include "engine/storage/SimpleStorageManager.h"
#include "support/TempFolder.h"
#include "support/voxel/Terrain.h"
#include "voxel/grid/Surface.h"

namespace Bench {
namespace {

using namespace Carvex;

/// The crowded model of 256³ cells: 33,619,968 faces, from a file of 350 KB.
constexpr Cell kCrowded{256, 256, 256};

void CountFaces(benchmark::State& state, const BlockModel& model) {
  std::int64_t faces = 0;
  for (auto _ : state) benchmark::DoNotOptimize(faces = CountExposedFaces(model.Blocks));
  state.counters["faces"] = static_cast<double>(faces);
}

void Count(benchmark::State& state) { CountFaces(state, MakeModel()); }
BENCHMARK(Count)->Name("Faces/Count")->Apply(Milliseconds);

void CountCrowded(benchmark::State& state) { CountFaces(state, Testing::MakeCrowded(kCrowded)); }
BENCHMARK(CountCrowded)->Name("Faces/CountCrowded")->Apply(Milliseconds);

/// The whole read of the crowded model's file by the editor, which ends in its refusal. The peak
/// stays far below what the model's mesh would take.
void RefuseCrowded(benchmark::State& state) {
  const Testing::TempFolder folder;
  SimpleStorageManager storage(folder.GetPath().string());
  {
    BlockScene scene;
    scene.SetModel(std::make_shared<BlockModel>(Testing::MakeCrowded(kCrowded)), true);
    std::ofstream(folder / "Crowded.omb") << scene.ToXml();
  }
  for (auto _ : state) {
    try {
      ReadDocument({storage, "Crowded.omb"}, kCrowded.X);
      return state.SkipWithError("The crowded model was taken");
    } catch (const ModelReadError& error) {
      if (error.Reason != ModelReadError::EReason::TooManyFaces) {
        return state.SkipWithError(error.what());
      }
    }
  }
  state.counters["peak MB"] = PeakMegabytes();
}
BENCHMARK(RefuseCrowded)->Name("Faces/RefuseCrowded")->Apply(Milliseconds);

}  // namespace
}  // namespace Bench
