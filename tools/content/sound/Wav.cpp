/*
 * Writes a recording as a 44-byte header followed by samples that alternate between the channels.
 */
#include "content/sound/Wav.h"

#include <algorithm>
#include <string_view>

#include "math/Convert.h"

namespace Content {

Bytes EncodeWav(const Recording& recording) {
  constexpr int kPcm = 1;
  constexpr int kSampleBytes = 2;
  const std::size_t frames = recording.Channels[0].size();
  const std::size_t frameBytes = recording.Channels.size() * kSampleBytes;

  Bytes file;
  const auto addTag = [&](std::string_view tag) {
    for (const char letter : tag) file.push_back(letter);
  };
  // Lowest byte first, as WAV requires; higher bytes that do not fit are dropped.
  const auto addNumber = [&](std::size_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) file.push_back(static_cast<std::uint8_t>(value >> 8 * i));
  };

  addTag("RIFF");
  // The size leaves out the first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8 for the
  // data chunk's head make 36.
  addNumber(36 + frames * frameBytes, 4);
  addTag("WAVEfmt ");
  addNumber(16, 4);
  addNumber(kPcm, 2);
  addNumber(recording.Channels.size(), 2);
  addNumber(Recording::SampleRate, 4);
  addNumber(Recording::SampleRate * frameBytes, 4);
  addNumber(frameBytes, 2);
  addNumber(8 * kSampleBytes, 2);
  addTag("data");
  addNumber(frames * frameBytes, 4);
  for (std::size_t i = 0; i < frames; ++i) {
    for (const auto& channel : recording.Channels) {
      // Clamping keeps the value within 16 bits. A negative one keeps its two's complement low
      // bytes.
      addNumber(Kelvane::RoundToInt(32767 * std::clamp(channel[i], -1.0, 1.0)), kSampleBytes);
    }
  }
  return file;
}

}  // namespace Content
