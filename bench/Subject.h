#pragma once

#include <benchmark/benchmark.h>

#include <string>

#include "voxel/BlockScene.h"

namespace Bench {

/// Makes the model in a ".vox" or ".omb" file the subject of all cases, in place of the terrain.
/// Throws when the file cannot be read.
void LoadSubject(const std::string& path);

/// A fresh copy of the subject, without a mesh.
Quendra::BlockModel MakeModel();

/// The scene around the subject, if that came from a ".omb" file.
const Quendra::BlockScene* GetSavedScene();

/// The most memory that the process has held so far, in megabytes.
double PeakMegabytes();

/// Unless empty, the PNG file to which each render case writes the picture that it timed.
inline std::string ImagePath;

/// For `Apply`: a case reports wall time, in one of these units.
inline void Milliseconds(benchmark::internal::Benchmark* benchmark) {
  benchmark->UseRealTime()->Unit(benchmark::kMillisecond);
}
inline void Microseconds(benchmark::internal::Benchmark* benchmark) {
  benchmark->UseRealTime()->Unit(benchmark::kMicrosecond);
}

}  // namespace Bench
