#include "editor/files/AutoSave.h"

#include <exception>

#include "engine/core/KelGame.h"
#include "host/Device.h"
#include "voxel/BlockScene.h"

namespace Carvex {

bool AutoSave::Exists() { return KelGame::Instance->SaveFileExists(FileName); }

void AutoSave::Enable() {
  enabled = true;
  RestartClock();
}

bool AutoSave::IsDue() const {
  return enabled && Host::Device::Get().Seconds - lastSaveTime > IntervalSeconds;
}

void AutoSave::Write(const BlockScene& scene) {
  RestartClock();
  scene.SaveXml(FileName);
}

void AutoSave::Reset() {
  RestartClock();
  try {
    if (Exists()) KelGame::Instance->DeleteSaveFile(FileName);
  } catch (const std::exception&) {
    // A file that stays costs no more than a needless question at the next start.
  }
}

void AutoSave::RestartClock() { lastSaveTime = Host::Device::Get().Seconds; }

}  // namespace Carvex
