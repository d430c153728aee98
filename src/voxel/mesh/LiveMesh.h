#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "voxel/grid/SparseCellMap.h"
#include "voxel/mesh/BlockMesher.h"
#include "voxel/mesh/QuadMeshBuilder.h"
#include "voxel/mesh/QuadModel.h"

namespace Quendra {

/// A model's mesh, with the bookkeeping that lets single cells change. The quads of one cell form
/// a run of consecutive numbers; a freed run waits for the next cell with as many exposed faces.
class LiveMesh {
 public:
  /// Stack k holds the first quads of the freed runs of k + 1 quads, the latest at the back.
  using FreeRuns = std::array<std::vector<int>, NumFaces>;

  const std::shared_ptr<VertexColorQuadMeshBuilder>& GetBuilder() const { return builder; }
  const FreeRuns& GetFreeRuns() const { return freeRuns; }
  int GetNumFreeRuns() const { return numFreeRuns; }

  /// Starts afresh, with no quads, for a grid of `size`. Given null, it makes a new builder.
  void Begin(std::shared_ptr<VertexColorQuadMeshBuilder> target, Cell size);
  void Reset();

  /// False before the first build, after the mesh was freed, and once the grid has changed its
  /// sides. The operations below need it to be true.
  bool Shows(const BlockGrid& grid) const;

  /// Gives a filled cell, which has no run, a run of its exposed faces, if it has any.
  void AddBlock(BlockMesher& mesher, Cell cell, Neighborhood around);

  /// Frees a cell's run; false when it had none.
  bool DegenerateBlock(Cell cell);

 private:
  struct Run {
    std::uint32_t First : 29;
    std::uint32_t Length : 3;
  };

  std::shared_ptr<VertexColorQuadMeshBuilder> builder;
  SparseCellMap<Run> runs;
  FreeRuns freeRuns;
  int numFreeRuns = 0;
};

}  // namespace Quendra
