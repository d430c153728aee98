#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "host/Mesh.h"
#include "math/Matrix.h"
#include "voxel/mesh/Vertices.h"

namespace Quendra {

/// One chunk of a quad mesh: vertices of type `T` and triangle indices, mirrored into one mesh of
/// the host. Writing sets no dirty flag, and nothing is uploaded until the writer sets one.
/// An offset outside the arrays throws `std::out_of_range`. Main thread only.
template <typename T>
class KelVertexBuffer {
 public:
  /// Has room for one quad.
  KelVertexBuffer();
  KelVertexBuffer(KelVertexBuffer&&) noexcept = default;
  KelVertexBuffer& operator=(KelVertexBuffer&&) noexcept = default;

  bool VerticesDirty = false;
  bool IndicesDirty = false;
  /// The number, within the owning mesh, of this buffer's first quad.
  int QuadOffset = 0;

  /// Capacities; the owner knows how much of them is in use.
  int GetNumVertices() const { return static_cast<int>(positions.size()); }
  int GetNumIndices() const { return static_cast<int>(indices.size()); }

  /// Keeps the entries that still fit; new ones are zero.
  void SetSize(int numVertices, int numIndices);

  std::uint16_t GetIndex(int offset) const { return indices.at(offset); }
  void SetIndex(int offset, std::uint16_t index) { indices.at(offset) = index; }

  T GetVertex(int offset) const;
  void SetVertex(int offset, const T& vertex);
  /// Transforms the position and, of a textured vertex, the normal.
  void SetVertex(int offset, T vertex, const Matrix& transform);

  /// Writes the four vertices and the two triangles of the buffer's quad number `quad`, and marks
  /// both dirty.
  void SetQuad(int quad, const T& bottomLeft, const T& topLeft, const T& topRight,
               const T& bottomRight);

  /// Uploads, if a flag is set, and clears the flags.
  void UpdateMesh() { Draw(GetNumIndices()); }
  /// As `UpdateMesh`, but the host gets only the first `numIndices` indices. Submitting the mesh is
  /// left to the owner.
  void Draw(int numIndices);
  /// Uploads, then has the host work out normals.
  void Recalculate(bool optimize);

  /// Null after `Free`, when an upload throws `std::logic_error`.
  const std::shared_ptr<Host::Mesh>& GetMesh() const { return mesh; }
  void SetMesh(std::shared_ptr<Host::Mesh> value) { mesh = std::move(value); }
  void Free() { mesh.reset(); }

 private:
  void Store(std::size_t offset, const T& vertex);
  Host::Mesh& RequireMesh();

  // One array per attribute, as the host takes them; those that `T` lacks stay empty.
  std::vector<Vector3> positions;
  std::vector<Host::Color32> colors;
  std::vector<Vector3> normals;
  std::vector<Vector2> uvs;
  std::vector<std::uint16_t> indices;
  std::shared_ptr<Host::Mesh> mesh = std::make_shared<Host::Mesh>();
};

using VertexColorVertexBuffer = KelVertexBuffer<VertexPositionColor>;
using VertexColorNormalVertexBuffer = KelVertexBuffer<VertexPositionColorNormal>;
using TexturedVertexBuffer = KelVertexBuffer<VertexPositionNormalTexture>;

/// A buffer of one textured quad, whose holder submits its mesh with a material of its choice.
class SingleTexturedQuadModel : public TexturedVertexBuffer {
 public:
  using Vertex = VertexPositionNormalTexture;

  SingleTexturedQuadModel(const Vertex& bottomLeft, const Vertex& topLeft, const Vertex& topRight,
                          const Vertex& bottomRight) {
    SetQuad(0, bottomLeft, topLeft, topRight, bottomRight);
    UpdateMesh();
  }

  using TexturedVertexBuffer::Draw;
  void Draw() { Draw(6); }
};

}  // namespace Quendra
