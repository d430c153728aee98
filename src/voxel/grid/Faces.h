#pragma once

#include <array>

#include "voxel/grid/Cell.h"

namespace Quendra {

/// Everything that treats the faces of a cell numbers them -Z, +Z, -X, +X, +Y, -Y.
inline constexpr int NumFaces = 6;

/// The step to the neighbour across each face.
inline constexpr std::array<Cell, NumFaces> FaceSteps{
    {{0, 0, -1}, {0, 0, 1}, {-1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, -1, 0}}};

/// Each face's bottom-left, top-left, top-right and bottom-right corner as seen from outside,
/// relative to the cell's minimum corner.
inline constexpr std::array<std::array<Cell, 4>, NumFaces> FaceCorners{{
    {{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}},
    {{{1, 0, 1}, {1, 1, 1}, {0, 1, 1}, {0, 0, 1}}},
    {{{0, 0, 1}, {0, 1, 1}, {0, 1, 0}, {0, 0, 0}}},
    {{{1, 0, 0}, {1, 1, 0}, {1, 1, 1}, {1, 0, 1}}},
    {{{0, 1, 0}, {0, 1, 1}, {1, 1, 1}, {1, 1, 0}}},
    {{{0, 0, 1}, {0, 0, 0}, {1, 0, 0}, {1, 0, 1}}},
}};

}  // namespace Quendra
