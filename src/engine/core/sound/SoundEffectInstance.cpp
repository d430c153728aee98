/*
 * Keeps a growing pool of players, each wrapping one host voice. GetInstance claims an idle player
 * or makes one, Stop and ReleaseInstance mark it idle again, and ReleasePool ends them all. The
 * idle flag alone decides who may be reused.
 */
#include "engine/core/sound/SoundEffectInstance.h"

#include <algorithm>
#include <vector>

#include "host/Audio.h"

namespace Kelvane {
namespace {

/// Every player that has been made, idle or not.
std::vector<std::shared_ptr<SoundEffectInstance>> instancePool;

}  // namespace

std::shared_ptr<SoundEffectInstance> SoundEffectInstance::GetInstance() {
  const auto found = std::ranges::find_if(instancePool, [](const auto& p) { return p->idle; });
  auto player = found != instancePool.end()
                    ? *found
                    : instancePool.emplace_back(std::make_shared<SoundEffectInstance>());
  player->idle = false;
  // Wipes the last user's volume, pitch, pan and looping. The old clip stays until SetClip
  // replaces it.
  player->Initialize();
  return player;
}

void SoundEffectInstance::ReleaseInstance(const std::shared_ptr<SoundEffectInstance>& player) {
  // Only marks the player and does not stop its voice, so it suits players that have already
  // finished.
  if (player) player->idle = true;
}

void SoundEffectInstance::ReleasePool() {
  for (const auto& player : instancePool) {
    player->Stop();
    // Owners may still hold this player after the pool is cleared; the flag turns their later Play
    // and Resume calls into no-ops.
    player->valid = false;
  }
  instancePool.clear();
}

SoundEffectInstance::SoundEffectInstance() : source(Host::Audio::Get().CreateVoice()) {}

void SoundEffectInstance::Initialize() {
  SetVolume(1);
  SetPitch(1);
  SetPan(0);
  SetLooped(false);
}

void SoundEffectInstance::SetClip(std::shared_ptr<const Host::AudioClip> clip) {
  source->Clip = std::move(clip);
}

void SoundEffectInstance::Play() {
  if (valid) source->Play();
}

void SoundEffectInstance::Pause() { source->Pause(); }

void SoundEffectInstance::Stop() {
  source->Stop();
  idle = true;
}

bool SoundEffectInstance::IsPlaying() const { return source->IsPlaying(); }

// Settings live in the voice alone, and values are stored unclamped.
bool SoundEffectInstance::IsLooped() const { return source->Loop; }
void SoundEffectInstance::SetLooped(bool looped) { source->Loop = looped; }
float SoundEffectInstance::GetVolume() const { return source->Volume; }
void SoundEffectInstance::SetVolume(float volume) { source->Volume = volume; }
float SoundEffectInstance::GetPitch() const { return source->Pitch; }
void SoundEffectInstance::SetPitch(float pitch) { source->Pitch = pitch; }
float SoundEffectInstance::GetPan() const { return source->Pan; }
void SoundEffectInstance::SetPan(float pan) { source->Pan = pan; }

}  // namespace Kelvane
