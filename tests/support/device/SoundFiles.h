#pragma once

#include <functional>
#include <string>

namespace Testing {

/// A WAV file of `sampleCount` 16-bit mono samples at the test device's rate. `sampleAt` gives
/// each sample from its number; only its low 16 bits are kept.
std::string WavFile(int sampleCount, const std::function<int(int)>& sampleAt);

}  // namespace Testing
