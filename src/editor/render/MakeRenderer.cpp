#include "editor/render/MakeRenderer.h"

#include "voxel/render/BlockRenderer.h"

namespace Carvex {

std::unique_ptr<BlockRendererBase> MakeRenderer(bool /*doShaderRenderer*/) {
  return std::make_unique<BlockRenderer>();
}

}  // namespace Carvex
