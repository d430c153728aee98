#pragma once

#include <functional>
#include <string>

namespace Kelvane {

/// One screen of the program. Only the current state is updated and drawn.
class KelGameState {
 public:
  virtual ~KelGameState() = default;

  /// The state becomes current. Not called when a pop returns to a suspended state.
  virtual void Start() {}
  virtual void Update(float /*secondsElapsed*/) {}
  /// Called each frame while the state is outgoing, with twice the seconds that remain.
  /// Returning false ends the transition at once.
  virtual bool UpdateTransition(float /*transitionPercent*/) { return true; }
  /// The state is being left with a stop.
  virtual void BeginTransition() { transitionSecondsSoFar = TransitionSeconds; }
  /// The state has been left: at once, or when its transition ends.
  virtual void Stop() {}

  virtual void Render() {}
  /// Images that are sorted by depth.
  virtual void DrawImages() {}
  /// Images that keep their order, above the sorted ones and beneath the UI.
  virtual void DrawImmediate() {}
  virtual void Draw3D() {}
  /// Comes after the UI in a 3D game and before it in a 2D game.
  virtual void PostDraw() {}

  /// Counts the transition down. False when it is over.
  bool UpdateTransitionInternal(float secondsElapsed) {
    transitionSecondsSoFar -= secondsElapsed;
    return transitionSecondsSoFar >= 0 && UpdateTransition(2 * transitionSecondsSoFar);
  }

  bool UpdateWhenPaused = false;
  /// Whether a 2D game draws its scene and this state's sorted images.
  bool DrawScene = true;
  /// The name it is registered under.
  std::string Name;
  /// Covered by a push without having been stopped.
  bool Suspended = false;
  /// Runs when a pop returns to this state, while the state being left is still current.
  std::function<void()> ResumeAction;
  /// How long the state stays outgoing after it is left.
  float TransitionSeconds = 0;

 private:
  float transitionSecondsSoFar = 0;
};

}  // namespace Kelvane
