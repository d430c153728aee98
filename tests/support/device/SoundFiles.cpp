/*
 * Builds a WAV file in memory, a fixed header followed by the samples, with every number written
 * lowest byte first.
 */
#include "support/device/SoundFiles.h"

#include "support/device/TestDevice.h"

namespace Testing {
namespace {

std::string LittleEndian(int value, int size) {
  std::string bytes;
  // The cast keeps the low eight bits of each shift, so 0x1234 in two bytes becomes 34 12.
  for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
  return bytes;
}

}  // namespace

std::string WavFile(int sampleCount, const std::function<int(int)>& sampleAt) {
  std::string data;
  for (int i = 0; i < sampleCount; ++i) data += LittleEndian(sampleAt(i), 2);
  const auto size = static_cast<int>(data.size());
  constexpr int kRate = TestDevice::SampleRate;
  // 36 is what follows this size field besides the samples: 4 for "WAVE", 24 for the format chunk
  // and 8 for the data chunk's header.
  return "RIFF" + LittleEndian(36 + size, 4) + "WAVEfmt " + LittleEndian(16, 4) +
         LittleEndian(1, 2) + LittleEndian(1, 2) + LittleEndian(kRate, 4) +
         LittleEndian(2 * kRate, 4) + LittleEndian(2, 2) + LittleEndian(16, 2) + "data" +
         LittleEndian(size, 4) + data;
}

}  // namespace Testing
