#pragma once

#include "editor/edit/Region.h"

namespace Carvex {

/// What a fill can make of a box. The cylinder and the cone stand upright, and their shells are
/// open at both ends.
enum class EShape {
  Box,
  BoxFaces,
  BoxEdges,
  Cylinder,
  CylinderShell,
  Cone,
  ConeShell,
  Ellipsoid,
  EllipsoidShell,
};

/// The cells of the largest such shape that fits in `box`.
Region GetShapeCells(EShape shape, const CellBounds& box);

}  // namespace Carvex
