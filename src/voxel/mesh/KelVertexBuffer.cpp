/*
 * Collects quads in one array per vertex attribute and copies them to a host mesh on demand.
 * Writers fill the arrays first; `Draw` then replaces the host mesh's contents as a whole,
 * provided a dirty flag is set. `SetSize` gives the same length to every attribute that the vertex
 * type has, so one offset test covers them all before the unchecked `Store` runs.
 */
#include "voxel/mesh/KelVertexBuffer.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace Quendra {
namespace {

// Both triangles share the diagonal from the bottom-left to the top-right corner.
constexpr std::array kQuadIndices{0, 1, 2, 0, 2, 3};

[[noreturn]] void ThrowNoRoom(const char* what, int number) {
  throw std::out_of_range("The vertex buffer has no " + (what + (" " + std::to_string(number))));
}

}  // namespace

template <typename T>
KelVertexBuffer<T>::KelVertexBuffer() {
  SetSize(4, 6);
}

template <typename T>
void KelVertexBuffer<T>::SetSize(int numVertices, int numIndices) {
  // Reserving first keeps a vector from doubling past what was asked for.
  const auto resize = [](auto& array, int length) {
    array.reserve(length);
    array.resize(length);
  };
  resize(positions, numVertices);
  if constexpr (HasColor<T>) resize(colors, numVertices);
  if constexpr (HasNormal<T>) resize(normals, numVertices);
  if constexpr (HasTextureCoordinate<T>) resize(uvs, numVertices);
  resize(indices, numIndices);
}

template <typename T>
T KelVertexBuffer<T>::GetVertex(int offset) const {
  // Only this access is checked; a negative offset becomes a huge unsigned one and throws as well.
  T vertex{positions.at(offset)};
  if constexpr (HasColor<T>) vertex.Color = KelColor::FromNativeColor(colors[offset]);
  if constexpr (HasNormal<T>) vertex.Normal = normals[offset];
  if constexpr (HasTextureCoordinate<T>) vertex.TextureCoordinate = uvs[offset];
  return vertex;
}

template <typename T>
inline void KelVertexBuffer<T>::Store(std::size_t offset, const T& vertex) {
  positions[offset] = vertex.Position;
  if constexpr (HasColor<T>) colors[offset] = vertex.Color.ToNativeColor();
  if constexpr (HasNormal<T>) normals[offset] = vertex.Normal;
  if constexpr (HasTextureCoordinate<T>) uvs[offset] = vertex.TextureCoordinate;
}

template <typename T>
void KelVertexBuffer<T>::SetVertex(int offset, const T& vertex) {
  if (offset < 0 || offset >= GetNumVertices()) ThrowNoRoom("vertex", offset);
  Store(offset, vertex);
}

template <typename T>
void KelVertexBuffer<T>::SetVertex(int offset, T vertex, const Matrix& transform) {
  vertex.Position = Vector3::Transform(vertex.Position, transform);
  if constexpr (HasTextureCoordinate<T>) {
    vertex.Normal = Vector3::TransformNormal(vertex.Normal, transform);
  }
  SetVertex(offset, vertex);
}

template <typename T>
void KelVertexBuffer<T>::SetQuad(int quad, const T& bottomLeft, const T& topLeft, const T& topRight,
                                 const T& bottomRight) {
  // Integer division leaves out a partial quad at the end, and vertices and indices must both have
  // room, as their sizes are set separately.
  if (quad < 0 || quad >= GetNumVertices() / 4 || quad >= GetNumIndices() / 6) {
    ThrowNoRoom("quad", quad);
  }
  const int first = quad * 4;
  Store(first, bottomLeft);
  Store(first + 1, topLeft);
  Store(first + 2, topRight);
  Store(first + 3, bottomRight);
  // Quad 2 owns vertices 8 to 11 and fills indices 12 to 17 with 8, 9, 10, 8, 10, 11. Indices are
  // stored in 16 bits, so vertex numbers must stay below 65536.
  std::ranges::transform(kQuadIndices, &indices[quad * 6], [first](int i) { return first + i; });
  VerticesDirty = IndicesDirty = true;
}

template <typename T>
void KelVertexBuffer<T>::Draw(int numIndices) {
  if (numIndices < 0 || numIndices > GetNumIndices()) ThrowNoRoom("index", numIndices - 1);
  if (!VerticesDirty && !IndicesDirty) return;

  Host::Mesh& target = RequireMesh();
  target.Clear();
  target.SetPositions(positions);
  if constexpr (HasColor<T>) target.SetColors(colors);
  if constexpr (HasNormal<T>) target.SetNormals(normals);
  if constexpr (HasTextureCoordinate<T>) target.SetUVs(uvs);
  // The indices are widened to `int` for the host. Vertices are uploaded whole, so `numIndices`
  // alone limits what is drawn.
  target.SetTriangles(std::vector<int>(indices.begin(), indices.begin() + numIndices));
  // Cleared last, so that an upload that throws leaves the flags set and is tried again.
  VerticesDirty = IndicesDirty = false;
}

template <typename T>
void KelVertexBuffer<T>::Recalculate(bool /*optimize*/) {
  // Pending changes must reach the host first, since it computes from its own copy. The results
  // stay there; `normals` is not updated.
  UpdateMesh();
  RequireMesh().RecalculateNormals();
}

template <typename T>
Host::Mesh& KelVertexBuffer<T>::RequireMesh() {
  if (!mesh) throw std::logic_error("The vertex buffer has been freed");
  return *mesh;
}

// The members are defined in this source file, so other files can link only against the vertex
// types listed here.
template class KelVertexBuffer<VertexPositionColor>;
template class KelVertexBuffer<VertexPositionColorNormal>;
template class KelVertexBuffer<VertexPositionNormalTexture>;

}  // namespace Quendra
