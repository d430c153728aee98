#pragma once

#include <string>

namespace Carvex {

/// Replaces each ".vox" file in and below a folder of the game's storage by a model file of the
/// same name. One that cannot be converted, or whose new name is taken, stays. Never throws.
void ConvertVoxFiles(const std::string& folder);

}  // namespace Carvex
