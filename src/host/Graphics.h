#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/Camera.h"
#include "host/Material.h"
#include "host/Mesh.h"
#include "host/Texture.h"
#include "math/Matrix.h"

namespace Kelvane::Host {

/// One request to draw a mesh in the current frame.
struct Submission {
  std::shared_ptr<const Host::Mesh> Mesh;
  Matrix Transform;
  /// The material as it was when the request was made.
  Host::Material Material;
  int Layer = 0;
};

/// A mesh that is drawn in every frame while somebody holds this record.
struct MeshRenderer {
  std::shared_ptr<Host::Mesh> Mesh;
  std::shared_ptr<Host::Material> Material;
  Matrix Transform = Matrix::Identity;
  int Layer = 0;
};

/// What only the graphics device can answer.
class GraphicsBackend {
 public:
  virtual ~GraphicsBackend() = default;
  virtual bool SupportsRenderTarget(TextureFormat format) const = 0;
  virtual std::vector<Vector4> ReadPixels(const std::shared_ptr<const RenderTexture>& source) = 0;
};

/// The cameras, the named materials and the frame's list of things to draw. No shadows are cast.
class Graphics {
 public:
  static Graphics& Get();
  Graphics();

  /// Always exists: a perspective camera of depth -1 named "Main Camera".
  Camera& GetMainCamera() { return *mainCamera; }
  /// The camera draws until it is destroyed, whoever holds it.
  std::shared_ptr<Camera> CreateCamera(std::string name);
  /// Null when no camera has that name.
  std::shared_ptr<Camera> FindCamera(std::string_view name) const;
  void DestroyCamera(const Camera& camera);
  /// The enabled cameras in drawing order.
  std::vector<const Camera*> GetActiveCameras() const;

  /// The shared material of that name, or null for an unknown one:
  /// - "TextureMaterial": texture × vertex colour, blended, no depth test, both sides (sprites);
  /// - "TextureMaterialTextured": texture × vertex colour, blended, with depth;
  /// - "TextureMaterialSolid": opaque vertex colours;
  /// - "TextureMaterialTransparent": blended vertex colours that write no depth;
  /// - "TextureMaterialUnlit": opaque vertex colours, never lit;
  /// - "TextureMaterialRayTrace": one sample of a ray-traced block model, blended into the last.
  /// Light falls only on meshes that have normals; the others show their colours exactly.
  std::shared_ptr<Material> FindMaterial(std::string_view name);
  /// A new copy of the shared material. Throws `std::invalid_argument` for an unknown name.
  std::shared_ptr<Material> CopyMaterial(std::string_view name);

  /// Draws the mesh in this frame with every camera that sees `layer` (0..31). The material is
  /// copied now; the mesh and the textures are read when the frame ends. Throws
  /// `std::invalid_argument` for a null or invalid mesh or a bad layer.
  void DrawMesh(std::shared_ptr<const Mesh> mesh, const Matrix& transform, const Material& material,
                int layer);
  std::shared_ptr<MeshRenderer> CreateMeshRenderer();

  /// What has been submitted since `BeginFrame`, in order.
  const std::vector<Submission>& GetSubmissions() const { return submissions; }
  /// The submissions that `camera` draws, in the order in which it draws them.
  std::vector<const Submission*> GetDrawList(const Camera& camera) const;

  bool SupportsRenderTarget(TextureFormat format) const;
  /// Copies what the finished frames have left in `source` to a texture of the same size. Throws
  /// `std::logic_error` without a backend.
  void ReadPixels(const std::shared_ptr<const RenderTexture>& source, Texture& destination);

  /// Forgets the last frame's submissions.
  void BeginFrame();
  /// Submits the mesh renderers.
  void EndFrame();

  /// Set by the device while it exists.
  GraphicsBackend* Backend = nullptr;

 private:
  std::vector<std::shared_ptr<Camera>> cameras;
  std::shared_ptr<Camera> mainCamera;
  std::map<std::string_view, std::shared_ptr<Material>> materials;
  std::vector<std::weak_ptr<MeshRenderer>> renderers;
  std::vector<Submission> submissions;
};

}  // namespace Kelvane::Host
