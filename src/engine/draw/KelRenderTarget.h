#pragma once

#include <memory>
#include <utility>

#include "engine/draw/KelImage.h"
#include "host/Texture.h"

namespace Kelvane {

/// An image that a camera draws into. It is drawn like any other, but its pixels cannot be read.
class KelRenderTarget : public KelImage {
 public:
  /// Eight bits a channel, with a depth buffer.
  KelRenderTarget(int width, int height)
      : KelRenderTarget(std::make_shared<Host::RenderTexture>(width, height)) {}

  explicit KelRenderTarget(std::shared_ptr<Host::RenderTexture> renderSurface)
      : KelImage(std::shared_ptr<Host::Texture>(std::move(renderSurface))) {}

  /// Null after `Destroy`.
  std::shared_ptr<Host::RenderTexture> GetRenderTexture() const {
    return std::dynamic_pointer_cast<Host::RenderTexture>(GetTexture());
  }
};

}  // namespace Kelvane
