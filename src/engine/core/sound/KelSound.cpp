/*
 * Passes each call on to the pooled player while the handle still holds one.
 */
#include "engine/core/sound/KelSound.h"

#include <utility>

namespace Kelvane {

void KelSoundInstance::Play(bool loop) {
  if (!instance) return;
  instance->SetLooped(loop);
  instance->Play();
}

void KelSoundInstance::Stop() {
  // The exchange makes a second Stop do nothing, so it cannot halt a player that the pool has
  // since given to someone else.
  if (const auto player = std::exchange(instance, nullptr)) player->Stop();
}

void KelSoundInstance::Pause() {
  if (instance) instance->Pause();
}

void KelSoundInstance::Resume() {
  if (instance) instance->Resume();
}

void KelSoundInstance::SetVolume(float volume) {
  if (instance) instance->SetVolume(volume);
}

void KelSoundInstance::SetPitch(float pitch) {
  if (instance) instance->SetPitch(pitch);
}

void KelSoundInstance::SetPan(float pan) {
  if (instance) instance->SetPan(pan);
}

}  // namespace Kelvane
