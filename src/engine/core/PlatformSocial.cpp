/*
 * Passes scores and achievements on to the social service and logs what happens. Scores set while
 * offline wait in pendingScores until Update finds the service online and sends them through
 * SetScore, oldest first. Board names are turned into the service's ids by a map that
 * AddLeaderboardID fills, so a board must be registered before a score for it is sent.
 */
#include "engine/core/PlatformSocial.h"

#include <stdexcept>

#include "host/Log.h"

namespace Kelvane {
namespace {

void LogOutcome(const std::string& what, bool success) {
  Host::Log(what + (success ? " succeeded" : " failed"));
}

}  // namespace

bool PlatformSocial::IsOnline() const {
  return service->GetUserName().has_value() && service->IsAuthenticated();
}

void PlatformSocial::Initialize() {
  Host::Log("Initializing social API");
  const auto userName = service->GetUserName();
  Host::Log(userName ? "Username is " + *userName : "Local user is null");
  if (IsOnline()) {
    Host::Log("Already authenticated");
    return;
  }
  Host::Log("Authenticating...");
  // The callback uses this object, which therefore has to outlive the request.
  service->Authenticate([this](bool success) { AuthenticateComplete(success); });
}

void PlatformSocial::AuthenticateComplete(bool success) {
  active = success;
  LogOutcome("Social API initialization", success);
}

void PlatformSocial::AddLeaderboardID(const std::string& name, const std::string& id) {
  leaderBoardIDs[name] = id;
}

void PlatformSocial::SetScore(const std::string& leaderboardName, std::int64_t score) {
  if (!IsOnline()) {
    Host::Log("Not online - cannot set score");
    // Keeps the name, not the id, so an unregistered board goes unnoticed here and throws once the
    // score is sent.
    pendingScores.emplace_back(leaderboardName, score);
    return;
  }
  Host::Log("Set score [" + std::to_string(score) + "] for " + leaderboardName);
  service->ReportScore(GetBoardID(leaderboardName), score, [](bool) {});
}

void PlatformSocial::ShowScores() { service->ShowLeaderboard(""); }

void PlatformSocial::ShowScores(const std::string& leaderboardName) {
  const bool canShowOneBoard = AppStore::StoreType == EAppStore::IOS;
  // Other stores get the same call as ShowScores without a name. The name is not looked up for
  // them, so an unregistered one does not throw.
  service->ShowLeaderboard(canShowOneBoard ? GetBoardID(leaderboardName) : "");
}

void PlatformSocial::Update(float /*secondsElapsed*/) {
  while (!pendingScores.empty() && IsOnline()) {
    const auto [name, score] = pendingScores.front();
    // Removed before it is sent, because SetScore appends to this same vector if the service has
    // gone offline meanwhile. An unregistered board that throws is thus not tried again at the
    // next update.
    pendingScores.erase(pendingScores.begin());
    SetScore(name, score);
  }
}

void PlatformSocial::AwardAchievement(const std::string& achievementID) {
  Host::Log("Awarding achievement: " + achievementID);
  service->ReportProgress(achievementID, 100,
                          [](bool success) { LogOutcome("Achievement award", success); });
}

const std::string& PlatformSocial::GetBoardID(const std::string& name) const {
  const auto found = leaderBoardIDs.find(name);
  if (found == leaderBoardIDs.end()) {
    throw std::out_of_range("The leaderboard \"" + name + "\" has no id");
  }
  return found->second;
}

}  // namespace Kelvane
