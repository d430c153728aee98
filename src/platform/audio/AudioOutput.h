#pragma once

#include <memory>
#include <vector>

namespace Kelvane::Platform {

/// `Loopback` plays to nothing but `AudioOutput::Mix`.
enum class SoundDevice { None, Speakers, Loopback };

/// Makes the host's voices heard. Stays silent when the device cannot be opened.
class AudioOutput {
 public:
  static constexpr int LoopbackRate = 44100;

  explicit AudioOutput(SoundDevice device);
  ~AudioOutput();

  /// Follows the voices as they are now.
  void Update();
  /// The loopback device's next `frames` pairs of left and right samples.
  std::vector<float> Mix(int frames);

 private:
  class Mixer;
  std::unique_ptr<Mixer> mixer;
};

}  // namespace Kelvane::Platform
