/*
 * Times meshing: the plain reference mesher, a full rebuild, and the update after a one-block
 * edit. The first two build the mesh once before timing, so their rounds measure a repeat. The
 * edit cases share `TapAround` and differ in the `finish` step that brings the mesh up to date.
 */
#include <vector>

#include "bench/Subject.h"
#include "host/Graphics.h"
#include "support/voxel/PlainMesher.h"
#include "voxel/grid/Surface.h"

namespace Bench {
namespace {

using namespace Quendra;

Sun Daylight() { return {-0.2f, 0.4f}; }

void Plain(benchmark::State& state) {
  const BlockModel model = MakeModel();
  VertexColorQuadMeshBuilder builder;
  Testing::BuildPlainMesh(model, Daylight(), builder);
  for (auto _ : state) Testing::BuildPlainMesh(model, Daylight(), builder);
  state.counters["quads"] = builder.NumQuads;
}
BENCHMARK(Plain)->Name("Mesh/Plain")->Apply(Milliseconds);

void Rebuild(benchmark::State& state) {
  BlockModel model = MakeModel();
  model.RenderMesh(Daylight());
  for (auto _ : state) model.RenderMesh(Daylight());
  state.counters["quads"] = model.GetMeshBuilder()->NumQuads;
}
BENCHMARK(Rebuild)->Name("Mesh/Rebuild")->Apply(Milliseconds);

/// Takes blocks out of the surface and puts them back, all over the model, with `finish` after
/// each edit.
void TapAround(benchmark::State& state, void (*finish)(BlockModel&)) {
  BlockModel model = MakeModel();
  std::vector<Cell> surface;
  ForEachSurfaceCell(model.Blocks, [&](Cell cell, Neighborhood) { surface.push_back(cell); });
  // An empty list would also make the modulo below divide by zero.
  if (surface.empty()) return state.SkipWithError("The model has no blocks");
  model.RenderMesh(Daylight());
  finish(model);

  constexpr std::size_t kStride = 7919;
  for (std::size_t tap = 0; [[maybe_unused]] auto _ : state) {
    // Halving makes taps come in pairs on one cell. With 10,000 surface cells the indices run 0,
    // 0, 7919, 7919, 5838, 5838.
    const Cell cell = surface[tap++ / 2 * kStride % surface.size()];
    // The first tap of a pair empties the cell, the second fills it with value 1, whatever it held
    // before.
    model.UpdateBlock(cell, model.GetBlock(cell) == 0 ? 1 : 0);
    finish(model);
  }
}

void Tap(benchmark::State& state) {
  TapAround(state, [](BlockModel& model) { model.UpdateDirtyBlocks(); });
}
BENCHMARK(Tap)->Name("Mesh/Tap")->Apply(Microseconds);

void TapAndDraw(benchmark::State& state) {
  TapAround(state, [](BlockModel& model) {
    model.DrawMesh();
    Host::Graphics::Get().BeginFrame();
  });
}
BENCHMARK(TapAndDraw)->Name("Mesh/TapAndDraw")->Apply(Microseconds);

}  // namespace
}  // namespace Bench
