#pragma once

#include <string>

namespace Kelvane {

// clang-format off
enum class KelInputKey {
  None = 0, Back = 8, Tab = 9, Enter = 13, Pause = 19, CapsLock = 20, Escape = 27,
  Space = 32, PageUp, PageDown, End, Home, Left, Up, Right, Down,
  Insert = 45, Delete,
  D0 = 48, D1, D2, D3, D4, D5, D6, D7, D8, D9,
  A = 65, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  NumPad0 = 96, NumPad1, NumPad2, NumPad3, NumPad4, NumPad5, NumPad6, NumPad7, NumPad8, NumPad9,
  Multiply = 106, Add, Separator, Subtract, Decimal, Divide,
  F1 = 112, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  NumLock = 144, Scroll,
  LeftShift = 160, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
  OemSemicolon = 186, OemPlus, OemComma, OemMinus, OemPeriod, OemQuestion, OemTilde,
  OemOpenBrackets = 219, OemPipe, OemCloseBrackets, OemQuotes,
  OemBackslash = 226,
};
// clang-format on

/// The enumerator's name, or the number of a value that has none.
std::string ToString(KelInputKey key);

struct KelInputKeyConverter {
  /// The host's code for the key, or 0 ("no key") for one that cannot be mapped.
  static int ToNativeKey(KelInputKey key);
};

}  // namespace Kelvane
