#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/util/AppStore.h"
#include "engine/util/KelLeaderboardInterface.h"
#include "host/SocialService.h"

namespace Kelvane {

/// Leaderboards and achievements on the host's social service.
class PlatformSocial : public KelLeaderboardInterface, public IKelAchievementInterface {
 public:
  explicit PlatformSocial(
      std::unique_ptr<Host::SocialService> service = std::make_unique<Host::SocialService>())
      : service(std::move(service)) {}

  bool HasOwnLeadboardUI() const override { return true; }
  bool IsOnline() const override;
  /// Whether the last authentication succeeded.
  bool IsActive() const { return active; }

  /// Starts authenticating the local user, unless that has been done.
  void Initialize() override;
  void AuthenticateComplete(bool success);

  /// Gives a board's id at the service. Using a board without one throws `std::out_of_range`.
  void AddLeaderboardID(const std::string& name, const std::string& id);
  /// Offline, the score is kept until an `Update` finds the service online.
  void SetScore(const std::string& leaderboardName, std::int64_t score) override;
  void ShowScores() override;
  void ShowScores(const std::string& leaderboardName) override;
  void Update(float secondsElapsed) override;

  void AwardAchievement(const std::string& achievementID) override;

 private:
  const std::string& GetBoardID(const std::string& name) const;

  std::unique_ptr<Host::SocialService> service;
  std::map<std::string, std::string> leaderBoardIDs;
  std::vector<std::pair<std::string, std::int64_t>> pendingScores;
  bool active = false;
};

}  // namespace Kelvane
