#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "host/Identity.h"

namespace Kelvane::Host {

/// Sound as 16-bit samples; those of a stereo clip alternate left and right.
class AudioClip : public Identity {
 public:
  /// Throws `std::invalid_argument` unless there are 1 or 2 channels and the rate is positive.
  AudioClip(std::vector<std::int16_t> samples, int channels, int sampleRate);
  /// Reads a WAV file of 16-bit PCM; throws `std::runtime_error` for anything else.
  static std::shared_ptr<AudioClip> DecodeWav(std::span<const std::uint8_t> file);

  const std::vector<std::int16_t>& GetSamples() const { return samples; }
  int GetChannels() const { return channels; }
  int GetSampleRate() const { return sampleRate; }
  double GetSeconds() const;

  bool IsLoaded() const { return !samples.empty(); }
  /// Frees the samples; the voices that play the clip stop.
  void Unload() { samples = std::vector<std::int16_t>(); }

 private:
  std::vector<std::int16_t> samples;
  int channels;
  int sampleRate;
};

/// `Finished` is stopped by reaching the end: the device lets the last samples ring out.
enum class VoiceState { Stopped, Playing, Paused, Finished };

/// Plays one clip at a time. Made by `Audio::CreateVoice`; falls silent when its last owner lets
/// go.
class Voice : public Identity {
 public:
  /// Goes on after `Pause`, else starts from the beginning. Without a loaded clip nothing plays.
  void Play();
  void Pause();
  void Stop() { state = VoiceState::Stopped; }
  bool IsPlaying() const { return GetState() == VoiceState::Playing; }
  VoiceState GetState() const;

  /// For the device: how often the voice has been started from the beginning.
  int GetStartCount() const { return startCount; }
  /// Moves on through the clip, and stops at its end unless it loops.
  void Advance(double seconds);

  std::shared_ptr<const AudioClip> Clip;
  float Volume = 1;
  /// A factor on the speed.
  float Pitch = 1;
  /// -1 left to 1 right.
  float Pan = 0;
  bool Loop = false;

 private:
  VoiceState state = VoiceState::Stopped;
  double position = 0;
  int startCount = 0;
};

/// The voices. They keep time by the frame clock, so they act alike with and without a sound
/// device.
class Audio {
 public:
  static Audio& Get();

  std::shared_ptr<Voice> CreateVoice();
  /// Every voice that still has an owner.
  std::vector<std::shared_ptr<Voice>> GetVoices();
  void Advance(double seconds);

  float MasterVolume = 1;

 private:
  std::vector<std::weak_ptr<Voice>> voices;
};

}  // namespace Kelvane::Host
