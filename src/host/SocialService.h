#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Kelvane::Host {

/// An online service for scores and achievements. This base is the service of a device that has
/// none: nobody is signed in, and every request fails.
class SocialService {
 public:
  using Completion = std::function<void(bool success)>;

  virtual ~SocialService() = default;

  /// Nothing when there is no local user.
  virtual std::optional<std::string> GetUserName() const { return std::nullopt; }
  virtual bool IsAuthenticated() const { return false; }
  virtual void Authenticate(const Completion& done) { done(false); }
  virtual void ReportScore(const std::string& /*boardId*/, std::int64_t /*score*/,
                           const Completion& done) {
    done(false);
  }
  virtual void ReportProgress(const std::string& /*achievementId*/, double /*percent*/,
                              const Completion& done) {
    done(false);
  }
  /// Shows one board's scores of all time, or all boards for an empty id.
  virtual void ShowLeaderboard(const std::string& /*boardId*/) {}
};

}  // namespace Kelvane::Host
