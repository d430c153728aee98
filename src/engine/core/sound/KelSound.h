#pragma once

#include <memory>
#include <string>

#include "engine/core/sound/SoundEffect.h"
#include "math/Vector3.h"

namespace Kelvane {

/// The caller's handle of one player. After `Stop` the player may serve another sound, so the
/// handle lets go of it and all its operations do nothing.
class KelSoundInstance {
 public:
  explicit KelSoundInstance(std::shared_ptr<SoundEffectInstance> instance)
      : instance(std::move(instance)) {}
  KelSoundInstance(const KelSoundInstance&) = delete;
  KelSoundInstance& operator=(const KelSoundInstance&) = delete;

  void Play(bool loop);
  void Stop();
  void Pause();
  void Resume();

  void SetVolume(float volume);
  void SetPitch(float pitch);
  void SetPan(float pan);
  /// Sounds are not positioned, so this has no effect.
  void Apply3D(Vector3 /*position*/) {}

  bool IsPlaying() const { return instance && instance->IsPlaying(); }
  bool IsDisposed() const { return false; }

 private:
  std::shared_ptr<SoundEffectInstance> instance;
};

/// A named sound or music track.
class KelSound {
 public:
  KelSound(std::string name, Kelvane::SoundEffect soundEffect)
      : Name(std::move(name)), SoundEffect(std::move(soundEffect)) {}

  bool IsReadyToPlay() const { return SoundEffect.IsReadyToPlay(); }

  void Play(float volume = 1, float pitch = 1, float pan = 0) const {
    SoundEffect.Play(volume, pitch, pan);
  }
  void Play(float volume, float pitch, Vector3 /*position*/) const { Play(volume, pitch); }

  std::shared_ptr<KelSoundInstance> CreateInstance() const {
    return std::make_shared<KelSoundInstance>(SoundEffect.CreateInstance());
  }

  std::string Name;
  Kelvane::SoundEffect SoundEffect;
};

}  // namespace Kelvane
