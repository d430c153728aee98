// The operations that KelGame passes on to its scene, its sounds, its storage and its host.

#include <stdexcept>

#include "engine/core/KelGame.h"
#include "engine/core/PlatformHost.h"
#include "engine/core/sound/KelSound.h"
#include "host/Sharing.h"

namespace Kelvane {

// The scene operations below go through here, so without a scene they throw instead of following a
// null pointer. The reference is good only as long as something still owns that scene.
KelScene& KelGame::RequireScene() const {
  if (!scene) throw std::logic_error("The game has no current scene");
  return *scene;
}

void KelGame::AddObject(std::shared_ptr<KelObject> object) {
  // The parameter is this call's own copy of the pointer, so it is moved on and the caller's stays
  // as it was.
  RequireScene().AddObject(std::move(object));
}

void KelGame::RemoveObject(std::shared_ptr<KelObject> object) {
  RequireScene().RemoveObject(std::move(object));
}

void KelGame::RemoveAllObjects() { RequireScene().RemoveAllObjects(); }

void KelGame::RemoveAllObjectsExcept(const KelObject* keepObject) {
  RequireScene().RemoveAllObjectsExcept(keepObject);
}

// Hands out the group of the scene that is current now. After a push or a pop, a reference kept
// from before still means the former scene's group.
KelScene::CollisionGroup& KelGame::GetCollisionGroup(std::string_view name) {
  return RequireScene().GetCollisionGroup(name);
}

void KelGame::RegisterForCollisions(const std::shared_ptr<KelObject>& entity) {
  RequireScene().RegisterForCollisions(entity);
}

// Looks only at the current scene. An entity registered before a `PushScene` has to be taken out
// while its own scene is current again.
void KelGame::UnregisterForCollisions(const KelObject& entity) {
  RequireScene().UnregisterForCollisions(entity);
}

std::shared_ptr<Kel2DCollidableObject> KelGame::FindClosest(const Kel2DCollidableObject& entity,
                                                            std::string_view collisionGroup,
                                                            float maxDistance) {
  return RequireScene().FindClosest(entity, collisionGroup, maxDistance);
}

std::shared_ptr<Kel2DCollidableObject> KelGame::FindClosest(float x, float y,
                                                            std::string_view collisionGroup,
                                                            float maxDistance) {
  return RequireScene().FindClosest(x, y, collisionGroup, maxDistance);
}

// The host keeps the master volume, so both calls throw until `SetGameHost` has been called.
float KelGame::GetMasterVolume() const { return GetGameHost().GetMasterVolume(); }
void KelGame::SetMasterVolume(float volume) { GetGameHost().SetMasterVolume(volume); }

void KelGame::PlaySound(std::string_view soundName, float volume, float pitch, float pan) {
  const auto sound = FindSound(soundName);
  // `FindSound` gives null for an unknown name, and the volume test drops negative values as well
  // as 0.
  if (sound && volume > 0) sound->Play(volume, pitch, pan);
}

void KelGame::PlaySound(std::string_view soundName, Vector3 /*position*/, float volume,
                        float pitch) {
  // Leaves the pan at its default of 0.
  PlaySound(soundName, volume, pitch);
}

std::shared_ptr<KelSoundInstance> KelGame::StartSound(const KelSound& sound, bool loop,
                                                      float volume, float pitch, float pan) {
  auto instance = sound.CreateInstance();
  // Volume, pitch and pan are set before `Play`, so that the sound does not begin with other
  // values. Unlike `PlaySound`, a volume of 0 still starts an instance, which the caller can turn
  // up later.
  instance->SetVolume(volume);
  instance->SetPitch(pitch);
  instance->SetPan(pan);
  instance->Play(loop);
  return instance;
}

std::shared_ptr<KelSoundInstance> KelGame::StartSound(std::string_view soundName, bool loop,
                                                      float volume, float pitch, float pan) {
  // `GetSound` throws for an unknown name, so the pointer can be followed without a test.
  return StartSound(*GetSound(soundName), loop, volume, pitch, pan);
}

std::shared_ptr<KelSoundInstance> KelGame::StartSound(std::string_view soundName,
                                                      Vector3 /*position*/, bool loop) {
  // Volume and pitch take their default of 1, and the pan its default of 0.
  return StartSound(soundName, loop);
}

bool KelGame::PlayBackgroundMusic(const std::string& musicName, float fadeOutSeconds,
                                  float fadeInSeconds) {
  if (MusicEnabled) musicPlayer.Play(musicName, fadeOutSeconds, fadeInSeconds);
  // Reports the switch alone: true means that the request went to the player, and says nothing
  // about whether the track was found.
  return MusicEnabled;
}

std::unique_ptr<Stream> KelGame::OpenSaveFile(std::string_view filename, bool readOnly,
                                              bool truncate) {
  // Asks the manager held by `StorageServices`, not the `StorageManager` member. The caller owns
  // the stream.
  return StorageServices::RequireManager().OpenSaveFile(filename, readOnly, truncate);
}

bool KelGame::SaveFileExists(std::string_view filename) {
  return StorageServices::RequireManager().FileExists(filename);
}

void KelGame::DeleteSaveFile(std::string_view filename) {
  StorageServices::RequireManager().DeleteFile(filename);
}

std::unique_ptr<SaveDataHandle> KelGame::ReserveSaveData(std::size_t requiredSpace) {
  // A refusal comes back as null rather than as an exception, so test the handle before using it.
  return StorageServices::ReserveSaveData(requiredSpace);
}

void KelGame::GetKeyboardInput(const std::string& title, const std::string& description,
                               const std::string& defaultText, KeyboardInputCallback callback,
                               std::any userData) {
  // The callback runs in a later frame, when this call's parameters are gone, so it and the user
  // data are moved into the host.
  GetGameHost().GetKeyboardInput(title, description, defaultText, std::move(callback),
                                 std::move(userData));
}

void KelGame::OpenUrl(const std::string& url) { GetGameHost().OpenURL(url); }
void KelGame::RateGame() { GetGameHost().RateGame(); }
void KelGame::ShowCompanyInStore() { GetGameHost().ShowCompanyInStore(); }
void KelGame::ShowGamePage(const std::string& appID) { GetGameHost().ShowGamePage(appID); }

void KelGame::ShareFile(const std::string& filePath, const std::string& mimeType,
                        const std::string& message) {
  // A function of the `Host` namespace, so this call does not itself need `GetGameHost`, as the
  // ones above do.
  Host::ShareFile(filePath, mimeType, message);
}

}  // namespace Kelvane
