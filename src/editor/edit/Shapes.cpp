#include "editor/edit/Shapes.h"

#include <cmath>

namespace Carvex {
namespace {

/// On how many of the three axes the cell lies at an end of the box.
int CountBoundaries(const CellBounds& box, Cell cell) {
  return (cell.X == box.Min.X || cell.X == box.Max.X) +
         (cell.Y == box.Min.Y || cell.Y == box.Max.Y) +
         (cell.Z == box.Min.Z || cell.Z == box.Max.Z);
}

/// One term of an ellipse's equation.
float Term(float offset, float radius) { return offset * offset / (radius * radius); }

/// `measure(offset, layer)` is the left side of the solid's equation, which is 1 on its surface.
/// A cell belongs to the shell when one more step outward on every axis leaves the solid.
template <typename Measure>
Region RoundCells(const CellBounds& box, bool shellOnly, Measure measure) {
  const Vector3 center = box.Min.ToVector3() + box.GetSize().ToVector3() * 0.5f;
  return CellsWhere(box, [&](Cell cell) {
    const Vector3 d = center - (cell.ToVector3() + Vector3(0.5f, 0.5f, 0.5f));
    const Vector3 offset(std::abs(d.X), std::abs(d.Y), std::abs(d.Z));
    const int layer = cell.Y - box.Min.Y;
    return measure(offset, layer) <= 1 && (!shellOnly || measure(offset + Vector3::One, layer) > 1);
  });
}

}  // namespace

Region GetShapeCells(EShape shape, const CellBounds& box) {
  const Vector3 size = box.GetSize().ToVector3();
  const Vector3 r = size * 0.5f;
  const auto cylinder = [&](Vector3 d, int) { return Term(d.X, r.X) + Term(d.Z, r.Z); };
  const auto cone = [&](Vector3 d, int layer) {
    const float taper = 1 - static_cast<float>(layer) / size.Y;
    return Term(d.X, r.X * taper) + Term(d.Z, r.Z * taper);
  };
  const auto ellipsoid = [&](Vector3 d, int) {
    return Term(d.X, r.X) + Term(d.Y, r.Y) + Term(d.Z, r.Z);
  };
  const auto onBoundaries = [&](int count) {
    return CellsWhere(box, [&](Cell cell) { return CountBoundaries(box, cell) >= count; });
  };

  using enum EShape;
  switch (shape) {
    case Box: return CellsWhere(box, [](Cell) { return true; });
    case BoxFaces: return onBoundaries(1);
    case BoxEdges: return onBoundaries(2);
    case Cylinder:
    case CylinderShell: return RoundCells(box, shape == CylinderShell, cylinder);
    case Cone:
    case ConeShell: return RoundCells(box, shape == ConeShell, cone);
    case Ellipsoid:
    case EllipsoidShell: return RoundCells(box, shape == EllipsoidShell, ellipsoid);
  }
  return {};
}

}  // namespace Carvex
