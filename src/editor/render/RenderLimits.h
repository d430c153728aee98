#pragma once

#include "editor/edit/Carvex.h"
#include "voxel/RenderSettings.h"

namespace Carvex {

/// The height that render mode starts with when a document has none.
int GetDefaultRenderHeight();

/// The height within 1..4320 pixels, and small enough that the width that goes with it fits the
/// device's largest texture.
int BoundRenderHeight(int height);

/// Samples per axis within what the options panel offers at most.
RenderSettings BoundQualities(RenderSettings settings);

}  // namespace Carvex
