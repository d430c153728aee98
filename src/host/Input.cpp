/*
 * Queues input as it is reported and replays it frame by frame into the state that the queries
 * read. `BeginFrame` clears the last frame's changes, then applies events in order until an
 * `Apply` returns false; that event and those behind it wait for the next frame. This way a press
 * and a release that arrive together are seen in separate frames, and the order of events is kept.
 * `Consume` drops the state but not the queue.
 */
#include "host/Input.h"

#include <algorithm>
#include <utility>

#include "host/Device.h"

namespace Kelvane::Host {
namespace {

// Depends on the order of `KeyCode`: whatever lies from `RightShift` to `LeftAlt` counts as a
// modifier.
bool IsModifier(KeyCode key) { return key >= KeyCode::RightShift && key <= KeyCode::LeftAlt; }

bool IsLifted(const Touch& touch) {
  return touch.Phase == TouchPhase::Ended || touch.Phase == TouchPhase::Canceled;
}

}  // namespace

// Returns true when the event is dealt with, also when it changes nothing, and false when it has
// to wait. A name changes once a frame: press, release and press again, all queued at once, take
// three frames.
template <typename Name>
bool Input::Switches<Name>::Change(const Name& name, bool down) {
  if (Down.contains(name) == down) return true;
  if (Pressed.contains(name) || Released.contains(name)) return false;
  if (down) {
    Down.insert(name);
    Pressed.insert(name);
  } else {
    Down.erase(name);
    Released.insert(name);
  }
  return true;
}

template <typename Name>
void Input::Switches<Name>::ForgetChanges() {
  Pressed.clear();
  Released.clear();
}

Input& Input::Get() {
  static Input input;
  return input;
}

bool Input::IsKeyDown(KeyCode key) const { return keys.Down.contains(key); }
bool Input::WasKeyPressed(KeyCode key) const { return keys.Pressed.contains(key); }
bool Input::WasKeyReleased(KeyCode key) const { return keys.Released.contains(key); }
// The record outlives the key's release; it is replaced at the next press and cleared by a lost
// focus.
bool Input::WasKeyHeldAtPress(KeyCode held, KeyCode key) const {
  const auto others = heldAtPress.find(key);
  return others != heldAtPress.end() && others->second.contains(held);
}

bool Input::IsMouseButtonDown(int button) const { return mouseButtons.Down.contains(button); }
bool Input::WasMouseButtonPressed(int button) const {
  return mouseButtons.Pressed.contains(button);
}
bool Input::WasMouseButtonReleased(int button) const {
  return mouseButtons.Released.contains(button);
}

bool Input::IsButtonDown(std::string_view name) const { return buttons.Down.contains(name); }
bool Input::WasButtonPressed(std::string_view name) const { return buttons.Pressed.contains(name); }
bool Input::WasButtonReleased(std::string_view name) const {
  return buttons.Released.contains(name);
}

float Input::GetAxis(std::string_view name) const {
  const auto axis = axes.find(name);
  return axis == axes.end() ? 0 : axis->second;
}

void Input::ReportKey(KeyCode key, bool down) {
  if (key != KeyCode::None) queue.push_back(KeyEvent{key, down});
}
// A repeat only types; it leaves the pressed and held keys alone.
void Input::ReportKeyRepeat(KeyCode key) { queue.push_back(TypingEvent(key)); }
void Input::ReportText(std::string text) { queue.push_back(TypingEvent(std::move(text))); }
void Input::ReportMouseMove(Vector2 position) { queue.push_back(MoveEvent{position}); }
void Input::ReportMouseButton(int button, bool down) {
  queue.push_back(MouseButtonEvent{button, down});
}
void Input::ReportMouseScroll(float notches) { queue.push_back(ScrollEvent{notches}); }
void Input::ReportTouch(std::int64_t finger, TouchPhase phase, Vector2 position) {
  queue.push_back(TouchEvent{finger, phase, position});
}
void Input::ReportAxis(std::string name, float value) {
  queue.push_back(AxisEvent{std::move(name), value});
}
void Input::ReportButton(std::string name, bool down) {
  queue.push_back(ButtonEvent{std::move(name), down});
}
void Input::ReportFocusLost() { queue.push_back(FocusLostEvent{}); }

void Input::BeginFrame() {
  ForgetChanges();
  const auto apply = [this](const auto& event) { return Apply(event); };
  while (!queue.empty() && std::visit(apply, queue.front())) queue.pop_front();
}

// What is still held physically counts as up from here on: its later release changes nothing, and
// a finger already down is ignored until it begins a new touch. The mouse position stays.
void Input::Consume() {
  ForgetChanges();
  keys.Down.clear();
  mouseButtons.Down.clear();
  buttons.Down.clear();
  axes.clear();
  touches.clear();
  fingerIds.clear();
}

void Input::ForgetChanges() {
  keys.ForgetChanges();
  mouseButtons.ForgetChanges();
  buttons.ForgetChanges();
  axesSwitched.clear();
  pointerEvents.clear();
  typingEvents.clear();
  mouseScroll = 0;
  // A lifted touch stays listed for the frame in which it ended and goes here. The others become
  // stationary, which also lets a touch that has just begun take further events.
  std::erase_if(touches, IsLifted);
  for (Touch& touch : touches) touch.Phase = TouchPhase::Stationary;
}

// If modifier down, key down, key up and modifier up are queued together, the first frame takes
// both presses, the second the key's release and the third the modifier's.
bool Input::Apply(const KeyEvent& event) {
  // A shortcut is pressed only while its modifier is held, so that has to outlast the other key's
  // change in this frame.
  if (!event.Down && IsModifier(event.Key) &&
      !(std::ranges::all_of(keys.Pressed, IsModifier) &&
        std::ranges::all_of(keys.Released, IsModifier))) {
    return false;
  }
  // Read before `Change`, which also returns true for a key that is already down; such a report
  // must not replace the record of the keys held at the real press.
  const bool wasDown = IsKeyDown(event.Key);
  if (!keys.Change(event.Key, event.Down)) return false;
  if (event.Down && !wasDown) {
    auto& others = heldAtPress[event.Key] = keys.Down;
    others.erase(event.Key);
  }
  if (event.Down) typingEvents.emplace_back(event.Key);
  return true;
}

bool Input::Apply(const TypingEvent& event) {
  typingEvents.push_back(event);
  return true;
}

bool Input::Apply(const MoveEvent& event) {
  if (event.Position == mousePosition) return true;
  // A press or a release must be seen where it happened.
  if (!mouseButtons.Pressed.empty() || !mouseButtons.Released.empty()) return false;
  mousePosition = event.Position;
  // With a button held, the same movement is a drag.
  AddPointerEvent(mouseButtons.Down.empty() ? PointerEventType::Move : PointerEventType::Drag);
  return true;
}

bool Input::Apply(const MouseButtonEvent& event) {
  // `Change` would accept a repeated state as well, and a second pointer event would follow.
  if (IsMouseButtonDown(event.Button) == event.Down) return true;
  if (!mouseButtons.Change(event.Button, event.Down)) return false;
  AddPointerEvent(event.Down ? PointerEventType::Down : PointerEventType::Up);
  return true;
}

bool Input::Apply(const ScrollEvent& event) {
  mouseScroll += event.Notches;
  return true;
}

bool Input::Apply(const TouchEvent& event) {
  const auto finger = fingerIds.find(event.Finger);
  // A finger without an entry can only begin a touch; stray moves and lifts are dropped.
  if (finger == fingerIds.end()) {
    if (event.Phase == TouchPhase::Began) BeginTouch(event);
    return true;
  }

  // An entry in `fingerIds` has its touch in the list, because both are added together and the
  // entry goes as soon as the touch ends.
  Touch& touch = *std::ranges::find(touches, finger->second, &Touch::FingerId);
  // Holds back the finger's next event so that `Began` is visible for a whole frame.
  if (touch.Phase == TouchPhase::Began) return false;
  if (event.Phase == TouchPhase::Ended || event.Phase == TouchPhase::Canceled) {
    touch.Phase = event.Phase;
    fingerIds.erase(finger);
  } else if (event.Position != touch.Position) {
    touch.Phase = TouchPhase::Moved;
  }
  touch.Position = event.Position;
  return true;
}

bool Input::Apply(const AxisEvent& event) {
  // Only a change between zero and non-zero counts as a switch, and each axis gets one a frame: 0
  // to 0.4 to 0.9 is applied at once, but a return to 0 then waits.
  const bool switches = (GetAxis(event.Name) == 0) != (event.Value == 0);
  if (switches && !axesSwitched.insert(event.Name).second) return false;
  axes[event.Name] = event.Value;
  return true;
}

bool Input::Apply(const ButtonEvent& event) { return buttons.Change(event.Name, event.Down); }

bool Input::Apply(const FocusLostEvent&) {
  const bool justPressed = !keys.Pressed.empty() || !mouseButtons.Pressed.empty() ||
                           !buttons.Pressed.empty() ||
                           std::ranges::count(touches, TouchPhase::Began, &Touch::Phase) > 0;
  // A press from this frame has to be seen as held before the lost focus releases it.
  if (justPressed) return false;

  // One event covers all the held buttons.
  if (!mouseButtons.Down.empty()) AddPointerEvent(PointerEventType::Up);
  keys.Released.merge(std::exchange(keys.Down, {}));
  // Keys let go by a lost focus make no shortcut.
  heldAtPress.clear();
  mouseButtons.Released.merge(std::exchange(mouseButtons.Down, {}));
  buttons.Released.merge(std::exchange(buttons.Down, {}));
  axes.clear();
  for (Touch& touch : touches) {
    // A touch that already ended in this frame keeps its phase.
    if (!IsLifted(touch)) touch.Phase = TouchPhase::Canceled;
  }
  fingerIds.clear();
  return true;
}

void Input::BeginTouch(const TouchEvent& event) {
  // Takes the lowest number not in the list: with 0 and 2 present, the new touch gets 1. A touch
  // lifted in this frame still occupies its number.
  int id = 0;
  while (std::ranges::count(touches, id, &Touch::FingerId) > 0) ++id;
  fingerIds[event.Finger] = id;
  touches.push_back({id, event.Position, TouchPhase::Began});
}

void Input::AddPointerEvent(PointerEventType type) {
  // Turns the vertical direction round: at a screen height of 720, a y of 100 becomes 620.
  // `mousePosition` itself stays as reported.
  pointerEvents.push_back({type, {mousePosition.X, Device::Get().ScreenHeight - mousePosition.Y}});
}

}  // namespace Kelvane::Host
