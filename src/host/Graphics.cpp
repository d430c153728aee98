/*
 * Collects the draw requests of a frame and works out which cameras draw them and in what order. A
 * frame starts with `BeginFrame`, takes submissions through `DrawMesh` and closes with `EndFrame`,
 * which adds those of the mesh renderers that are still held. `GetActiveCameras` and `GetDrawList`
 * then give the order of work. Cameras are owned here until destroyed, while renderers are held
 * only weakly.
 */
#include "host/Graphics.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Kelvane::Host {

Graphics& Graphics::Get() {
  static Graphics graphics;
  return graphics;
}

Graphics::Graphics() {
  mainCamera = CreateCamera("Main Camera");
  // Below the default depth of 0, so the main camera draws before other screen cameras unless they
  // go lower.
  mainCamera->Depth = -1;
}

std::shared_ptr<Camera> Graphics::CreateCamera(std::string name) {
  return cameras.emplace_back(std::make_shared<Camera>(Camera{.Name = std::move(name)}));
}

std::shared_ptr<Camera> Graphics::FindCamera(std::string_view name) const {
  const auto camera = std::ranges::find(cameras, name, &Camera::Name);
  return camera == cameras.end() ? nullptr : *camera;
}

void Graphics::DestroyCamera(const Camera& camera) {
  // Compares addresses, since names may repeat; a camera that is not listed is ignored.
  const auto entry = std::ranges::find(cameras, &camera, &std::shared_ptr<Camera>::get);
  if (entry != cameras.end()) cameras.erase(entry);
}

std::vector<const Camera*> Graphics::GetActiveCameras() const {
  std::vector<const Camera*> active;
  for (const auto& camera : cameras) {
    if (camera->Enabled) active.push_back(camera.get());
  }
  std::ranges::stable_sort(active, {}, [](const Camera* camera) {
    // False sorts before true, so a camera with a target and depth 5 still precedes a screen
    // camera of depth -1.
    return std::pair(camera->Target == nullptr, camera->Depth);
  });
  return active;
}

std::shared_ptr<Material> Graphics::FindMaterial(std::string_view name) {
  const MaterialKind* kind = FindMaterialKind(name);
  if (!kind) return nullptr;
  // The map keeps only a view, so the key is the kind's own name; the caller's string may be gone
  // by the next lookup.
  auto& material = materials[kind->Name];
  if (!material) material = std::make_shared<Material>(*kind);
  return material;
}

std::shared_ptr<Material> Graphics::CopyMaterial(std::string_view name) {
  const auto shared = FindMaterial(name);
  if (!shared) throw std::invalid_argument("There is no material named " + std::string(name));
  return std::make_shared<Material>(*shared);
}

void Graphics::DrawMesh(std::shared_ptr<const Mesh> mesh, const Matrix& transform,
                        const Material& material, int layer) {
  if (!mesh) throw std::invalid_argument("There is no mesh to draw");
  if (!mesh->IsValid()) throw std::invalid_argument("The mesh's triangles name missing vertices");
  // The bounds also keep the shift in `GetDrawList` within the mask's 32 bits.
  if (layer < 0 || layer > OverlayLayer) {
    throw std::invalid_argument("There is no layer " + std::to_string(layer));
  }
  submissions.push_back({std::move(mesh), transform, material, layer});
}

std::shared_ptr<MeshRenderer> Graphics::CreateMeshRenderer() {
  auto renderer = std::make_shared<MeshRenderer>();
  renderers.push_back(renderer);
  return renderer;
}

std::vector<const Submission*> Graphics::GetDrawList(const Camera& camera) const {
  std::vector<const Submission*> list;
  for (const Submission& submission : submissions) {
    // Brings the layer's bit to the lowest place: the default mask shifted by 31 leaves 0, so the
    // overlay is skipped. The pointers hold only until the submissions next change.
    if (camera.CullingMask >> submission.Layer & 1) list.push_back(&submission);
  }
  std::ranges::stable_sort(list, {},
                           [](const Submission* entry) { return entry->Material.RenderQueue; });
  return list;
}

bool Graphics::SupportsRenderTarget(TextureFormat format) const {
  return Backend ? Backend->SupportsRenderTarget(format) : format == TextureFormat::Rgba32;
}

void Graphics::ReadPixels(const std::shared_ptr<const RenderTexture>& source,
                          Texture& destination) {
  if (!Backend) throw std::logic_error("A render target cannot be read without a device");
  if (!source || source->GetWidth() != destination.GetWidth() ||
      source->GetHeight() != destination.GetHeight()) {
    throw std::invalid_argument("A render target can only be read into a texture of its size");
  }
  destination.SetFloatPixels(Backend->ReadPixels(source));
}

void Graphics::BeginFrame() { submissions.clear(); }

void Graphics::EndFrame() {
  // Expired entries go first, so that `lock` below finds a renderer.
  std::erase_if(renderers, [](const auto& renderer) { return renderer.expired(); });
  for (const auto& entry : renderers) {
    const auto renderer = entry.lock();
    if (renderer->Mesh && renderer->Material) {
      DrawMesh(renderer->Mesh, renderer->Transform, *renderer->Material, renderer->Layer);
    }
  }
}

}  // namespace Kelvane::Host
