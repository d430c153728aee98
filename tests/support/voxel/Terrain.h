#pragma once

#include "voxel/BlockModel.h"

namespace Testing {

/// Rolling hills in a model of the largest size, 256³, coloured in bands of 16 layers.
Quendra::BlockModel MakeTerrain();

/// Columns of cells along z, in a checkerboard across x and y, all in the first colour: every cell
/// shows its four sides, while a file holds each column as a single run. With even x and y sides
/// that makes x × y / 2 × (4 z + 2) faces.
Quendra::BlockModel MakeCrowded(Quendra::Cell size);

/// A model in which about the share `density` of the cells hold one of the 16 default colours.
/// The same seed gives the same model.
Quendra::BlockModel MakeNoise(Quendra::Cell size, double density, unsigned seed);

}  // namespace Testing
