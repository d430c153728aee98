#pragma once

#include <memory>

#include "engine/core/sound/SoundEffectInstance.h"

namespace Kelvane {

/// One audio clip. Without a clip it plays silence.
class SoundEffect {
 public:
  explicit SoundEffect(std::shared_ptr<Host::AudioClip> clip) : clip(std::move(clip)) {}

  /// Silences everything and forgets all players, at the end of a run.
  static void ReleaseAllInstances();

  /// False when the clip was missing or has been unloaded.
  bool IsReadyToPlay() const;

  /// Fire and forget: the player is reclaimed some time after it has finished.
  void Play(float volume = 1, float pitch = 1, float pan = 0) const;
  /// A player of this clip, not yet started. Its owner gives it back with `Stop`.
  std::shared_ptr<SoundEffectInstance> CreateInstance() const;

  /// Unloads the clip.
  void Destroy();

 private:
  std::shared_ptr<Host::AudioClip> clip;
};

}  // namespace Kelvane
