#pragma once

#include <memory>

#include "math/Rectangle.h"

namespace Kelvane {

namespace Host {
class Material;
class Mesh;
}  // namespace Host

/// One rectangle whose texture coordinates are its position as a fraction of a render size.
class ScreenQuad {
 public:
  void SetRectangle(const Rectangle& rect, int renderWidth, int renderHeight);
  void Draw(const Host::Material& material, int layer) const;

 private:
  std::shared_ptr<Host::Mesh> mesh;
};

}  // namespace Kelvane
