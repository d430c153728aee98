#pragma once

#include <vector>

#include "content/models/Ink.h"
#include "voxel/BlockModel.h"

namespace Content {

/// The space in which a recipe draws: from -64 to 191 along each axis.
class Canvas {
 public:
  /// Null for an empty cell.
  const Pigment* Get(Cell cell) const;

  /// Throws `std::out_of_range` on filling a cell outside the space, or on the 256th pigment.
  void Apply(Cell cell, const Pigment& pigment);

  /// What has been drawn, in the smallest grid that holds it, with the stock materials.
  Quendra::BlockModel ToModel() const;

 private:
  static constexpr Cell kOrigin{64, 64, 64};

  std::uint8_t ValueOf(const Pigment& pigment);

  Quendra::BlockGrid grid{Cell{256, 256, 256}};
  std::vector<Pigment> palette;
  /// Holds every cell that was ever filled.
  Quendra::CellBounds touched;
};

}  // namespace Content
