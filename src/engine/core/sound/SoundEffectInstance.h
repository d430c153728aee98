#pragma once

#include <memory>

#include "engine/util/ObjectPool.h"

namespace Kelvane {

namespace Host {
class AudioClip;
class Voice;
}  // namespace Host

/// One pooled player of clips. Main thread only.
class SoundEffectInstance final : public IInitializable {
 public:
  /// A player at full volume, normal pitch and centre pan, not looping. One is made only when none
  /// is idle. The pool keeps it alive, so it plays on when the caller lets go.
  static std::shared_ptr<SoundEffectInstance> GetInstance();
  /// Does nothing for a player that is already idle.
  static void ReleaseInstance(const std::shared_ptr<SoundEffectInstance>& player);
  /// Silences and forgets every player, at the end of a run.
  static void ReleasePool();

  SoundEffectInstance();

  void Initialize() override;
  /// False once the pool has been released. Such a player stays silent.
  bool IsValid() const { return valid; }
  void SetClip(std::shared_ptr<const Host::AudioClip> clip);

  void Play();
  void Pause();
  void Resume() { Play(); }
  /// Also returns the player to the pool.
  void Stop();
  bool IsPlaying() const;

  bool IsLooped() const;
  void SetLooped(bool looped);
  float GetVolume() const;
  void SetVolume(float volume);
  /// A factor on the speed.
  float GetPitch() const;
  void SetPitch(float pitch);
  /// -1 left to 1 right.
  float GetPan() const;
  void SetPan(float pan);

 private:
  std::shared_ptr<Host::Voice> source;
  bool idle = false;
  bool valid = true;
};

}  // namespace Kelvane
