#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/util/KelColor.h"
#include "host/Color32.h"
#include "math/Rectangle.h"
#include "math/Vector2.h"
#include "math/Vector3.h"

namespace Kelvane {

namespace Host {
class Material;
class Mesh;
class Texture;
}  // namespace Host

class KelImage;

/// Collects a frame's quads in 3D space and draws them as one mesh on the scene layer.
///
/// The batches of `GetQuadBatch` are begun and drawn by the 3D game. One made by hand needs
/// `Initialize`, and its owner calls `Begin` and `Draw`.
class QuadBatch {
 public:
  /// The batch of the image's texture, made on first use. Throws without an image or a texture.
  static QuadBatch& GetQuadBatch(const std::shared_ptr<KelImage>& image);
  static void BeginAll();
  static void DrawAll();
  /// Forgets every shared batch.
  static void ReleaseAll();

  /// With a copy of "TextureMaterialTextured".
  void Initialize();
  void Initialize(std::shared_ptr<Host::Material> newMaterial);

  const std::shared_ptr<const Host::Texture>& GetTexture() const { return texture; }
  void SetTexture(std::shared_ptr<const Host::Texture> newTexture);

  /// Forgets the quads of the last frame.
  void Begin();
  void Draw();

  /// Plain quads, for a batch without a texture. The shorter form takes the face's normal.
  void DrawQuad(Vector3 bottomLeft, Vector3 topLeft, Vector3 topRight, Vector3 bottomRight,
                Vector3 normal, KelColor color);
  void DrawQuad(Vector3 bottomLeft, Vector3 topLeft, Vector3 topRight, Vector3 bottomRight,
                KelColor color);

  /// Quads that show a part of an image, or all of it.
  void DrawQuad(const std::shared_ptr<KelImage>& image, const Rectangle& srcRectangle,
                Vector3 bottomLeft, KelColor blColor, Vector3 topLeft, KelColor tlColor,
                Vector3 topRight, KelColor trColor, Vector3 bottomRight, KelColor brColor);
  void DrawQuad(const std::shared_ptr<KelImage>& image, Vector3 bottomLeft, KelColor blColor,
                Vector3 topLeft, KelColor tlColor, Vector3 topRight, KelColor trColor,
                Vector3 bottomRight, KelColor brColor);

  /// Wishes for a host that draws shadows; ours draws none.
  bool CreatesShadows = false;
  bool ReceivesShadows = true;

 private:
  struct Corner {
    Vector3 Position;
    KelColor Color;
    Vector2 UV{};
  };

  /// An initialised batch that draws with the texture.
  static QuadBatch CreateQuadBatch(std::shared_ptr<const Host::Texture> texture);

  /// Top right, bottom right, top left, bottom left.
  void AddQuad(const std::array<Corner, 4>& corners, Vector3 normal);

  std::shared_ptr<const Host::Texture> texture;
  std::shared_ptr<Host::Mesh> mesh;
  std::shared_ptr<Host::Material> material;
  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;
  std::vector<Host::Color32> colors;
  std::vector<Vector2> uvs;
  std::vector<int> triangles;
};

}  // namespace Kelvane
