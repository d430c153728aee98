/*
 * Translates keys to display names and to host key codes. Keys with consecutive values are worked
 * out from their distance to the first key of the run; the others are looked up in one table that
 * holds both name and code. Both translations try the runs first and the table last, and both have
 * a fallback, so a value outside the enumeration is no error.
 */
#include "engine/input/KelInputKey.h"

#include <algorithm>
#include <optional>

#include "host/KeyCode.h"

namespace Kelvane {
namespace {

using Host::KeyCode;
using Host::KeyOf;
using enum KelInputKey;

// One row of the table. A code of `None` marks a key that has a name but no host counterpart, such
// as `Separator`.
struct NamedKey {
  KelInputKey key;
  const char* name;
  KeyCode code;
};

/// Every key but the letters, the digits and the function keys, which come in runs.
constexpr NamedKey kNamedKeys[] = {
    {None, "None", KeyCode::None},
    {Back, "Back", KeyCode::Backspace},
    {Tab, "Tab", KeyCode::Tab},
    {Enter, "Enter", KeyCode::Enter},
    {Pause, "Pause", KeyCode::Pause},
    {CapsLock, "CapsLock", KeyCode::CapsLock},
    {Escape, "Escape", KeyCode::Escape},
    {Space, "Space", KeyCode::Space},
    {PageUp, "PageUp", KeyCode::PageUp},
    {PageDown, "PageDown", KeyCode::PageDown},
    {End, "End", KeyCode::End},
    {Home, "Home", KeyCode::Menu},
    {Left, "Left", KeyCode::Left},
    {Up, "Up", KeyCode::Up},
    {Right, "Right", KeyCode::Right},
    {Down, "Down", KeyCode::Down},
    {Insert, "Insert", KeyCode::Insert},
    {Delete, "Delete", KeyCode::Delete},
    {Multiply, "Multiply", KeyCode::KeypadMultiply},
    {Add, "Add", KeyCode::KeypadPlus},
    {Separator, "Separator", KeyCode::None},
    {Subtract, "Subtract", KeyCode::KeypadMinus},
    {Decimal, "Decimal", KeyOf('.')},
    {Divide, "Divide", KeyCode::KeypadDivide},
    {NumLock, "NumLock", KeyCode::NumLock},
    {Scroll, "Scroll", KeyCode::ScrollLock},
    {LeftShift, "LeftShift", KeyCode::LeftShift},
    {RightShift, "RightShift", KeyCode::RightShift},
    {LeftControl, "LeftControl", KeyCode::LeftControl},
    {RightControl, "RightControl", KeyCode::RightControl},
    {LeftAlt, "LeftAlt", KeyCode::LeftAlt},
    {RightAlt, "RightAlt", KeyCode::RightAlt},
    {OemSemicolon, "OemSemicolon", KeyOf(';')},
    {OemPlus, "OemPlus", KeyOf('+')},
    {OemComma, "OemComma", KeyOf(',')},
    {OemMinus, "OemMinus", KeyOf('-')},
    {OemPeriod, "OemPeriod", KeyOf('.')},
    {OemQuestion, "OemQuestion", KeyOf('?')},
    {OemTilde, "OemTilde", KeyCode::None},
    {OemOpenBrackets, "OemOpenBrackets", KeyOf('[')},
    {OemPipe, "OemPipe", KeyCode::None},
    {OemCloseBrackets, "OemCloseBrackets", KeyOf(']')},
    {OemQuotes, "OemQuotes", KeyOf('"')},
    {OemBackslash, "OemBackslash", KeyOf('\\')},
};

// Returns a pointer into the constant table, or null for a key that has no row. Keys from the runs
// have none, so callers try `IndexInRun` first.
const NamedKey* FindNamedKey(KelInputKey key) {
  const auto found = std::ranges::find(kNamedKeys, key, &NamedKey::key);
  return found == std::end(kNamedKeys) ? nullptr : found;
}

// Both ends belong to the run. This works only while the enumerators from `first` to `last` stay
// consecutive; a value inserted between them would shift the names and codes after it.
std::optional<int> IndexInRun(KelInputKey key, KelInputKey first, KelInputKey last) {
  if (key < first || key > last) return std::nullopt;
  return static_cast<int>(key) - static_cast<int>(first);
}

}  // namespace

std::string ToString(KelInputKey key) {
  // The braces build a string of one character: C is 67, 67 - 65 = 2, and 'A' + 2 gives "C".
  if (const auto index = IndexInRun(key, A, Z)) return {static_cast<char>('A' + *index)};
  if (const auto index = IndexInRun(key, D0, D9)) return "D" + std::to_string(*index);
  if (const auto index = IndexInRun(key, NumPad0, NumPad9))
    return "NumPad" + std::to_string(*index);
  // Function keys count from 1, so F5, at index 4, needs the 1 added back.
  if (const auto index = IndexInRun(key, F1, F12)) return "F" + std::to_string(*index + 1);
  const NamedKey* named = FindNamedKey(key);
  return named ? named->name : std::to_string(static_cast<int>(key));
}

int KelInputKeyConverter::ToNativeKey(KelInputKey key) {
  const auto number = [](KeyCode code) { return static_cast<int>(code); };
  // Adding the index relies on the host's codes being consecutive as well, here and in the two
  // runs below.
  if (const auto index = IndexInRun(key, A, Z)) return number(KeyOf('a')) + *index;
  if (const auto index = IndexInRun(key, NumPad0, NumPad9))
    return number(KeyCode::Keypad0) + *index;
  if (const auto index = IndexInRun(key, F1, F12)) return number(KeyCode::F1) + *index;
  // A key that has no row and a row without a host code end alike, as `None`, so callers have one
  // value to test.
  const NamedKey* named = FindNamedKey(key);
  return number(named ? named->code : KeyCode::None);
}

}  // namespace Kelvane
