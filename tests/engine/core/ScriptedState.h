#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/KelGame.h"

namespace Testing {

/// A state that writes down the calls it gets, and runs what the test has given it for each.
class ScriptedState : public Kelvane::KelGameState {
 public:
  using Calls = std::vector<std::string>;

  /// Registers a new one with the running game. `calls` may be shared between states, or null.
  static std::shared_ptr<ScriptedState> Add(const std::string& name, Calls* calls = nullptr) {
    auto state = std::make_shared<ScriptedState>();
    state->calls = calls;
    Kelvane::KelGame::Instance->AddGameState(name, state);
    return state;
  }

  static std::shared_ptr<ScriptedState> AddCurrent(Calls* calls = nullptr) {
    auto state = Add("State", calls);
    Kelvane::KelGame::Instance->SetGameState("State");
    return state;
  }

  void Start() override { Note("Start"); }
  void Stop() override { Note("Stop"); }
  void Update(float) override { Note("Update", OnUpdate); }
  void Draw3D() override { Note("Draw3D", OnDraw3D); }
  void DrawImages() override { Note("DrawImages", OnDrawImages); }
  void DrawImmediate() override { Note("DrawImmediate", OnDrawImmediate); }
  void PostDraw() override { Note("PostDraw"); }
  bool UpdateTransition(float transitionPercent) override {
    Transition.push_back(transitionPercent);
    return true;
  }

  std::function<void()> OnUpdate, OnDraw3D, OnDrawImages, OnDrawImmediate;
  std::vector<float> Transition;

 private:
  void Note(const std::string& call, const std::function<void()>& action = {}) {
    if (calls) calls->push_back(Name + "." + call);
    if (action) action();
  }

  Calls* calls = nullptr;
};

}  // namespace Testing
