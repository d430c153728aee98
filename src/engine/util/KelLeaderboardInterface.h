#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/util/LeaderboardScore.h"
#include "engine/util/OrderedMap.h"

namespace Kelvane {

/// The way to an online leaderboard service. This base only keeps the boards' display names.
class KelLeaderboardInterface {
 public:
  using ScoresCallback = std::function<void(const std::vector<LeaderboardScore>& scores)>;

  virtual ~KelLeaderboardInterface() = default;

  virtual bool HasOwnLeadboardUI() const { return false; }
  virtual std::string GetBoardName() const { return "Leaderboard"; }
  virtual std::string GetBoardNamePlural() const { return "Leaderboards"; }
  virtual bool IsOnline() const { return true; }
  virtual bool CanShowLeaderboards() const { return true; }

  virtual void Initialize() {}
  virtual void AddLeaderboard(const std::string& id, const std::string& displayName);
  /// Throws `std::out_of_range` for an id that was not added.
  virtual std::string GetLeaderboardName(const std::string& id) const;
  /// The ids, in the order in which they were added.
  std::vector<std::string> GetAllBoardNames() const;

  virtual void SetScore(const std::string& /*leaderboardName*/, std::int64_t /*score*/) {}
  virtual void ShowScores() {}
  virtual void ShowScores(const std::string& /*leaderboardName*/) {}
  virtual void GetScores(const std::string& /*leaderboardName*/, bool /*friendsOnly*/,
                         const ScoresCallback& /*callback*/) {}
  /// Called every frame while this is `AppStore::LeaderboardInterface`.
  virtual void Update(float /*secondsElapsed*/) {}

 protected:
  KelLeaderboardInterface() = default;

 private:
  OrderedMap<std::string, std::string> leaderboardNames;
};

/// Answers score queries at once with made-up rows.
class DummyLeaderboard : public KelLeaderboardInterface {
 public:
  void GetScores(const std::string& leaderboardName, bool friendsOnly,
                 const ScoresCallback& callback) override;
};

}  // namespace Kelvane
