#pragma once

namespace Kelvane::Host {

/// A key. One that types an ASCII character has that character's code, letters in lower case;
/// see `KeyOf`. Every number below `Count` may be cast to this type.
enum class KeyCode {
  None = 0,
  Backspace = 8,
  Tab = 9,
  Enter = 13,
  Pause = 19,
  Escape = 27,
  Space = 32,
  Delete = 127,
  Keypad0 = 256,  ///< The other digits follow.
  KeypadPeriod = 266,
  KeypadDivide,
  KeypadMultiply,
  KeypadMinus,
  KeypadPlus,
  KeypadEnter,
  KeypadEquals,
  Up = 273,
  Down,
  Right,
  Left,
  Insert,
  Home,
  End,
  PageUp,
  PageDown,
  F1 = 282,  ///< F2 to F12 follow.
  NumLock = 300,
  CapsLock,
  ScrollLock,
  RightShift,
  LeftShift,
  RightControl,
  LeftControl,
  RightAlt,
  LeftAlt,
  Menu = 319,
  Count
};

/// The key that types `character` without Shift: `KeyOf('z')`, `KeyOf('5')`, `KeyOf(',')`.
constexpr KeyCode KeyOf(char character) { return static_cast<KeyCode>(character); }

}  // namespace Kelvane::Host
