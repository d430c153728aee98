#pragma once

#include <cstdint>
#include <optional>

#include "host/Texture.h"
#include "platform/gl/GlName.h"

namespace Kelvane::Platform {

/// The device's copy of one texture, or the storage of a render target.
class GpuTexture {
 public:
  /// Throws when the device cannot hold the texture. Disturbs the active texture unit.
  explicit GpuTexture(const Host::Texture& texture);

  /// Binds to the active texture unit, and uploads the pixels if they have changed.
  void Bind(const Host::Texture& texture);
  /// Of a render target only.
  GLuint GetFramebuffer() const { return framebuffer.value(); }

 private:
  void CreateFramebuffer(const Host::RenderTexture& target);

  GlTexture name;
  std::optional<GlFramebuffer> framebuffer;
  std::optional<GlRenderbuffer> depth;
  std::uint64_t revision = 0;
};

}  // namespace Kelvane::Platform
