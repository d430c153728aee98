/*
 * Packs quads one after another into vertex buffers, opening a further buffer when the last is
 * full and enlarging one that is too small. `NumQuads` is the write position from which both the
 * buffer and the slot in it are derived, so rewinding it overwrites old quads in place. The bounds
 * calls bracket a run of `AddQuad` calls, which widen the box as they pass.
 */
#include "voxel/mesh/QuadMeshBuilder.h"

#include <algorithm>
#include <limits>

namespace Quendra {

template <typename T>
QuadMeshBuilder<T>::QuadMeshBuilder(bool hasTransparency, bool isLit)
    : QuadMeshBase<T>(hasTransparency, isLit) {
  Reset();
}

template <typename T>
void QuadMeshBuilder<T>::Reset() {
  if (this->VertexBuffers.empty()) this->CreateVertexBuffer();
}

template <typename T>
void QuadMeshBuilder<T>::AddQuad(const T& bottomLeft, const T& topLeft, const T& topRight,
                                 const T& bottomRight) {
  if (doBoundsCalculation) {
    for (const T* vertex : {&bottomLeft, &topLeft, &bottomRight, &topRight}) AddBounds(*vertex);
  }

  const std::size_t bufferIndex = this->NumQuads / this->MaxQuadsPerBuffer;
  const int quad = this->NumQuads % this->MaxQuadsPerBuffer;
  if (bufferIndex == this->VertexBuffers.size()) this->CreateVertexBuffer();

  KelVertexBuffer<T>& buffer = this->VertexBuffers.at(bufferIndex);
  // Doubles the room, up to the limit of a buffer: one of 64 vertices holds 16 quads, so slot 16
  // makes it 32 quads, or 128 vertices and 192 indices. A buffer must start with room for at least
  // one quad, as doubling zero gives zero.
  if (quad * 4 >= buffer.GetNumVertices()) {
    const int capacity = std::min(buffer.GetNumVertices() / 4 * 2, this->MaxQuadsPerBuffer);
    buffer.SetSize(capacity * 4, capacity * 6);
  }
  buffer.SetQuad(quad, bottomLeft, topLeft, topRight, bottomRight);
  ++this->NumQuads;
}

template <typename T>
void QuadMeshBuilder<T>::DegenerateQuad(int quadIndex) {
  KelVertexBuffer<T>& buffer = this->VertexBuffers.at(quadIndex / this->MaxQuadsPerBuffer);
  const int first = quadIndex % this->MaxQuadsPerBuffer * 6;
  // Six equal indices make two triangles without area. Slot 2 owns indices 12 to 17.
  for (int offset = first; offset < first + 6; ++offset) buffer.SetIndex(offset, 0);
  buffer.IndicesDirty = true;
}

template <typename T>
void QuadMeshBuilder<T>::StartBoundsCalculation() {
  constexpr float kLargest = std::numeric_limits<float>::max();
  // The minimum starts high and the maximum low, so that the first vertex replaces both.
  bounds = {Vector3(kLargest), Vector3(-kLargest)};
  doBoundsCalculation = true;
}

template <typename T>
void QuadMeshBuilder<T>::AddBounds([[maybe_unused]] const T& vertex) {
  if constexpr (HasColor<T>) {
    bounds = {Vector3::Min(bounds.Min, vertex.Position), Vector3::Max(bounds.Max, vertex.Position)};
  }
}

template <typename T>
BoundingBox QuadMeshBuilder<T>::EndBoundsCalculation() {
  doBoundsCalculation = false;
  return bounds;
}

template class QuadMeshBuilder<VertexPositionColor>;
template class QuadMeshBuilder<VertexPositionColorNormal>;
template class QuadMeshBuilder<VertexPositionNormalTexture>;

}  // namespace Quendra
