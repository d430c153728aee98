/*
 * Checks that scores set before sign-in wait and are then sent once each, in order, and that the
 * dummy leaderboard keeps its boards in order and invents rows. A recording service takes the
 * place of a real one and writes its reports into a list of the test's.
 */
#include <gmock/gmock.h>

#include "engine/core/PlatformSocial.h"

namespace Kelvane {
namespace {

using testing::ElementsAre;

// PlatformSocial owns the service, so the reports go to a list outside it, which must outlive it.
struct RecordingService : Host::SocialService {
  explicit RecordingService(std::vector<std::string>& reports) : Reports(reports) {}

  std::optional<std::string> GetUserName() const override { return "Ann"; }
  bool IsAuthenticated() const override { return SignedIn; }
  // Signs in and calls back at once, so the user is online when Initialize returns.
  void Authenticate(const Completion& done) override { done(SignedIn = true); }
  void ReportScore(const std::string& boardId, std::int64_t score, const Completion&) override {
    Reports.push_back(boardId + "=" + std::to_string(score));
  }

  std::vector<std::string>& Reports;
  bool SignedIn = false;
};

TEST(PlatformSocialTest, ScoresWaitUntilTheUserIsOnline) {
  std::vector<std::string> reports;
  PlatformSocial social(std::make_unique<RecordingService>(reports));
  social.AddLeaderboardID("Best", "b1");
  social.SetScore("Best", 7);
  social.SetScore("Best", 9);
  social.Update(0);
  EXPECT_THAT(reports, ElementsAre());

  social.Initialize();
  EXPECT_TRUE(social.IsActive());
  social.Update(0);
  // A second update must not send the scores again.
  social.Update(0);
  EXPECT_THAT(reports, ElementsAre("b1=7", "b1=9"));
  EXPECT_THROW(social.SetScore("Unknown", 1), std::out_of_range);
}

TEST(DummyLeaderboardTest, KeepsBoardsInOrderAndMakesUpRows) {
  DummyLeaderboard leaderboard;
  leaderboard.AddLeaderboard("z", "Old");
  leaderboard.AddLeaderboard("a", "Other");
  // A known id gets the new name but keeps its place.
  leaderboard.AddLeaderboard("z", "New");
  EXPECT_THAT(leaderboard.GetAllBoardNames(), ElementsAre("z", "a"));
  EXPECT_EQ(leaderboard.GetLeaderboardName("z"), "New");
  EXPECT_THROW(leaderboard.GetLeaderboardName("b"), std::out_of_range);

  std::vector<std::string> lastRows;
  for (const bool friendsOnly : {false, true}) {
    leaderboard.GetScores("z", friendsOnly,
                          [&](const auto& rows) { lastRows.push_back(rows.back().ToString()); });
  }
  // The scores fit 5000 less 10 for each rank after the first: 5000 - 490 = 4510 and 5000 - 40 =
  // 4960.
  EXPECT_THAT(lastRows, ElementsAre("50 User50 4510", "5 User5 4960"));
}

}  // namespace
}  // namespace Kelvane
