#pragma once

#include "content/images/FontSheet.h"
#include "content/models/Recipe.h"
#include "voxel/BlockModel.h"

namespace Content {

/// Carries out a recipe's steps, writing any text in `letters`.
Quendra::BlockModel Sculpt(const Recipe& recipe, const Glyphs& letters);

}  // namespace Content
