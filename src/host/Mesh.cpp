/*
 * Stores a mesh's arrays and marks each change with a number from one counter, so that a reader
 * can tell which arrays have moved. The setters go through Assign, and SetTriangles also records
 * how many vertices the indices call for, which IsValid compares with the positions.
 */
#include "host/Mesh.h"

#include <algorithm>
#include <stdexcept>

namespace Kelvane::Host {

template <typename T>
void Mesh::Assign(Stream<T>& stream, std::span<const T> values) {
  // Emptying an empty array is no change and keeps its revision.
  if (values.empty() && stream.Values.empty()) return;
  // The span may view this very array, which assign must not read from while it overwrites it.
  if (values.data() == stream.Values.data()) {
    stream.Values.resize(values.size());
  } else {
    stream.Values.assign(values.begin(), values.end());
  }
  stream.Revision = ++revision;
}

void Mesh::Clear() {
  SetPositions({});
  SetNormals({});
  SetColors({});
  SetUVs({});
  SetTriangles({});
}

void Mesh::SetPositions(std::span<const Vector3> values) { Assign(positions, values); }
void Mesh::SetNormals(std::span<const Vector3> values) { Assign(normals, values); }
void Mesh::SetColors(std::span<const Color32> values) { Assign(colors, values); }
void Mesh::SetUVs(std::span<const Vector2> values) { Assign(uvs, values); }

void Mesh::SetTriangles(std::span<const int> indices) {
  if (indices.size() % 3 != 0) throw std::invalid_argument("A triangle needs three indices");

  // As unsigned, a negative index is larger than any mesh.
  unsigned highest = 0;
  for (const int index : indices) highest = std::max(highest, static_cast<unsigned>(index));
  // Indices 0, 2 and 5 need 6 vertices. Nothing is compared with the positions yet, so the arrays
  // may be set in either order.
  verticesNeeded = indices.empty() ? 0 : std::size_t{highest} + 1;
  Assign(triangles, indices);
}

void Mesh::RecalculateNormals() {
  if (!IsValid()) throw std::invalid_argument("The mesh's triangles name missing vertices");

  const auto& points = positions.Values;
  const auto& indices = triangles.Values;
  std::vector<Vector3> sums(points.size());
  for (std::size_t i = 0; i < indices.size(); i += 3) {
    const Vector3 first = points[indices[i]];
    // Left unnormalized: its length is twice the triangle's area, so large triangles weigh more in
    // the sum.
    const Vector3 normal =
        Vector3::Cross(points[indices[i + 1]] - first, points[indices[i + 2]] - first);
    for (std::size_t corner = i; corner < i + 3; ++corner) sums[indices[corner]] += normal;
  }
  for (Vector3& sum : sums) {
    // A vertex without a triangle of any area keeps a zero normal.
    if (sum.LengthSquared() > 0) sum.Normalize();
  }
  SetNormals(sums);
}

}  // namespace Kelvane::Host
