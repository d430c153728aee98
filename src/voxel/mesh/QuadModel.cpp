/*
 * Allocates the buffers for a known number of quads up front, then fills them through a cursor.
 * `NumQuads` is the full count from the start, while `currentQuad` counts the quads added so far.
 * The setters take a number that runs through the whole mesh and split it into a buffer and a
 * place in that buffer.
 */
#include "voxel/mesh/QuadModel.h"

#include <algorithm>
#include <utility>

namespace Quendra {

template <typename T>
QuadModel<T>::QuadModel(int numQuads, std::shared_ptr<KelImage> image, bool hasTransparency,
                        bool isLit)
    : Base(hasTransparency, isLit) {
  this->NumQuads = numQuads;
  this->SetImage(std::move(image));
  // Only the last buffer may be smaller: if the limit were 100, 250 quads would get buffers of
  // 100, 100 and 50.
  for (int left = numQuads; left > 0; left -= Base::MaxQuadsPerBuffer) {
    const int capacity = std::min(left, Base::MaxQuadsPerBuffer);
    this->CreateVertexBuffer().SetSize(capacity * 4, capacity * 6);
  }
}

template <typename T>
void QuadModel<T>::AddQuad(const T& bottomLeft, const T& topLeft, const T& topRight,
                           const T& bottomRight) {
  this->VertexBuffers.at(currentQuad / Base::MaxQuadsPerBuffer)
      .SetQuad(currentQuad % Base::MaxQuadsPerBuffer, bottomLeft, topLeft, topRight, bottomRight);
  ++currentQuad;
}

template <typename T>
void QuadModel<T>::SetVertex(int offset, const T& vertex) {
  this->VertexBuffers.at(offset / Base::MaxVerticesPerBuffer)
      .SetVertex(offset % Base::MaxVerticesPerBuffer, vertex);
}

template <typename T>
void QuadModel<T>::SetVertex(int offset, const T& vertex, const Matrix& transform) {
  this->VertexBuffers.at(offset / Base::MaxVerticesPerBuffer)
      .SetVertex(offset % Base::MaxVerticesPerBuffer, vertex, transform);
}

template <typename T>
void QuadModel<T>::SetIndex(int offset, int index) {
  const int buffer = offset / Base::MaxIndicesPerBuffer;
  // Stored indices count from the start of their own buffer, so `index` must name a vertex in the
  // buffer that holds `offset`. With 400 vertices a buffer, 405 is stored in buffer 1 as 5.
  const auto local = static_cast<std::uint16_t>(index - buffer * Base::MaxVerticesPerBuffer);
  this->VertexBuffers.at(buffer).SetIndex(offset % Base::MaxIndicesPerBuffer, local);
}

template class QuadModel<VertexPositionColor>;
template class QuadModel<VertexPositionColorNormal>;
template class QuadModel<VertexPositionNormalTexture>;

}  // namespace Quendra
