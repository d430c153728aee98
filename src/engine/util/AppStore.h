#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Kelvane {

class KelLeaderboardInterface;

enum class EAppStore {
  None,
  GooglePlay,
  Amazon,
  AmazonDownloads,
  AmazonBox,
  IOS,
  Vita,
  Xbox,
  WP7,
  WP8,
  Nabi,
  Mac,
  Ouya,
  WindowsStore,
  Website,
  WiiU,
  N3DS,
  Itch,
  Steam,
};

/// The name of the enumerator.
std::string_view ToString(EAppStore store);
std::optional<EAppStore> ParseAppStore(std::string_view name);

class IKelAchievementInterface {
 public:
  virtual ~IKelAchievementInterface() = default;
  virtual void AwardAchievement(const std::string& achievementID) = 0;
};

enum class EAdPosition { Top, Bottom };

class IAdInterface {
 public:
  virtual ~IAdInterface() = default;
  virtual void CreateBanner(const std::string& localName, const std::string& adID,
                            EAdPosition adPosition) = 0;
  virtual void ShowBanner(const std::string& localName) = 0;
  virtual void HideBanner(const std::string& localName) = 0;
};

/// The store that the program runs for, and what that store allows. Nothing is cached.
struct AppStore {
  static inline EAppStore StoreType = EAppStore::None;

  /// The store's identifier of the app.
  static inline std::string AppID;

  /// The level that the host goes on to instead of quitting; empty for none.
  static inline std::string ExitScene;

  static inline std::shared_ptr<KelLeaderboardInterface> LeaderboardInterface;
  static inline std::shared_ptr<IKelAchievementInterface> AchievementInterface;
  static inline std::shared_ptr<IAdInterface> AdInterface;

  /// Installs a `DummyLeaderboard`.
  static void InitializeDefaultLeaderboardInterface();

  static bool CanOpenURLs();
  static bool AllowsUserExit();
  static bool IsKidsOnly();
  static bool CanRateGame();
  static bool CanShowMoreGames();
  static bool NeedsTitleSafeArea();
  static bool CanShareFiles();
  static bool HasMouse();

  /// Puts everything back as it is in a new process.
  static void Reset();
};

}  // namespace Kelvane
