#pragma once

#include <vector>

#include "engine/core/KelGameState.h"
#include "engine/draw/KelUI.h"

namespace Kelvane {

/// A state whose element is the UI's root, and has the input, from `Start` to `Stop`.
class UIGameState : public KelGameState {
 public:
  explicit UIGameState(UIElementPtr element = nullptr);

  virtual UIElementPtr GetElement() const { return element; }
  /// Call before `Start`.
  virtual void SetElement(UIElementPtr value) { element = std::move(value); }

  void Start() override;
  /// Puts the earlier root back, and gives back all the input that the state took.
  void Stop() override;

  /// The game's main UI unless another is set. Not owned.
  KelUI* UserInterface;

 protected:
  bool IsStarted() const { return started; }
  /// Makes `receiver` the active input element of `ui` until it is given back or the state stops.
  void TakeInput(KelUI& ui, UIElementPtr receiver);
  void GiveBackInput(const UIElement& receiver);

 private:
  struct TakenInput {
    KelUI* ui;
    UIElementPtr receiver;
  };

  void GiveBackAllInput();

  UIElementPtr element;
  UIElementPtr previousRoot;
  std::vector<TakenInput> takenInput;
  bool started = false;
};

}  // namespace Kelvane
