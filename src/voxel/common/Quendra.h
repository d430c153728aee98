#pragma once

namespace Kelvane {}

/// The voxel library. It is written in the engine's vocabulary, so it sees the engine's names.
namespace Quendra {
using namespace Kelvane;
}  // namespace Quendra
