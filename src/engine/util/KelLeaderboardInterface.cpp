/*
 * Stores leaderboard display names by id and generates the scores of the dummy board. The
 * `AppStore` initializer is defined here because it needs the complete `DummyLeaderboard`, while
 * the `AppStore` header only declares the base class.
 */
#include "engine/util/KelLeaderboardInterface.h"

#include "engine/util/AppStore.h"

namespace Kelvane {

void KelLeaderboardInterface::AddLeaderboard(const std::string& id,
                                             const std::string& displayName) {
  leaderboardNames.Set(id, displayName);
}

std::string KelLeaderboardInterface::GetLeaderboardName(const std::string& id) const {
  return leaderboardNames.At(id);
}

std::vector<std::string> KelLeaderboardInterface::GetAllBoardNames() const {
  std::vector<std::string> ids;
  for (const auto& [id, displayName] : leaderboardNames) ids.push_back(id);
  return ids;
}

void DummyLeaderboard::GetScores(const std::string& /*leaderboardName*/, bool friendsOnly,
                                 const ScoresCallback& callback) {
  const int count = friendsOnly ? 5 : 50;
  std::vector<LeaderboardScore> scores;
  scores.reserve(count);
  // Ranks count from 0 but user names from 1: the friends' list ends with rank 4, "User5" and
  // "4960".
  for (int rank = 0; rank < count; ++rank) {
    scores.push_back({std::to_string(5000 - 10 * rank), "User" + std::to_string(rank + 1), rank});
  }
  // Runs before `GetScores` returns, and the rows are gone afterwards, so a callback must copy
  // what it keeps.
  callback(scores);
}

void AppStore::InitializeDefaultLeaderboardInterface() {
  LeaderboardInterface = std::make_shared<DummyLeaderboard>();
}

}  // namespace Kelvane
