/*
 * Turns touches into presses, clicks and toggles, and keeps the shared map of toggle groups. A
 * landing touch sets gotInitialPress; while that is set, held touches go to Hold and the lift goes
 * to Release. Update ends the frame: it calls PressedChanged if Pressed differs from lastPressed,
 * then resets what the next frame's touches must set again. Touches must therefore be handled
 * before Update in a frame.
 */
#include "engine/ui/buttons/TouchButton.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/KelGame.h"
#include "engine/core/ResetHook.h"
#include "engine/input/KelInputManager.h"

namespace Kelvane {
namespace {

const ResetHook resetToggleGroups(TouchButton::InitilizeToggleGroups,
                                  ResetHook::Moment::ContentLoads);

}  // namespace

// Buttons that outlive this keep their group's name, and LeaveGroup does nothing when that name is
// no longer in the map.
void TouchButton::InitilizeToggleGroups() { ToggleGroups.clear(); }

const std::vector<TouchButton*>& TouchButton::GetToggleGroup(const std::string& name) {
  const auto found = ToggleGroups.find(name);
  if (found == ToggleGroups.end()) {
    throw std::out_of_range("No toggle group is named \"" + name + "\"");
  }
  return found->second;
}

TouchButton* TouchButton::GetToggledInGroup(const std::string& name) {
  const auto& group = GetToggleGroup(name);
  const auto found = std::ranges::find(group, true, &TouchButton::Pressed);
  return found == group.end() ? nullptr : *found;
}

void TouchButton::SetToggledInGroup(const std::string& groupName, const std::string& buttonName) {
  const auto& group = GetToggleGroup(groupName);
  const auto found = std::ranges::find(group, buttonName, &TouchButton::Name);
  if (found != group.end()) (*found)->SetPressed(true);
}

void TouchButton::ClearToggleGroup(const std::string& groupName) {
  if (const auto found = ToggleGroups.find(groupName); found != ToggleGroups.end()) {
    // Empties the list but keeps the entry, so GetToggleGroup still finds the group and does not
    // throw.
    found->second.clear();
  }
}

TouchButton::~TouchButton() { LeaveGroup(); }

void TouchButton::SetToggleGroup(std::string name) {
  // Looks the button up under its old name, so it has to come before the assignment.
  LeaveGroup();
  toggleGroup = std::move(name);
  if (!toggleGroup.empty()) ToggleGroups[toggleGroup].push_back(this);
}

void TouchButton::LeaveGroup() {
  if (const auto found = ToggleGroups.find(toggleGroup); found != ToggleGroups.end()) {
    std::erase(found->second, this);
  }
}

void TouchButton::ReleaseOthersInGroup() {
  const auto found = ToggleGroups.find(toggleGroup);
  if (found == ToggleGroups.end()) return;
  for (TouchButton* member : found->second) {
    // Written directly, without touching lastPressed, so that each member's own Update sees the
    // difference and calls PressedChanged.
    if (member != this) member->Pressed = false;
  }
}

void TouchButton::SetPressed(bool pressed, bool suppressChange) {
  Pressed = isPressed = pressed;
  // Update then finds no difference to report.
  if (suppressChange) lastPressed = pressed;
  if (pressed && IsToggleButton) ReleaseOthersInGroup();
}

bool TouchButton::HandleTouch(const KelTouch& touch) {
  switch (touch.TouchState) {
    case EKelTouchState::Pressed:
      // The copy keeps the callable alive even if the action assigns a new PressAction.
      if (const auto action = PressAction) action();
      Hold();
      gotInitialPress = true;
      break;
    case EKelTouchState::Moved:
    case EKelTouchState::Held:
      if (gotInitialPress) Hold();
      break;
    case EKelTouchState::Released:
      if (gotInitialPress) Release();
      break;
    case EKelTouchState::Invalid: gotInitialPress = false; break;
  }
  // Does not depend on gotInitialPress: a touch that merely slides onto the button is held back
  // from the elements behind as well.
  return !AllowMultiTouch;
}

bool TouchButton::HandleGesture(const KelGesture& gesture) {
  return UIElementWrapper::HandleGesture(gesture) || !AllowMultiTouch;
}

void TouchButton::Hold() {
  Touched();
  isPressed = true;
  if (!IsToggleButton) Pressed = true;
}

void TouchButton::Release() {
  if (IsToggleButton) {
    const bool mustStayPressed = !toggleGroup.empty() && !CanUnToggleInGroup;
    // For a pressed member that must stay pressed this is false || true, so it stays on; a pressed
    // toggle without a group gets false || false and goes off.
    Pressed = !Pressed || mustStayPressed;
    if (Pressed) ReleaseOthersInGroup();
  }
  WasReleased();
  WasClicked();
}

void TouchButton::Touched() {
  // Leaving the name out for a frame makes a repeat a click for those who poll it.
  if (DoRepeat && AdvanceRepeat()) {
    WasClicked();
  } else if (!Name.empty()) {
    KelInputManager::Instance->AddPressed(Name);
  }
}

bool TouchButton::AdvanceRepeat() {
  secondsSinceRepeat += Frame::SecondsElapsed;
  const float delay = inInitialRepeat ? InitialDelay : RepeatDelay;
  if (secondsSinceRepeat <= delay) return false;
  // Keeps the remainder, so that uneven frames do not slow the rhythm: 0.48 plus a frame of 0.04
  // is 0.52, which passes 0.5 and leaves 0.02 towards the next 0.1.
  secondsSinceRepeat -= delay;
  inInitialRepeat = false;
  return true;
}

void TouchButton::WasClicked() {
  if (!ClickSound.empty()) KelGame::Instance->PlaySound(ClickSound);
}

void TouchButton::WasReleased() {
  if (const auto action = ReleaseAction) action();
}

void TouchButton::Update(float secondsElapsed) {
  UIElementWrapper::Update(secondsElapsed);
  if (Pressed != lastPressed) PressedChanged();
  // No touch came in this frame, so the finger has left the button.
  if (!isPressed) gotInitialPress = false;
  // Has to come before Pressed is cleared below. After that, a held plain button would look
  // released in each frame, and its repeat timer would never run out.
  if (!Pressed && DoRepeat) {
    secondsSinceRepeat = 0;
    inInitialRepeat = true;
  }
  lastPressed = Pressed;
  if (!IsToggleButton) Pressed = false;
  isPressed = false;
}

}  // namespace Kelvane
