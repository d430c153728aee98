#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/KelGameState.h"

namespace Kelvane {

/// The game's states by name, the current one, and the way back from states pushed over others.
/// A name that is not registered throws std::out_of_range before anything changes.
class GameStateStack {
 public:
  /// Names the state and registers it, replacing an earlier one of that name.
  void AddGameState(const std::string& name, std::shared_ptr<KelGameState> state);
  std::shared_ptr<KelGameState> GetGameState(const std::string& name) const;

  /// Every change of state mutes the frame's presses, so that the next screen does not see them.
  void SetGameState(const std::string& name, bool stopPrevious = true, bool startNew = true);
  void SetGameState(std::shared_ptr<KelGameState> state, bool stopPrevious, bool startNew);

  /// Without `stopPrevious` the covered state is only suspended: it returns without a `Start`.
  void PushGameState(const std::string& name, bool stopPrevious = true,
                     std::function<void()> resumeAction = {});
  void PushGameState(std::shared_ptr<KelGameState> state, bool stopPrevious = true,
                     std::function<void()> resumeAction = {});

  /// Does nothing when no state is covered.
  void PopGameState();
  void PopAllGameStates();

  /// Null before the first change.
  std::shared_ptr<KelGameState> GetCurrentGameState() const { return current; }
  const std::string& GetCurrentGameStateName() const { return currentName; }

 protected:
  GameStateStack() = default;
  ~GameStateStack() = default;

  /// Advances the outgoing state's transition, and stops that state when it is over.
  void UpdateTransition(float secondsElapsed);
  /// Drops every state without stopping it.
  void ReleaseGameStates();

 private:
  void LeaveCurrent();
  void StopOutgoing();

  std::map<std::string, std::shared_ptr<KelGameState>> states;
  std::shared_ptr<KelGameState> current;
  std::shared_ptr<KelGameState> outgoing;
  std::string currentName;
  std::vector<std::string> coveredNames;
};

}  // namespace Kelvane
