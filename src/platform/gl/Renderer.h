#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "host/Graphics.h"
#include "math/Rectangle.h"
#include "platform/gl/GpuMesh.h"
#include "platform/gl/GpuTexture.h"
#include "platform/gl/Program.h"
#include "platform/system/Mirror.h"

namespace Kelvane::Platform {

/// Draws the host's frames with OpenGL ES 3. Its context must be current for as long as it lives.
class Renderer final : public Host::GraphicsBackend {
 public:
  /// Becomes the host's backend and fills in the device's graphics facts.
  Renderer();
  ~Renderer() override;

  /// Draws the cameras that have a render target. Once for every frame.
  void DrawTargets();
  /// Draws the other cameras to the window or, when one is given, to a stand-in of its size.
  void DrawScreens(const std::shared_ptr<const Host::RenderTexture>& standIn = nullptr);

  bool SupportsRenderTarget(Host::TextureFormat format) const override;
  std::vector<Vector4> ReadPixels(
      const std::shared_ptr<const Host::RenderTexture>& source) override;

 private:
  void BindTarget(const std::shared_ptr<const Host::RenderTexture>& target);
  /// `surface` is in pixels from the lower left of the bound framebuffer.
  void DrawCamera(const Host::Camera& camera, Rectangle surface);
  void Draw(const Host::Submission& submission, const Matrix& viewProjection);
  void BindTexture(int unit, const std::shared_ptr<const Host::Texture>& texture);

  Mirror<Host::Mesh, GpuMesh> meshes;
  Mirror<Host::Texture, GpuTexture> textures;
  std::map<std::string_view, Program> programs;
  std::shared_ptr<Host::Texture> white;
};

}  // namespace Kelvane::Platform
