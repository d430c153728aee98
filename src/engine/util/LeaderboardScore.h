/*
 * Holds one leaderboard row; Rank 0, User Ann and Score 50 print as "1 Ann 50".
 */
#pragma once

#include <string>

namespace Kelvane {

struct LeaderboardScore {
  std::string Score;
  std::string User;
  /// Counted from 0.
  int Rank = 0;

  std::string ToString() const { return std::to_string(Rank + 1) + " " + User + " " + Score; }
};

}  // namespace Kelvane
