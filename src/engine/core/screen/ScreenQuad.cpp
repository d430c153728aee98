#include "engine/core/screen/ScreenQuad.h"

#include <array>

#include "host/Graphics.h"

namespace Kelvane {

void ScreenQuad::SetRectangle(const Rectangle& rect, int renderWidth, int renderHeight) {
  const auto left = static_cast<float>(rect.X);
  const auto right = static_cast<float>(rect.GetRight());
  const auto top = static_cast<float>(rect.Y);
  const auto bottom = static_cast<float>(rect.GetBottom());
  const std::array<Vector3, 4> corners{
      {{left, bottom, 0}, {right, bottom, 0}, {right, top, 0}, {left, top, 0}}};

  std::array<Vector2, 4> uvs;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    uvs[i] = {corners[i].X / renderWidth, corners[i].Y / renderHeight};
  }

  // A new mesh, because the host reads meshes only at the end of the frame: a quad that was drawn
  // earlier in this frame must keep its corners.
  mesh = std::make_shared<Host::Mesh>();
  mesh->SetPositions(corners);
  mesh->SetUVs(uvs);
  mesh->SetTriangles(std::array{0, 1, 2, 0, 2, 3});
}

void ScreenQuad::Draw(const Host::Material& material, int layer) const {
  Host::Graphics::Get().DrawMesh(mesh, Matrix::Identity, material, layer);
}

}  // namespace Kelvane
