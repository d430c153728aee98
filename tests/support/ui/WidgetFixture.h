#pragma once

#include <memory>
#include <utility>

#include "engine/ui/states/PopupGameState.h"
#include "support/ui/UIDriver.h"

namespace Testing {

/// A bare game with the app's images, font, frames and sounds and the default input mappings, for
/// trying widgets. Each test starts in an empty `PopupGameState`, registered as "Screen".
class WidgetFixture : public UIDriver {
 public:
  /// Starts afresh, with `Options`. `SetUp` does this at scale 2.
  void Restart(float uiScale = 2);

  /// Adds an element to the screen, over those added before, and lays it out.
  template <typename T>
  std::shared_ptr<T> Show(std::shared_ptr<T> element) {
    ShowElement(element);
    return element;
  }
  template <typename T, typename... Arguments>
  std::shared_ptr<T> Show(Arguments&&... arguments) {
    return Show(std::make_shared<T>(std::forward<Arguments>(arguments)...));
  }

  /// Makes a state, registers it under `name` and pushes it over the screen, which stays started.
  template <typename T, typename... Arguments>
  T& PushState(const std::string& name, Arguments&&... arguments) {
    const auto state = std::make_shared<T>(std::forward<Arguments>(arguments)...);
    GetGame().AddGameState(name, state);
    GetGame().PushGameState(name, false);
    Settle();
    return *state;
  }

  Kelvane::PopupGameState& GetScreen() const;
  /// Takes away all that `Show` has added.
  void ClearScreen();
  /// Asks for a layout and steps until it is drawn.
  void Relayout();

 protected:
  void SetUp() override { Restart(); }

 private:
  void ShowElement(Kelvane::UIElementPtr element);
};

}  // namespace Testing
