#pragma once

#include "voxel/BlockScene.h"

namespace Fuzz {

/// Does to a scene that a reader accepted what the editor and the renderers would do. Any exception
/// is a finding: it escapes, and ends the run.
void UseScene(const Quendra::BlockScene& scene);

}  // namespace Fuzz
