/*
 * Holds a texture's storage on the device and, for a render target, the framebuffer that draws
 * into it. The constructor allocates storage of a fixed size and format without filling an
 * ordinary texture; its pixels follow in Bind, whenever the revision has moved on. A render target
 * gets its contents from drawing and is never uploaded.
 */
#include "platform/gl/GpuTexture.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "host/Device.h"

namespace Kelvane::Platform {
namespace {

using Host::TextureFormat;

GLenum GetStorageFormat(TextureFormat format) {
  if (format == TextureFormat::RgbaFloat) return GL_RGBA32F;
  return format == TextureFormat::RgbaHalf ? GL_RGBA16F : GL_RGBA8;
}

std::runtime_error Unsupported(const Host::Texture& texture) {
  return std::runtime_error("The graphics device cannot hold a texture of " +
                            std::to_string(texture.GetWidth()) + "x" +
                            std::to_string(texture.GetHeight()) + " in the format " +
                            std::string(ToString(texture.GetFormat())));
}

void ApplySampling(const Host::Texture& texture) {
  // Not every device can interpolate 32-bit floats.
  const bool smooth = texture.Filter == Host::FilterMode::Bilinear &&
                      texture.GetFormat() != TextureFormat::RgbaFloat;
  const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
  const GLint wrap = texture.Wrap == Host::WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace

GpuTexture::GpuTexture(const Host::Texture& texture) {
  // The limit is the one the renderer's constructor reads from OpenGL, so the renderer must exist
  // before textures are made here.
  if (std::max(texture.GetWidth(), texture.GetHeight()) > Host::Device::Get().MaxTextureSize) {
    throw Unsupported(texture);
  }
  glBindTexture(GL_TEXTURE_2D, name);
  glTexStorage2D(GL_TEXTURE_2D, 1, GetStorageFormat(texture.GetFormat()), texture.GetWidth(),
                 texture.GetHeight());
  // The cast relies on IsRenderTarget being true for a RenderTexture only.
  if (texture.IsRenderTarget()) CreateFramebuffer(static_cast<const Host::RenderTexture&>(texture));
}

void GpuTexture::CreateFramebuffer(const Host::RenderTexture& target) {
  // A target may first be met as a texture, in the middle of a camera's drawing.
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);

  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.emplace());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
  if (target.HasDepth()) {
    glBindRenderbuffer(GL_RENDERBUFFER, depth.emplace());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, target.GetWidth(),
                          target.GetHeight());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, *depth);
  }
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  if (complete) {
    // New storage has undefined contents, so it starts as transparent black. The depth mask must
    // be on, since glClear leaves depth alone without it and the last material drawn may have
    // turned it off.
    glClearColor(0, 0, 0, 0);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  // The caller's framebuffer comes back before the throw, so a failure does not leave the
  // half-made one bound.
  glBindFramebuffer(GL_FRAMEBUFFER, previous);
  if (!complete) throw Unsupported(target);
}

void GpuTexture::Bind(const Host::Texture& texture) {
  glBindTexture(GL_TEXTURE_2D, name);
  // Set on every bind, because a change of filter or wrap is applied without looking at the
  // revision.
  ApplySampling(texture);
  if (texture.IsRenderTarget() || revision == texture.GetRevision()) return;
  revision = texture.GetRevision();
  // Half-float textures are also handed over as 32-bit floats, which OpenGL converts to the 16-bit
  // storage.
  const GLenum type = texture.GetFormat() == TextureFormat::Rgba32 ? GL_UNSIGNED_BYTE : GL_FLOAT;
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.GetWidth(), texture.GetHeight(), GL_RGBA, type,
                  texture.GetStorage().data());
}

}  // namespace Kelvane::Platform
