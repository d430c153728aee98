#include "editor/game/OmbrinPlatformHost.h"

#include <algorithm>
#include <memory>

#include "editor/game/CarvexGame.h"
#include "engine/draw/KelUI.h"
#include "engine/util/Publisher.h"
#include "math/Convert.h"

namespace Carvex {
namespace {

using enum EAppStore;

EAppStore ChooseStore() {
  using Build = OmbrinPlatformHost::BuildAndroid;
  const EAppStore store = ParseAppStore(Host::Device::Get().StoreName).value_or(GooglePlay);
  const bool isTelevisionBox =
      Build::Manufacturer() == "Amazon" && Build::Model().value_or("").starts_with("AFT");
  return store == Amazon && isTelevisionBox ? AmazonBox : store;
}

/// A unit of the UI is about a fiftieth of an inch, but the screen is at least 320 × 240 units, the
/// size the pages are laid out for; on a screen held upright that is its width. It is a whole
/// number of pixels, which keeps the icons and the font sharp.
float ChooseUIScale(int screenWidth, int screenHeight, int pixelsPerInch) {
  const int fitting = std::min(screenWidth / 320, screenHeight / 240);
  const int scale = std::min(fitting, RoundToInt(pixelsPerInch / 50.0f));
  return static_cast<float>(std::max(scale, 1));
}

}  // namespace

void OmbrinPlatformHost::Initialize() {
  KelGame::SupportsTouch = true;
  KelGame::IsTouchOnly = !Host::Device::Get().IsDesktop;
  KelGame::WebsiteURL = Publisher::WebsiteURL;

  const EAppStore store = AppStore::StoreType = ChooseStore();
  if (store == GooglePlay || store == Amazon || store == AmazonBox) {
    AppStore::AppID = Publisher::AppID;
  }

  KelUI::DefaultScale = ChooseUIScale(GetScreenWidth(), GetScreenHeight(), GetScreenPPI());
  StartGame(std::make_unique<CarvexGame>(GetScreenWidth(), GetScreenHeight()));
}

}  // namespace Carvex
