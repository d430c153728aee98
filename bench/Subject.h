#pragma once

#include <benchmark/benchmark.h>

#include <string>

#include "voxel/BlockModel.h"

namespace Bench {

/// Makes the model in a ".vox" or ".omb" file the subject of all cases, in place of the terrain.
/// Throws when the file cannot be read.
void LoadSubject(const std::string& path);

/// A fresh copy of the subject, without a mesh.
Quendra::BlockModel MakeModel();

/// For `Apply`: a case reports wall time, in one of these units.
inline void Milliseconds(benchmark::internal::Benchmark* benchmark) {
  benchmark->UseRealTime()->Unit(benchmark::kMillisecond);
}
inline void Microseconds(benchmark::internal::Benchmark* benchmark) {
  benchmark->UseRealTime()->Unit(benchmark::kMicrosecond);
}

}  // namespace Bench
