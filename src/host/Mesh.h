#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "host/Color32.h"
#include "host/Identity.h"
#include "math/Vector2.h"
#include "math/Vector3.h"

namespace Kelvane::Host {

/// A triangle list whose fronts are clockwise. An attribute with fewer entries than there are
/// positions counts as absent: white, unlit, texture coordinate (0, 0).
class Mesh : public Identity {
 public:
  /// One array of the mesh. The device uploads it again only when `Revision` has moved.
  template <typename T>
  struct Stream {
    std::vector<T> Values;
    std::uint64_t Revision = 0;
  };

  /// Empties every array.
  void Clear();
  void SetPositions(std::span<const Vector3> values);
  void SetNormals(std::span<const Vector3> values);
  void SetColors(std::span<const Color32> values);
  void SetUVs(std::span<const Vector2> values);
  /// Three vertex numbers per triangle; throws `std::invalid_argument` for a partial triangle.
  void SetTriangles(std::span<const int> indices);
  /// Gives each vertex the mean normal of the triangles that use it.
  void RecalculateNormals();

  const Stream<Vector3>& GetPositions() const { return positions; }
  const Stream<Vector3>& GetNormals() const { return normals; }
  const Stream<Color32>& GetColors() const { return colors; }
  const Stream<Vector2>& GetUVs() const { return uvs; }
  const Stream<int>& GetTriangles() const { return triangles; }

  /// Moves with every change of any array.
  std::uint64_t GetRevision() const { return revision; }
  /// Whether every triangle names only vertices that exist.
  bool IsValid() const { return verticesNeeded <= positions.Values.size(); }

 private:
  template <typename T>
  void Assign(Stream<T>& stream, std::span<const T> values);

  Stream<Vector3> positions;
  Stream<Vector3> normals;
  Stream<Color32> colors;
  Stream<Vector2> uvs;
  Stream<int> triangles;
  std::uint64_t revision = 0;
  std::size_t verticesNeeded = 0;
};

}  // namespace Kelvane::Host
