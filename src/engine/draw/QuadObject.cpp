/*
 * Keeps one four-cornered mesh and its material inside a host renderer. Initialize creates all
 * three, and the setters reach them through GetRenderer, so calling one earlier throws. Positions,
 * texture coordinates and colours are replaced separately but share one corner order, which ties
 * their entries together.
 */
#include "engine/draw/QuadObject.h"

#include <array>
#include <stdexcept>
#include <utility>

#include "math/Convert.h"

namespace Kelvane {
namespace {

// Over the order top left, top right, bottom left, bottom right: the triangles meet along the
// diagonal from bottom left to top right.
constexpr std::array kTriangles{2, 1, 0, 3, 1, 2};

Host::Color32 ToColor32(Vector4 color) {
  // Half a step is added before the conversion: 0.5 arrives as 128 and 1 as 255.5.
  const auto channel = [](float value) { return ClampToByte(value * 255 + 0.5f); };
  return {channel(color.X), channel(color.Y), channel(color.Z), channel(color.W)};
}

}  // namespace

void QuadObject::Initialize() {
  renderer = Host::Graphics::Get().CreateMeshRenderer();
  renderer->Mesh = std::make_shared<Host::Mesh>();
  renderer->Material = Host::Graphics::Get().CopyMaterial("TextureMaterialTransparent");
}

Host::MeshRenderer& QuadObject::GetRenderer() const {
  if (!renderer) throw std::logic_error("The quad has not been initialised");
  return *renderer;
}

void QuadObject::SetTexture(std::shared_ptr<const Host::Texture> texture) {
  GetRenderer().Material->MainTexture = std::move(texture);
}

void QuadObject::SetVertices(Vector3 topLeft, Vector3 topRight, Vector3 bottomLeft,
                             Vector3 bottomRight) {
  Host::Mesh& mesh = *GetRenderer().Mesh;
  mesh.SetPositions(std::array{topLeft, topRight, bottomLeft, bottomRight});
  mesh.SetTriangles(kTriangles);
}

void QuadObject::SetUVs(Vector2 topLeft, Vector2 topRight, Vector2 bottomLeft,
                        Vector2 bottomRight) {
  GetRenderer().Mesh->SetUVs(std::array{topLeft, topRight, bottomLeft, bottomRight});
}

void QuadObject::SetColors(Vector4 topLeft, Vector4 topRight, Vector4 bottomLeft,
                           Vector4 bottomRight) {
  GetRenderer().Mesh->SetColors(std::array{ToColor32(topLeft), ToColor32(topRight),
                                           ToColor32(bottomLeft), ToColor32(bottomRight)});
}

}  // namespace Kelvane
