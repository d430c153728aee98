#pragma once

#include "math/BoundingBox.h"
#include "voxel/mesh/QuadMeshBase.h"

namespace Quendra {

/// A quad mesh that grows as quads arrive, and keeps its buffers from one build to the next.
template <typename T>
class QuadMeshBuilder : public QuadMeshBase<T> {
 public:
  QuadMeshBuilder() : QuadMeshBuilder(false, true) {}
  QuadMeshBuilder(bool hasTransparency, bool isLit);

  /// Gives a freed mesh a buffer again. `NumQuads` stays until `BeginRenderMesh`.
  void Reset();

  void BeginRenderMesh() override { this->NumQuads = 0; }
  void EndRenderMesh() override {}

  /// Writes quad number `NumQuads` and advances it. To rewrite old quads, move `NumQuads` back to
  /// them and restore it afterwards.
  void AddQuad(const T& bottomLeft, const T& topLeft, const T& topRight,
               const T& bottomRight) override;

  /// Frees a quad: it keeps its number and its vertices but draws nothing.
  void DegenerateQuad(int quadIndex);

  /// Measures the coloured quads added between the two calls. With none, the box is inverted.
  void StartBoundsCalculation();
  BoundingBox EndBoundsCalculation();

  /// Has no effect: quads are stored as they are given.
  void SetWorldMatrix(const Matrix&) {}

 private:
  void AddBounds(const T& vertex);

  BoundingBox bounds;
  bool doBoundsCalculation = false;
};

class VertexColorQuadMeshBuilder : public QuadMeshBuilder<VertexPositionColor> {
 public:
  using QuadMeshBuilder::AddQuad;
  using QuadMeshBuilder::QuadMeshBuilder;

  void AddQuad(Vector3 bottomLeft, KelColor blColor, Vector3 topLeft, KelColor tlColor,
               Vector3 topRight, KelColor trColor, Vector3 bottomRight, KelColor brColor) {
    AddQuad({bottomLeft, blColor}, {topLeft, tlColor}, {topRight, trColor}, {bottomRight, brColor});
  }
};

class VertexColorNormalQuadMeshBuilder : public QuadMeshBuilder<VertexPositionColorNormal> {
 public:
  using QuadMeshBuilder::AddQuad;
  using QuadMeshBuilder::QuadMeshBuilder;

  /// Leaves the normals zero.
  void AddQuad(Vector3 bottomLeft, KelColor blColor, Vector3 topLeft, KelColor tlColor,
               Vector3 topRight, KelColor trColor, Vector3 bottomRight, KelColor brColor) {
    AddQuad({bottomLeft, blColor}, {topLeft, tlColor}, {topRight, trColor}, {bottomRight, brColor});
  }
};

class TexturedQuadMeshBuilder : public QuadMeshBuilder<VertexPositionNormalTexture> {
 public:
  using QuadMeshBuilder::AddQuad;

  /// Stretches the whole texture over the quad.
  void AddQuad(Vector3 bottomLeft, Vector3 topLeft, Vector3 topRight, Vector3 bottomRight,
               Vector3 normal) {
    AddQuad({bottomLeft, normal, {0, 0}}, {topLeft, normal, {0, 1}}, {topRight, normal, {1, 1}},
            {bottomRight, normal, {1, 0}});
  }
};

}  // namespace Quendra
