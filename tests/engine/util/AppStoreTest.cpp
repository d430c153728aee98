/*
 * Writes the capabilities of each store as a row of eight letters and compares it with a table.
 * The store, the app settings, the frame flags and the device are global state, which the queries
 * read at the moment of the call. A test therefore sets them first, and the fixture puts them back
 * afterwards.
 */
#include <gtest/gtest.h>

#include "engine/util/AppStore.h"
#include "engine/util/Frame.h"
#include "host/Device.h"

namespace Kelvane {
namespace {

class AppStoreTest : public testing::Test {
 protected:
  // Runs after failed tests too, so no store or device flag leaks into the next one.
  ~AppStoreTest() override {
    AppStore::Reset();
    Frame::Reset();
    Host::Device::Get().IsDesktop = false;
  }

  /// URLs, Exit, Kids only, Rate, more Games, Title safe, Share, Mouse.
  static std::string Capabilities(std::string_view store) {
    AppStore::StoreType = ParseAppStore(store).value();
    const bool has[] = {AppStore::CanOpenURLs(),      AppStore::AllowsUserExit(),
                        AppStore::IsKidsOnly(),       AppStore::CanRateGame(),
                        AppStore::CanShowMoreGames(), AppStore::NeedsTitleSafeArea(),
                        AppStore::CanShareFiles(),    AppStore::HasMouse()};
    // The letters stand in the order of the array above. A missing capability turns its letter
    // into a dot, so "..K....." means for kids only and nothing else.
    std::string letters = "UEKRGTSM";
    for (std::size_t i = 0; i < letters.size(); ++i) {
      if (!has[i]) letters[i] = '.';
    }
    return letters;
  }
};

TEST_F(AppStoreTest, EachStoreHasItsCapabilities) {
  const std::pair<const char*, const char*> stores[] = {
      {"None", "UE..G..M"},      {"GooglePlay", "UE.RG.S."},
      {"Amazon", "UE.RG.S."},    {"AmazonDownloads", "UE.RG..M"},
      {"AmazonBox", ".E...TS."}, {"IOS", "U..RG..."},
      {"Vita", "U......."},      {"Xbox", "UE.RGT.."},
      {"WP7", "UE..G..."},       {"WP8", "U...G..."},
      {"Nabi", ".EK...S."},      {"Mac", "UE.RG..M"},
      {"Ouya", ".E...T.."},      {"WindowsStore", "UE.RG..M"},
      {"Website", "UE......"},   {"WiiU", "..K....."},
      {"N3DS", "..K....."},      {"Itch", "UE.RG..M"},
      {"Steam", "UE..G..M"}};
  for (const auto& [store, expected] : stores) EXPECT_EQ(Capabilities(store), expected) << store;
  // Store names are case-sensitive.
  EXPECT_EQ(ParseAppStore("steam"), std::nullopt);
}

TEST_F(AppStoreTest, SomeCapabilitiesFollowTheDeviceAndTheApp) {
  Frame::IsTouchOnly = true;
  Host::Device::Get().IsDesktop = true;
  EXPECT_EQ(Capabilities("WindowsStore"), "U..RG...");
  EXPECT_EQ(Capabilities("GooglePlay"), "UE.RG.SM");
  AppStore::AppID = "id";
  AppStore::ExitScene = "Launcher";
  // Compared with the first table, Vita gains E, R and M once an exit scene, an app ID and a
  // desktop device are set.
  EXPECT_EQ(Capabilities("Vita"), "UE.R...M");
}

}  // namespace
}  // namespace Kelvane
