#pragma once

#include <vector>

#include "content/common/Source.h"
#include "voxel/BlockScene.h"

namespace Content {

/// A document for `model` with the given settings, whose camera keeps the whole model in view.
Quendra::BlockScene Stage(Quendra::BlockModel model, std::vector<Line> settings);

}  // namespace Content
