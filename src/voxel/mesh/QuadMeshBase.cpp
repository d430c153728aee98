/*
 * Draws a mesh that spans several vertex buffers, and picks its material. Each draw walks the
 * buffers in quad order, uploads those marked dirty and submits them until the quads in use run
 * out. The material is chosen on construction and again whenever the image changes.
 */
#include "voxel/mesh/QuadMeshBase.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "engine/draw/KelImage.h"
#include "host/Graphics.h"

namespace Quendra {
namespace {

constexpr int kSceneLayer = 8;

// Transparency makes a difference only to lit materials.
std::string_view PlainMaterialName(bool hasTransparency, bool isLit) {
  if (!isLit) return "TextureMaterialUnlit";
  return hasTransparency ? "TextureMaterialTransparent" : "TextureMaterialSolid";
}

}  // namespace

template <typename T>
QuadMeshBase<T>::QuadMeshBase(bool hasTransparency, bool isLit)
    : hasTransparency(hasTransparency), isLit(isLit) {
  SetImage(nullptr);
}

template <typename T>
KelVertexBuffer<T>& QuadMeshBase<T>::CreateVertexBuffer() {
  // Taken before the buffer is appended, so the first gets 0 and the second 10922. The returned
  // reference lasts only until `VertexBuffers` next grows.
  const int quadOffset = static_cast<int>(VertexBuffers.size()) * MaxQuadsPerBuffer;
  KelVertexBuffer<T>& buffer = VertexBuffers.emplace_back();
  buffer.QuadOffset = quadOffset;
  return buffer;
}

template <typename T>
Matrix QuadMeshBase<T>::GetTransform() const {
  // The leftmost factor acts first. Without rotation, an offset of 1, a scale of 2 and a position
  // of 10 take 0 to 1, then 2, then 12.
  return Matrix::CreateTranslation(MeshOffset) *
         Matrix::CreateFromYawPitchRoll(Rotation.Y, Rotation.X, Rotation.Z) *
         Matrix::CreateScale(Scale) * Matrix::CreateTranslation(Position);
}

template <typename T>
void QuadMeshBase<T>::SetImage(std::shared_ptr<KelImage> value) {
  image = std::move(value);
  if (image) {
    // A copy, because setting the texture on a shared material would change every mesh that uses
    // it.
    material = Host::Graphics::Get().CopyMaterial("TextureMaterialTextured");
    material->MainTexture = image->GetTexture();
  } else {
    material = Host::Graphics::Get().FindMaterial(PlainMaterialName(hasTransparency, isLit));
  }
}

template <typename T>
void QuadMeshBase<T>::SetColor(KelColor color) {
  // The tint belongs to the current material, so it must be set again once `SetImage` brings in
  // another.
  material->SetColor("_Color", color.ToNativeColor());
}

template <typename T>
void QuadMeshBase<T>::UpdateMesh() {
  for (KelVertexBuffer<T>& buffer : VertexBuffers) {
    // Without the flags, the buffer would skip its upload.
    buffer.VerticesDirty = buffer.IndicesDirty = true;
    buffer.UpdateMesh();
  }
}

template <typename T>
void QuadMeshBase<T>::Recalculate(bool optimize) {
  for (KelVertexBuffer<T>& buffer : VertexBuffers) buffer.Recalculate(optimize);
}

template <typename T>
void QuadMeshBase<T>::DrawMesh(const Matrix& transform) {
  DrawMesh(transform, *material, kSceneLayer);
}

template <typename T>
void QuadMeshBase<T>::DrawMesh(std::span<const Matrix> transforms) {
  // The first pass uploads what is dirty; later passes find the flags cleared and only submit.
  for (const Matrix& transform : transforms) DrawMesh(transform);
}

template <typename T>
void QuadMeshBase<T>::DrawMesh(std::span<const Vector3> positions) {
  for (Vector3 position : positions) DrawMesh(Matrix::CreateTranslation(position));
}

template <typename T>
void QuadMeshBase<T>::DrawMesh(const Matrix& transform, const Host::Material& otherMaterial,
                               int layer) {
  // Counted in indices. For 12000 quads it is 72000: a full first buffer takes 65532, and the
  // second draws the remaining 6468. Buffers left over from a larger build find nothing left and
  // are neither uploaded nor submitted.
  int budget = NumQuads * 6;
  for (KelVertexBuffer<T>& buffer : VertexBuffers) {
    const int numIndices = std::min(buffer.GetNumIndices(), budget);
    if (numIndices <= 0) return;
    buffer.Draw(numIndices);
    Host::Graphics::Get().DrawMesh(buffer.GetMesh(), transform, otherMaterial, layer);
    budget -= numIndices;
  }
}

template class QuadMeshBase<VertexPositionColor>;
template class QuadMeshBase<VertexPositionColorNormal>;
template class QuadMeshBase<VertexPositionNormalTexture>;

}  // namespace Quendra
