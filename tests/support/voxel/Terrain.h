#pragma once

#include "voxel/BlockModel.h"

namespace Testing {

/// Rolling hills in a model of the largest size, 256³, coloured in bands of 16 layers.
Quendra::BlockModel MakeTerrain();

/// A model in which about the share `density` of the cells hold one of the 16 default colours.
/// The same seed gives the same model.
Quendra::BlockModel MakeNoise(Quendra::Cell size, double density, unsigned seed);

}  // namespace Testing
