/*
 * Decodes WAV files into clips of 16-bit samples and keeps the playback state of the voices that
 * use them. DecodeWav locates the format and data chunks, checks the format and builds the clip. A
 * Voice moves between states through Play and Pause, and its position moves only when Advance is
 * called with elapsed time. Audio is the shared registry that passes that time on to every voice
 * still alive.
 */
#include "host/Audio.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace Kelvane::Host {
namespace {

using Bytes = std::span<const std::uint8_t>;

// Builds the value from the last byte down, so 44 AC 00 00 gives 0xAC44, or 44100. The caller must
// ensure that the bytes exist.
std::uint32_t ReadLittleEndian(Bytes bytes, std::size_t offset, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | bytes[offset + i];
  return value;
}

bool HasTag(Bytes bytes, std::size_t offset, std::string_view tag) {
  return bytes.size() >= offset + 4 && std::ranges::equal(bytes.subspan(offset, 4), tag);
}

/// The body of the first chunk with that tag.
Bytes FindChunk(Bytes file, std::string_view tag) {
  // The chunks start after the 12 bytes of RIFF tag, size and WAVE tag.
  for (std::size_t offset = 12; offset + 8 <= file.size();) {
    const std::size_t size = ReadLittleEndian(file, offset + 4, 4);
    // Checked before the tag, so a chunk claiming more bytes than remain ends the search with the
    // exception below.
    if (size > file.size() - offset - 8) break;
    if (HasTag(file, offset, tag)) return file.subspan(offset + 8, size);
    // Chunks are padded to an even length: a body of 5 bytes moves the offset by 8 + 5 + 1 = 14.
    offset += 8 + size + size % 2;
  }
  throw std::runtime_error("The WAV file is incomplete");
}

}  // namespace

AudioClip::AudioClip(std::vector<std::int16_t> samples, int channels, int sampleRate)
    : samples(std::move(samples)), channels(channels), sampleRate(sampleRate) {
  if (channels < 1 || channels > 2 || sampleRate <= 0) {
    throw std::invalid_argument("A clip needs one or two channels and a sample rate");
  }
  // Drops an incomplete last frame: 5 stereo samples become 4. The parameter of the same name has
  // been moved from, hence `this->`.
  this->samples.resize(this->samples.size() / channels * channels);
}

std::shared_ptr<AudioClip> AudioClip::DecodeWav(Bytes file) {
  if (!HasTag(file, 0, "RIFF") || !HasTag(file, 8, "WAVE")) {
    throw std::runtime_error("The file is not a WAV file");
  }
  const Bytes format = FindChunk(file, "fmt ");
  if (format.size() < 16) throw std::runtime_error("The WAV file is incomplete");
  const bool isPcm16 = ReadLittleEndian(format, 0, 2) == 1 && ReadLittleEndian(format, 14, 2) == 16;
  const int channels = static_cast<int>(ReadLittleEndian(format, 2, 2));
  const int sampleRate = static_cast<int>(ReadLittleEndian(format, 4, 4));
  // A rate too large for an int has turned negative by now and is refused here as well.
  if (!isPcm16 || channels < 1 || channels > 2 || sampleRate <= 0) {
    throw std::runtime_error("The WAV file is not 16-bit mono or stereo PCM");
  }

  const Bytes data = FindChunk(file, "data");
  std::vector<std::int16_t> samples(data.size() / 2);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // The cast restores the sign: FF FF is 65535 as an int and becomes -1.
    samples[i] = static_cast<std::int16_t>(data[2 * i] | data[2 * i + 1] << 8);
  }
  return std::make_shared<AudioClip>(std::move(samples), channels, sampleRate);
}

double AudioClip::GetSeconds() const {
  // The samples of all channels are counted together, so 88200 stereo samples at 44100 last one
  // second.
  return static_cast<double>(samples.size()) / channels / sampleRate;
}

void Voice::Play() {
  // Only a paused voice resumes where it was; one that is already playing starts again from zero.
  if (GetState() != VoiceState::Paused) {
    position = 0;
    ++startCount;
  }
  state = Clip && Clip->IsLoaded() ? VoiceState::Playing : VoiceState::Stopped;
}

void Voice::Pause() {
  if (IsPlaying()) state = VoiceState::Paused;
}

VoiceState Voice::GetState() const {
  // Without a loaded clip the stored state is hidden, not changed.
  return Clip && Clip->IsLoaded() ? state : VoiceState::Stopped;
}

void Voice::Advance(double seconds) {
  if (!IsPlaying()) return;
  // The position is in clip time: half a second at pitch 2 adds one second. A negative pitch holds
  // it still.
  position += seconds * std::max(Pitch, 0.0f);
  if (position < Clip->GetSeconds()) return;
  if (Loop) {
    // Keeps the overshoot, so 5.5 seconds into a 2-second clip continues at 1.5.
    position = std::fmod(position, Clip->GetSeconds());
  } else {
    state = VoiceState::Finished;
  }
}

Audio& Audio::Get() {
  static Audio audio;
  return audio;
}

std::shared_ptr<Voice> Audio::CreateVoice() {
  auto voice = std::make_shared<Voice>();
  // The list does not keep the voice alive; it lasts as long as the caller holds the pointer.
  voices.push_back(voice);
  return voice;
}

std::vector<std::shared_ptr<Voice>> Audio::GetVoices() {
  // Expired entries must go first, because building a shared_ptr from an expired weak_ptr throws.
  std::erase_if(voices, [](const auto& voice) { return voice.expired(); });
  return {voices.begin(), voices.end()};
}

void Audio::Advance(double seconds) {
  for (const auto& voice : GetVoices()) voice->Advance(seconds);
}

}  // namespace Kelvane::Host
