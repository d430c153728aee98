/*
 * Keeps one recovery file in the game's storage and decides when it must be written again, by a
 * clock and by comparing fingerprints of the work. Writing and resetting both restart the clock
 * and set an unreadable file aside before they touch the file.
 */
#include "editor/files/AutoSave.h"

#include <exception>

#include "engine/core/KelGame.h"
#include "host/Device.h"
#include "voxel/BlockScene.h"

namespace Carvex {

bool AutoSave::Exists() { return KelGame::Instance->SaveFileExists(FileName); }

bool AutoSave::BelongsToAnotherCopy() { return KelGame::Instance->SharesStorage(); }

void AutoSave::Enable() {
  enabled = true;
  RestartClock();
}

bool AutoSave::IsDue() const {
  return enabled && Host::Device::Get().Seconds - lastSaveTime > IntervalSeconds;
}

void AutoSave::Write(const BlockScene& scene) {
  if (BelongsToAnotherCopy()) return;
  // Comes before the steps that can throw, so a failing save is not tried again at every check.
  RestartClock();
  SetAsideUnreadable();
  scene.SaveXml(FileName);
  // Reached only after a successful save; a throw leaves the work counted as changed.
  MarkWorkSafe(scene);
}

void AutoSave::Reset() {
  if (BelongsToAnotherCopy()) return;
  RestartClock();
  try {
    // If this throws, the delete below is skipped and the unreadable file survives.
    SetAsideUnreadable();
    if (Exists()) KelGame::Instance->DeleteSaveFile(FileName);
  } catch (const std::exception&) {
    // A file that stays costs no more than a needless question at the next start.
  }
}

bool AutoSave::HasChangedWork(const BlockScene& scene) const {
  return WorkFingerprint::Of(scene) != safeWork;
}

bool AutoSave::WriteChangedWork(const BlockScene& scene) {
  if (!enabled || !HasChangedWork(scene)) return false;
  Write(scene);
  return true;
}

void AutoSave::RestartClock() { lastSaveTime = Host::Device::Get().Seconds; }

void AutoSave::SetAsideUnreadable() {
  if (!unreadable) return;
  KelGame& game = *KelGame::Instance;
  if (Exists()) {
    const auto bytes =
        game.OpenSaveFile(FileName, /*readOnly=*/true, /*truncate=*/false)->ReadAllBytes();
    // The copy replaces an older one only once it is whole.
    const auto copy = game.OpenSaveFile(DamagedFileName, /*readOnly=*/false, /*truncate=*/true);
    copy->Write(bytes);
    copy->Close();
  }
  // A failed copy never gets here, so the next write or delete tries it again.
  unreadable = false;
}

}  // namespace Carvex
