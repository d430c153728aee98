/*
 * Opens a test device with the fixture's options and starts a game on it, after copying what the
 * device reports into the game's static settings.
 */
#include "support/game/GameFixture.h"

#include <stdexcept>

namespace Testing {

using namespace Kelvane;

void TestHost::Initialize() {
  const auto& facts = Host::Device::Get();
  // These statics are set before the factory runs, so the game's constructor can already rely on
  // them.
  KelGame::SupportsTouch = true;
  KelGame::IsTouchOnly = !facts.IsDesktop;
  AppStore::StoreType = ParseAppStore(facts.StoreName).value();
  StartGame(makeGame(GetScreenWidth(), GetScreenHeight()));
}

KelGame& GameFixture::GetGame() const {
  if (!KelGame::Instance) throw std::logic_error("No game is running");
  return *KelGame::Instance;
}

TestDevice& GameFixture::OpenDevice() {
  // Filling in the folder on a copy leaves the test's own `Options` as they were.
  DeviceOptions options = Options;
  if (options.DataFolder.empty()) options.DataFolder = DataFolder.GetPath();
  return device.emplace(options);
}

}  // namespace Testing
