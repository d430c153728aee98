#pragma once

#include "voxel/common/Quendra.h"

/// The editor. It is written in the vocabulary of the engine and of the voxel library.
namespace Carvex {
using namespace Kelvane;
using namespace Quendra;
}  // namespace Carvex
