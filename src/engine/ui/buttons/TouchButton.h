#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/ui/layout/UIElementWrapper.h"

namespace Kelvane {

/// Makes a button of its child. While it is held it reports its `Name` to the input manager, so
/// that screens poll it like a key. It clicks when a touch that began on it is lifted without ever
/// having left it.
class TouchButton : public UIElementWrapper {
 public:
  // Toggle groups: at most one member is pressed. A group does not own its members; they leave it
  // when they are destroyed.

  /// The members of each group, in the order in which they joined.
  static inline std::map<std::string, std::vector<TouchButton*>> ToggleGroups;

  /// Forgets all groups.
  static void InitilizeToggleGroups();
  /// These three throw `std::out_of_range` for a group that nobody has joined.
  static const std::vector<TouchButton*>& GetToggleGroup(const std::string& name);
  static TouchButton* GetToggledInGroup(const std::string& name);
  static void SetToggledInGroup(const std::string& groupName, const std::string& buttonName);
  static void ClearToggleGroup(const std::string& groupName);

  explicit TouchButton(std::string name) : Name(std::move(name)) {}
  ~TouchButton() override;

  /// Empty for none.
  const std::string& GetToggleGroup() const { return toggleGroup; }
  void SetToggleGroup(std::string name);

  /// Pressing a toggle button releases the rest of its group. With `suppressChange` no
  /// `PressedChanged` follows.
  void SetPressed(bool pressed, bool suppressChange = false);
  /// Ignores the rest of the current touch.
  void ClearPressed() { gotInitialPress = false; }

  /// Called in every frame in which the button is held.
  virtual void Touched();
  /// Called on release, after `WasReleased`, and for each repeat.
  virtual void WasClicked();
  virtual void WasReleased();
  /// Called from `Update` when `Pressed` has changed since the last one.
  virtual void PressedChanged() {}

  void Update(float secondsElapsed) override;
  bool HandleGesture(const KelGesture& gesture) override;
  bool HandleTouch(const KelTouch& touch) override;

  /// The input name; empty for none.
  std::string Name;
  /// A toggle button's state. A plain button is pressed only from the frame's input to its update.
  bool Pressed = false;
  /// Runs when a finger lands. It hides the element's own, which a button never runs.
  std::function<void()> PressAction;
  std::function<void()> ReleaseAction;
  /// Lets touches and gestures go on to the elements behind.
  bool AllowMultiTouch = false;
  /// Clicks again and again while held. The delays are in seconds.
  bool DoRepeat = false;
  float InitialDelay = 0.5f;
  float RepeatDelay = 0.1f;
  bool IsToggleButton = false;
  /// Whether tapping the pressed member of a group releases it.
  bool CanUnToggleInGroup = false;
  /// Empty for none.
  std::string ClickSound;

 private:
  void Hold();
  void Release();
  bool AdvanceRepeat();
  void ReleaseOthersInGroup();
  void LeaveGroup();

  std::string toggleGroup;
  bool lastPressed = false;
  /// A touch held the button during this frame.
  bool isPressed = false;
  /// The current touch began on the button.
  bool gotInitialPress = false;
  bool inInitialRepeat = false;
  float secondsSinceRepeat = 0;
};

}  // namespace Kelvane
