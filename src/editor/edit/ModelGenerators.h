#pragma once

#include "editor/edit/Carvex.h"
#include "engine/util/KelRandom.h"
#include "voxel/grid/BlockGrid.h"

// Procedural test models. Each fills an empty grid with colours of the default palette.

namespace Carvex {

/// The parts that fit of a centred shell, one cell thick, whose radius is 0.6 of the grid's side.
void GenerateSphereShell(BlockGrid& blocks);

/// Bars along all three axes at every second cell.
void GenerateLattice(BlockGrid& blocks);

/// Square buildings, `chunkSize` a side, that fall from one corner of the grid to the opposite one.
/// They are cut off at the top of the grid. Throws `std::invalid_argument` unless `chunkSize` > 0.
void GenerateCity(BlockGrid& blocks, int chunkSize, int backHeight, int frontHeight,
                  KelRandom& random);

/// A floating island: grass on rock that has been worn away from below.
void GenerateIsland(BlockGrid& blocks, KelRandom& random);

/// Wears a model away from below, fastest near its sides, around a random pattern of hard rock.
class Erosion {
 public:
  /// `random` must outlive the erosion.
  explicit Erosion(KelRandom& random);

  /// Each step may remove the lowest block of one column.
  void Erode(BlockGrid& blocks, int numErode);

  /// The blocks among a cell and the eight around it in its layer.
  static int GetNieghborCount(const BlockGrid& blocks, Cell cell);

  /// The chance that a block of this column withstands a step.
  float GetBias(Cell cell, int size) const;

 private:
  int PickNearSides(int side);

  KelRandom& random;
  float xShift;
  float zShift;
};

}  // namespace Carvex
