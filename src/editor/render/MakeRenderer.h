#pragma once

#include <memory>

#include "editor/edit/Carvex.h"
#include "voxel/render/BlockRendererBase.h"

namespace Carvex {

/// The renderer that render mode drives: the GPU one when `doShaderRenderer` asks for it, else the
/// CPU ray tracer.
std::unique_ptr<BlockRendererBase> MakeRenderer(bool doShaderRenderer);

}  // namespace Carvex
