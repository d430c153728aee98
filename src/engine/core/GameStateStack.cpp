/*
 * Switches between named game states, with at most one earlier state still playing out its
 * transition. Pushes and pops both end in the SetGameState that takes a pointer, which lets the
 * old state leave before the new one starts. The outgoing state is stopped when its transition
 * ends, when it becomes current again, or when another state with a transition leaves.
 */
#include "engine/core/GameStateStack.h"

#include <stdexcept>
#include <utility>

#include "engine/input/KelInputManager.h"

namespace Kelvane {
namespace {

void RequireState(const std::shared_ptr<KelGameState>& state) {
  if (!state) throw std::invalid_argument("The game state is null");
}

}  // namespace

void GameStateStack::AddGameState(const std::string& name, std::shared_ptr<KelGameState> state) {
  RequireState(state);
  state->Name = name;
  states[name] = std::move(state);
}

std::shared_ptr<KelGameState> GameStateStack::GetGameState(const std::string& name) const {
  const auto found = states.find(name);
  if (found == states.end()) throw std::out_of_range("No game state is named \"" + name + "\"");
  return found->second;
}

void GameStateStack::SetGameState(const std::string& name, bool stopPrevious, bool startNew) {
  SetGameState(GetGameState(name), stopPrevious, startNew);
}

void GameStateStack::SetGameState(std::shared_ptr<KelGameState> state, bool stopPrevious,
                                  bool startNew) {
  RequireState(state);
  if (KelInputManager::Instance) KelInputManager::Instance->ClearPressed();
  currentName = state->Name;
  if (stopPrevious && current) LeaveCurrent();
  // A state that returns in mid-transition gets its Stop now, not later while it is current.
  if (outgoing == state) StopOutgoing();

  current = state;
  state->Suspended = false;
  if (startNew) state->Start();
}

void GameStateStack::PushGameState(const std::string& name, bool stopPrevious,
                                   std::function<void()> resumeAction) {
  PushGameState(GetGameState(name), stopPrevious, std::move(resumeAction));
}

void GameStateStack::PushGameState(std::shared_ptr<KelGameState> state, bool stopPrevious,
                                   std::function<void()> resumeAction) {
  RequireState(state);
  if (current) {
    // Tells PopGameState later whether the covered state still runs or needs a new Start.
    current->Suspended = !stopPrevious;
    current->ResumeAction = std::move(resumeAction);
    // Kept by name, so a state registered anew under that name is the one that returns.
    coveredNames.push_back(currentName);
  }
  SetGameState(std::move(state), stopPrevious, true);
}

void GameStateStack::PopGameState() {
  if (coveredNames.empty()) return;
  const std::string name = std::move(coveredNames.back());
  coveredNames.pop_back();

  const auto state = GetGameState(name);
  // Runs a copy, before the state is current again, so the action may replace ResumeAction.
  if (const auto resume = state->ResumeAction) resume();
  // Suspended is read before SetGameState clears it: a state covered without a stop has it true
  // and gets no Start.
  SetGameState(state, true, !state->Suspended);
}

void GameStateStack::PopAllGameStates() {
  while (!coveredNames.empty()) PopGameState();
}

void GameStateStack::UpdateTransition(float secondsElapsed) {
  const auto state = outgoing;
  // The update may itself change states, so the stop applies only if this one is still outgoing.
  if (state && !state->UpdateTransitionInternal(secondsElapsed) && outgoing == state) {
    StopOutgoing();
  }
}

void GameStateStack::ReleaseGameStates() {
  coveredNames.clear();
  outgoing.reset();
  current.reset();
  // Moved out first, so that a dying state finds the registry empty rather than half destroyed.
  std::exchange(states, {}).clear();
}

void GameStateStack::LeaveCurrent() {
  const auto state = current;
  state->BeginTransition();
  // Without a transition the state stops here, before its successor starts.
  if (state->TransitionSeconds == 0) {
    state->Stop();
    return;
  }
  StopOutgoing();
  outgoing = state;
}

void GameStateStack::StopOutgoing() {
  // Emptied before Stop runs, so a call back into the stack cannot stop the state twice.
  if (const auto state = std::exchange(outgoing, nullptr)) state->Stop();
}

}  // namespace Kelvane
