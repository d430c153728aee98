#include "engine/util/AppStore.h"

#include <algorithm>
#include <array>

#include "engine/util/Frame.h"
#include "host/Device.h"

namespace Kelvane {
namespace {

using enum EAppStore;

/// In the order of the enumeration.
constexpr auto kStoreNames = std::to_array<std::string_view>(
    {"None", "GooglePlay", "Amazon", "AmazonDownloads", "AmazonBox", "IOS", "Vita", "Xbox", "WP7",
     "WP8", "Nabi", "Mac", "Ouya", "WindowsStore", "Website", "WiiU", "N3DS", "Itch", "Steam"});

bool StoreIsOneOf(std::initializer_list<EAppStore> stores) {
  return std::ranges::find(stores, AppStore::StoreType) != stores.end();
}

}  // namespace

std::string_view ToString(EAppStore store) {
  return kStoreNames.at(static_cast<std::size_t>(store));
}

std::optional<EAppStore> ParseAppStore(std::string_view name) {
  const auto found = std::ranges::find(kStoreNames, name);
  if (found == kStoreNames.end()) return std::nullopt;
  return static_cast<EAppStore>(found - kStoreNames.begin());
}

bool AppStore::CanOpenURLs() { return !StoreIsOneOf({AmazonBox, Nabi, Ouya, WiiU, N3DS}); }

bool AppStore::AllowsUserExit() {
  if (!ExitScene.empty()) return true;
  if (StoreType == WindowsStore) return !Frame::IsTouchOnly;
  return !StoreIsOneOf({IOS, Vita, WP8, WiiU, N3DS});
}

bool AppStore::IsKidsOnly() { return StoreIsOneOf({Nabi, WiiU, N3DS}); }

bool AppStore::CanRateGame() {
  if (StoreType == Vita) return !AppID.empty();
  return StoreIsOneOf({GooglePlay, Amazon, AmazonDownloads, IOS, Xbox, Mac, WindowsStore, Itch});
}

bool AppStore::CanShowMoreGames() {
  return !StoreIsOneOf({AmazonBox, Vita, Nabi, Ouya, Website, WiiU, N3DS});
}

bool AppStore::NeedsTitleSafeArea() { return StoreIsOneOf({AmazonBox, Xbox, Ouya}); }

bool AppStore::CanShareFiles() { return StoreIsOneOf({GooglePlay, Amazon, AmazonBox, Nabi}); }

bool AppStore::HasMouse() {
  if (StoreType == WindowsStore) return !Frame::IsTouchOnly;
  return Host::Device::Get().IsDesktop || StoreIsOneOf({None, AmazonDownloads, Mac, Itch, Steam});
}

void AppStore::Reset() {
  StoreType = None;
  AppID.clear();
  ExitScene.clear();
  LeaderboardInterface.reset();
  AchievementInterface.reset();
  AdInterface.reset();
}

}  // namespace Kelvane
