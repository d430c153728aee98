/*
 * Plays clips through players borrowed from the shared pool. Fire-and-forget players are listed in
 * activeInstances and swept whenever another player is requested; players handed to other owners
 * are not in that list and come back through their own Stop.
 */
#include "engine/core/sound/SoundEffect.h"

#include <vector>

#include "engine/util/AppStore.h"
#include "host/Audio.h"

namespace Kelvane {
namespace {

/// The handheld has few voices, and none to spare for what can hardly be heard.
constexpr float kQuietestHandheldVolume = 0.1f;

/// The players of fire-and-forget plays.
std::vector<std::shared_ptr<SoundEffectInstance>> activeInstances;

void ReleaseUnusedInstances() {
  std::erase_if(activeInstances, [](const auto& player) {
    if (player->IsPlaying()) return false;
    SoundEffectInstance::ReleaseInstance(player);
    return true;
  });
}

}  // namespace

void SoundEffect::ReleaseAllInstances() {
  activeInstances.clear();
  SoundEffectInstance::ReleasePool();
}

bool SoundEffect::IsReadyToPlay() const { return clip && clip->IsLoaded(); }

void SoundEffect::Play(float volume, float pitch, float pan) const {
  if (AppStore::StoreType == EAppStore::N3DS && volume < kQuietestHandheldVolume) return;
  const auto player = CreateInstance();
  // Listed only after CreateInstance has swept: a player that has not started yet would look
  // finished and be released at once.
  activeInstances.push_back(player);
  player->SetVolume(volume);
  player->SetPitch(pitch);
  player->SetPan(pan);
  player->Play();
}

std::shared_ptr<SoundEffectInstance> SoundEffect::CreateInstance() const {
  // Sweeping first lets a player that has just finished be reused instead of adding a voice.
  ReleaseUnusedInstances();
  auto player = SoundEffectInstance::GetInstance();
  player->SetClip(clip);
  return player;
}

void SoundEffect::Destroy() {
  if (clip) clip->Unload();
  clip.reset();
}

}  // namespace Kelvane
