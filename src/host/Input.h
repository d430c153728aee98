#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "host/KeyCode.h"
#include "math/Vector2.h"

namespace Kelvane::Host {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  /// The lowest number that was free when the finger came down.
  int FingerId = 0;
  Vector2 Position;
  TouchPhase Phase = TouchPhase::Began;
};

enum class PointerEventType { Down, Drag, Up, Move };

/// Something the mouse did. Unlike all other positions here, this one is from the top left.
struct PointerEvent {
  PointerEventType Type = PointerEventType::Move;
  Vector2 Position;
};

/// A key going down (again, while it repeats) or a piece of typed text: what an edit field needs.
using TypingEvent = std::variant<KeyCode, std::string>;

/// The state of keys, mouse, fingers and game pads in the current frame. Positions are in device
/// pixels from the lower left of the main screen.
///
/// The device (or a test) reports events at any time; they take effect at the next `BeginFrame`.
/// Nothing goes both down and up in one frame: the second change, and all that was reported after
/// it, waits for the next.
class Input {
 public:
  static Input& Get();

  bool IsKeyDown(KeyCode key) const;
  bool WasKeyPressed(KeyCode key) const;
  bool WasKeyReleased(KeyCode key) const;
  /// Whether `held` was down when `key` last went down. Forgotten when the focus is lost.
  bool WasKeyHeldAtPress(KeyCode held, KeyCode key) const;

  /// Buttons: 0 left, 1 right, 2 middle.
  bool IsMouseButtonDown(int button) const;
  bool WasMouseButtonPressed(int button) const;
  bool WasMouseButtonReleased(int button) const;
  Vector2 GetMousePosition() const { return mousePosition; }
  /// Notches turned in this frame; away from the user is positive.
  float GetMouseScroll() const { return mouseScroll; }
  const std::vector<PointerEvent>& GetPointerEvents() const { return pointerEvents; }

  /// In the order of their pressing; a lifted finger is listed one last time.
  const std::vector<Touch>& GetTouches() const { return touches; }

  /// All pads act as one. Axes ("Axis Stick Horizontal", "Axis DPad Vertical", "Axis Trigger Left"
  /// and so on) are -1..1, up and right positive. An unknown name is 0, or never down.
  float GetAxis(std::string_view name) const;
  /// Buttons: "Button A", "Button Start", "Button Left Shoulder" and so on.
  bool IsButtonDown(std::string_view name) const;
  bool WasButtonPressed(std::string_view name) const;
  bool WasButtonReleased(std::string_view name) const;
  int GetGamePadCount() const { return gamePadCount; }

  const std::vector<TypingEvent>& GetTypingEvents() const { return typingEvents; }

  // What the device reports.

  void ReportKey(KeyCode key, bool down);
  void ReportKeyRepeat(KeyCode key);
  void ReportText(std::string text);
  void ReportMouseMove(Vector2 position);
  void ReportMouseButton(int button, bool down);
  void ReportMouseScroll(float notches);
  /// `finger` is any number that tells the finger from the others that are down.
  void ReportTouch(std::int64_t finger, TouchPhase phase, Vector2 position);
  void ReportAxis(std::string name, float value);
  void ReportButton(std::string name, bool down);
  void ReportGamePadCount(int count) { gamePadCount = count; }
  /// Releases every key and button, centres the axes and cancels the touches.
  void ReportFocusLost();

  void BeginFrame();
  /// Hides this frame's input from whoever asks next. What is held now stays hidden until it has
  /// been let go.
  void Consume();

 private:
  /// A set of things that are up or down, with this frame's changes.
  template <typename Name>
  struct Switches {
    using Set = std::set<Name, std::less<>>;
    /// False when the change has to wait for the next frame.
    bool Change(const Name& name, bool down);
    void ForgetChanges();

    Set Down;
    Set Pressed;
    Set Released;
  };

  // clang-format off
  struct KeyEvent { KeyCode Key; bool Down; };
  struct MoveEvent { Vector2 Position; };
  struct MouseButtonEvent { int Button; bool Down; };
  struct ScrollEvent { float Notches; };
  struct TouchEvent { std::int64_t Finger; TouchPhase Phase; Vector2 Position; };
  struct AxisEvent { std::string Name; float Value; };
  struct ButtonEvent { std::string Name; bool Down; };
  struct FocusLostEvent {};
  // clang-format on
  using Event = std::variant<KeyEvent, TypingEvent, MoveEvent, MouseButtonEvent, ScrollEvent,
                             TouchEvent, AxisEvent, ButtonEvent, FocusLostEvent>;

  // Each returns false when the event has to wait for the next frame.
  bool Apply(const KeyEvent& event);
  bool Apply(const TypingEvent& event);
  bool Apply(const MoveEvent& event);
  bool Apply(const MouseButtonEvent& event);
  bool Apply(const ScrollEvent& event);
  bool Apply(const TouchEvent& event);
  bool Apply(const AxisEvent& event);
  bool Apply(const ButtonEvent& event);
  bool Apply(const FocusLostEvent& event);

  void ForgetChanges();
  void BeginTouch(const TouchEvent& event);
  void AddPointerEvent(PointerEventType type);

  std::deque<Event> queue;
  Switches<KeyCode> keys;
  /// For each key, the others that were down when it went down.
  std::map<KeyCode, Switches<KeyCode>::Set> heldAtPress;
  Switches<int> mouseButtons;
  Switches<std::string> buttons;
  std::map<std::string, float, std::less<>> axes;
  std::set<std::string, std::less<>> axesSwitched;
  std::vector<Touch> touches;
  std::map<std::int64_t, int> fingerIds;
  std::vector<PointerEvent> pointerEvents;
  std::vector<TypingEvent> typingEvents;
  Vector2 mousePosition;
  float mouseScroll = 0;
  int gamePadCount = 0;
};

}  // namespace Kelvane::Host
