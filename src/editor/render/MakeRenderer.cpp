/*
 * Chooses the concrete renderer behind the common base class and passes its sole ownership to the
 * caller.
 */
#include "editor/render/MakeRenderer.h"

#include "voxel/render/BlockRenderer.h"
#include "voxel/render/BlockShaderRenderer.h"

namespace Carvex {

std::unique_ptr<BlockRendererBase> MakeRenderer(bool doShaderRenderer) {
  if (doShaderRenderer) return std::make_unique<BlockShaderRenderer>();
  return std::make_unique<BlockRenderer>();
}

}  // namespace Carvex
