/*
 * Plays the host's voices through OpenAL, or renders them into memory on a loopback device. On
 * each Update the mixer walks the host's voices, gives each its own OpenAL source, hands that
 * source the buffer for its clip when the voice has been started anew, and then brings settings
 * and play state into line. Buffers are shared between sources that play the same clip. Without a
 * mixer, because none was asked for or the device failed to open, Update does nothing and Mix
 * returns zeros.
 */
#include "platform/audio/AudioOutput.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include "host/Audio.h"
#include "host/Log.h"
#include "math/MathHelper.h"
#include "platform/system/Mirror.h"
#include "platform/system/QuietStderr.h"

namespace Kelvane::Platform {
namespace {

using Host::VoiceState;

/// An open device with its context current.
class Context {
 public:
  explicit Context(SoundDevice kind) {
    // Pairs of attribute and value, ended by a zero. Only a loopback device is given them; a real
    // one gets null and picks its own format.
    constexpr ALCint kLoopbackFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                          ALC_STEREO_SOFT,
                                          ALC_FORMAT_TYPE_SOFT,
                                          ALC_FLOAT_SOFT,
                                          ALC_FREQUENCY,
                                          AudioOutput::LoopbackRate,
                                          0};
    const bool loopback = kind == SoundDevice::Loopback;
    const QuietStderr quiet;
    device.reset(loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr));
    if (device) context = alcCreateContext(device.get(), loopback ? kLoopbackFormat : nullptr);
    // A throw from here skips the destructor, but the device member still closes itself if it was
    // opened.
    if (!context) throw std::runtime_error("No sound device could be opened");
    alcMakeContextCurrent(context);
  }

  ~Context() {
    // A context must not be current when it is destroyed. The device closes after this body, as
    // members are destroyed last.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
  }

  ALCdevice* GetDevice() const { return device.get(); }

 private:
  std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, alcCloseDevice};
  ALCcontext* context = nullptr;
};

/// The device's copy of a clip. Sources share it, because it cannot go while one of them has it.
class Buffer {
 public:
  explicit Buffer(const Host::AudioClip& clip) {
    const auto& samples = clip.GetSamples();
    alGenBuffers(1, &name);
    // OpenAL copies the samples during this call. The size is in bytes, and a channel count other
    // than 1 is taken as stereo.
    alBufferData(name, clip.GetChannels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                 samples.data(), static_cast<ALsizei>(samples.size() * sizeof(samples[0])),
                 clip.GetSampleRate());
  }
  ~Buffer() { alDeleteBuffers(1, &name); }
  Buffer(const Buffer&) = delete;
  Buffer& operator=(const Buffer&) = delete;

  ALuint GetName() const { return name; }

 private:
  ALuint name = 0;
};

/// The device's copy of a voice.
class Source {
 public:
  Source() { alGenSources(1, &name); }
  // The source goes before its hold on the buffer does, since OpenAL refuses to delete a buffer
  // that is still attached.
  ~Source() { alDeleteSources(1, &name); }
  Source(const Source&) = delete;
  Source& operator=(const Source&) = delete;

  // Comparing counts catches a voice that was started again while already playing, which its state
  // alone would not show.
  bool NeedsStart(const Host::Voice& voice) const {
    return voice.IsPlaying() && voice.GetStartCount() != startCount;
  }

  // The source must stop before it can take another buffer, and the old buffer is let go only once
  // the new one is attached. Setting the state to Stopped makes the following call to Follow see a
  // change and play from the beginning.
  void Start(const Host::Voice& voice, std::shared_ptr<Buffer> clip) {
    alSourceStop(name);
    alSourcei(name, AL_BUFFER, static_cast<ALint>(clip->GetName()));
    buffer = std::move(clip);
    startCount = voice.GetStartCount();
    state = VoiceState::Stopped;
  }

  void Follow(const Host::Voice& voice) {
    // Settings go in before the play call below, so the first sound already has them. Changes made
    // during a pause wait until the voice plays again.
    if (voice.IsPlaying()) ApplySettings(voice);
    // Acts on changes only, because alSourcePlay on a playing source would rewind it.
    if (std::exchange(state, voice.GetState()) == voice.GetState()) return;
    if (state == VoiceState::Playing) alSourcePlay(name);
    if (state == VoiceState::Paused) alSourcePause(name);
    if (state == VoiceState::Stopped) alSourceStop(name);
  }

 private:
  void ApplySettings(const Host::Voice& voice) const {
    alSourcef(name, AL_GAIN, std::clamp(voice.Volume, 0.0f, 1.0f));
    alSourcef(name, AL_PITCH, std::max(voice.Pitch, 0.0f));
    alSourcei(name, AL_LOOPING, voice.Loop);

    // A mono clip is panned by its position; a stereo one by turning its two speakers, which stand
    // 30 degrees to either side and are measured anticlockwise.
    const float pan = std::clamp(voice.Pan, -1.0f, 1.0f);
    // A pan of 0.5 gives an angle of 45 degrees and a spread of 15, so the speakers stand at -30
    // and -60, both to the right. At 1 the spread is 0 and both stand at -90.
    const float angle = pan * MathHelper::PiOver2;
    const float spread = (1 - std::abs(pan)) * MathHelper::Pi / 6;
    const float speakers[] = {spread - angle, -spread - angle};
    alSource3f(name, AL_POSITION, std::sin(angle), 0, -std::cos(angle));
    alSourcefv(name, AL_STEREO_ANGLES, speakers);
  }

  ALuint name = 0;
  std::shared_ptr<Buffer> buffer;
  VoiceState state = VoiceState::Stopped;
  int startCount = 0;
};

}  // namespace

class AudioOutput::Mixer {
 public:
  explicit Mixer(SoundDevice device) : context(device) {}

  void Update() {
    sources.DropOrphans();
    buffers.DropOrphans();
    alListenerf(AL_GAIN, std::clamp(Host::Audio::Get().MasterVolume, 0.0f, 1.0f));
    for (const auto& voice : Host::Audio::Get().GetVoices()) {
      Source& source = sources.Get(voice);
      if (source.NeedsStart(*voice)) source.Start(*voice, GetBuffer(voice->Clip));
      source.Follow(*voice);
    }
  }

  void Mix(std::vector<float>& samples) {
    // OpenAL counts frames, each a left and a right float, so 2048 floats are 1024 frames.
    alcRenderSamplesSOFT(context.GetDevice(), samples.data(),
                         static_cast<ALCsizei>(samples.size() / 2));
  }

 private:
  std::shared_ptr<Buffer> GetBuffer(const std::shared_ptr<const Host::AudioClip>& clip) {
    auto& buffer = buffers.Get(clip);
    if (!buffer) buffer = std::make_shared<Buffer>(*clip);
    return buffer;
  }

  // Declared first so that it is destroyed last: sources and buffers need a current context to be
  // deleted.
  Context context;
  Mirror<Host::AudioClip, std::shared_ptr<Buffer>> buffers;
  Mirror<Host::Voice, Source> sources;
};

AudioOutput::AudioOutput(SoundDevice device) {
  if (device == SoundDevice::None) return;
  try {
    mixer = std::make_unique<Mixer>(device);
  } catch (const std::runtime_error& error) {
    Host::Log(std::string(error.what()) + "; running silently");
  }
}

AudioOutput::~AudioOutput() = default;

void AudioOutput::Update() {
  if (mixer) mixer->Update();
}

std::vector<float> AudioOutput::Mix(int frames) {
  // Starts out as zeros, which is silence if there is no mixer to fill it.
  std::vector<float> samples(2 * static_cast<std::size_t>(frames));
  if (mixer) mixer->Mix(samples);
  return samples;
}

}  // namespace Kelvane::Platform
