/*
 * Lets single cells of a built mesh change by reusing the quad numbers of freed runs. `Begin` must
 * come first, and a cell that has a run must pass through `DegenerateBlock` before `AddBlock`,
 * which would otherwise overwrite the record of its old quads.
 */
#include "voxel/mesh/LiveMesh.h"

#include <utility>

namespace Quendra {
namespace {

/// While it lives, a builder writes over old quads instead of appending new ones.
class Rewind {
 public:
  Rewind(VertexColorQuadMeshBuilder& builder, int quad)
      : builder(builder), end(std::exchange(builder.NumQuads, quad)) {}
  Rewind(const Rewind&) = delete;
  ~Rewind() { builder.NumQuads = end; }

 private:
  VertexColorQuadMeshBuilder& builder;
  int end;
};

}  // namespace

void LiveMesh::Begin(std::shared_ptr<VertexColorQuadMeshBuilder> target, Cell size) {
  builder = target ? std::move(target) : std::make_shared<VertexColorQuadMeshBuilder>();
  runs = SparseCellMap<Run>(size);
  freeRuns = {};
  Reset();
  builder->BeginRenderMesh();
}

void LiveMesh::Reset() {
  if (builder) builder->Reset();
  numFreeRuns = 0;
}

bool LiveMesh::Shows(const BlockGrid& grid) const {
  return builder && !builder->VertexBuffers.empty() && runs.GetSize() == grid.GetSize();
}

void LiveMesh::AddBlock(BlockMesher& mesher, Cell cell, Neighborhood around) {
  const int length = around.CountExposedFaces();
  if (length == 0) return;

  // A run is reused whole or not at all: three exposed faces look only in `freeRuns[2]`, and a 40
  // at its back means that quads 40 to 42 are overwritten.
  std::vector<int>& reusable = freeRuns[length - 1];
  const int first = reusable.empty() ? builder->NumQuads : reusable.back();
  if (reusable.empty()) {
    mesher.AddBlock(*builder, cell, around);
  } else {
    const Rewind rewind(*builder, first);
    mesher.AddBlock(*builder, cell, around);
    // Popped only after the mesher succeeds, so a throw leaves the run free.
    reusable.pop_back();
    --numFreeRuns;
  }
  runs.Set(cell, {static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(length)});
}

bool LiveMesh::DegenerateBlock(Cell cell) {
  const Run run = runs.Get(cell);
  if (run.Length == 0) return false;

  for (int i = 0; i < run.Length; ++i) builder->DegenerateQuad(run.First + i);
  runs.Set(cell, {});
  freeRuns[run.Length - 1].push_back(run.First);
  ++numFreeRuns;
  return true;
}

}  // namespace Quendra
