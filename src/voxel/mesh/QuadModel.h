#pragma once

#include <memory>

#include "voxel/mesh/QuadMeshBase.h"

namespace Quendra {

/// A mesh of a fixed number of quads, filled once and in order. Those not yet added draw nothing.
template <typename T>
class QuadModel : public QuadMeshBase<T> {
 public:
  /// `image` may be null.
  QuadModel(int numQuads, std::shared_ptr<KelImage> image, bool hasTransparency, bool isLit);

  void BeginRenderMesh() override {}
  void EndRenderMesh() override {}

  /// Throws `std::out_of_range` when the model is full.
  void AddQuad(const T& bottomLeft, const T& topLeft, const T& topRight,
               const T& bottomRight) override;

  /// Numbered through the whole mesh. The host sees these changes after `UpdateMesh`.
  void SetVertex(int offset, const T& vertex);
  void SetVertex(int offset, const T& vertex, const Matrix& transform);
  void SetIndex(int offset, int index);

 private:
  using Base = QuadMeshBase<T>;

  int currentQuad = 0;
};

using VertexColoredQuadModel = QuadModel<VertexPositionColor>;
using TexturedQuadModel = QuadModel<VertexPositionNormalTexture>;

}  // namespace Quendra
