#pragma once

#include <memory>

#include "host/Graphics.h"
#include "math/Vector2.h"
#include "math/Vector3.h"
#include "math/Vector4.h"

namespace Kelvane {

/// One see-through quad that the host draws in every frame, from `Initialize` until it is
/// destroyed.
class QuadObject {
 public:
  /// Must come before everything else.
  void Initialize();

  /// Where the quad's transform and layer are set.
  Host::MeshRenderer& GetRenderer() const;

  void SetTexture(std::shared_ptr<const Host::Texture> texture);
  void SetVertices(Vector3 topLeft, Vector3 topRight, Vector3 bottomLeft, Vector3 bottomRight);
  void SetUVs(Vector2 topLeft, Vector2 topRight, Vector2 bottomLeft, Vector2 bottomRight);

  /// Red, green, blue and alpha in 0..1.
  void SetColors(Vector4 topLeft, Vector4 topRight, Vector4 bottomLeft, Vector4 bottomRight);

 private:
  std::shared_ptr<Host::MeshRenderer> renderer;
};

}  // namespace Kelvane
