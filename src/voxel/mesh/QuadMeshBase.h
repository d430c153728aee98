#pragma once

#include <memory>
#include <span>
#include <vector>

#include "voxel/mesh/KelVertexBuffer.h"

namespace Kelvane {
class KelImage;
namespace Host {
class Material;
}
}  // namespace Kelvane

namespace Quendra {

/// Something that quads can be written into, be it a growing builder or a fixed model.
template <typename T>
class IQuadMeshBuilder {
 public:
  virtual ~IQuadMeshBuilder() = default;

  virtual void BeginRenderMesh() = 0;
  virtual void AddQuad(const T& bottomLeft, const T& topLeft, const T& topRight,
                       const T& bottomRight) = 0;
  virtual void EndRenderMesh() = 0;
};

using IVertexColorQuadMeshBuilder = IQuadMeshBuilder<VertexPositionColor>;
using IVertexColorNormalQuadMeshBuilder = IQuadMeshBuilder<VertexPositionColorNormal>;

/// Quads spread over as many vertex buffers as they need, placed in the world and drawn with one
/// material. Every buffer in use but the last is full. Main thread only.
template <typename T>
class QuadMeshBase : public IQuadMeshBuilder<T> {
 public:
  static constexpr int MaxVerticesPerBuffer = 43688;
  static constexpr int MaxQuadsPerBuffer = MaxVerticesPerBuffer / 4;
  static constexpr int MaxIndicesPerBuffer = MaxQuadsPerBuffer * 6;

  /// In quad order; empty after `FreeMesh`. Those beyond `NumQuads` are left over from a larger
  /// build.
  std::vector<KelVertexBuffer<T>> VertexBuffers;
  /// The quads in use, freed ones included.
  int NumQuads = 0;

  /// Applied in this order. `Rotation` holds pitch, yaw and roll, in radians.
  Vector3 MeshOffset;
  Vector3 Rotation;
  float Scale = 1;
  Vector3 Position;

  /// Kept for callers; the host casts no shadows.
  bool CastsShadows = true;
  bool ReceivesShadows = true;

  Matrix GetTransform() const;

  /// With an image the mesh gets a textured material of its own; with null, a shared plain one.
  void SetImage(std::shared_ptr<KelImage> value);
  const std::shared_ptr<KelImage>& GetImage() const { return image; }
  const Host::Material& GetMaterial() const { return *material; }
  /// Tints the material, and with it every mesh that shares it.
  void SetColor(KelColor color);

  /// Vertices and indices numbered through the whole mesh. A freed quad's indices all name the
  /// first vertex of its buffer.
  T GetVertex(int offset) const {
    return VertexBuffers.at(offset / MaxVerticesPerBuffer).GetVertex(offset % MaxVerticesPerBuffer);
  }
  int GetIndex(int offset) const {
    const int buffer = offset / MaxIndicesPerBuffer;
    return buffer * MaxVerticesPerBuffer +
           VertexBuffers.at(buffer).GetIndex(offset % MaxIndicesPerBuffer);
  }

  /// Uploads every buffer whole, changed or not.
  void UpdateMesh();
  void Recalculate(bool optimize);
  void FreeMesh() { VertexBuffers.clear(); }

  /// Uploads the changed buffers and submits the quads in use for this frame, on the scene layer.
  void DrawMesh() { DrawMesh(GetTransform()); }
  void DrawMesh(const Matrix& transform);
  void DrawMesh(std::span<const Matrix> transforms);
  /// Ignores the mesh's own placement.
  void DrawMesh(std::span<const Vector3> positions);
  /// For a second view of the same quads.
  void DrawMesh(const Matrix& transform, const Host::Material& otherMaterial, int layer);

 protected:
  QuadMeshBase(bool hasTransparency, bool isLit);

  KelVertexBuffer<T>& CreateVertexBuffer();

 private:
  bool hasTransparency;
  bool isLit;
  std::shared_ptr<KelImage> image;
  std::shared_ptr<Host::Material> material;
};

}  // namespace Quendra
