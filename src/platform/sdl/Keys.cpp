/*
 * Translates SDL's key symbols into the host's key codes. Ranges that run in step on both sides
 * are mapped by arithmetic, the rest by a table, and the key's place on the keyboard is consulted
 * last, so a layout's own Latin letters win over positions.
 */
#include "platform/sdl/Keys.h"

#include <utility>

namespace Kelvane::Platform {
namespace {

using enum Host::KeyCode;

constexpr std::pair<SDL_Keycode, Host::KeyCode> kNamedKeys[] = {
    {SDLK_PAUSE, Pause},
    {SDLK_KP_0, Keypad0},
    {SDLK_KP_PERIOD, KeypadPeriod},
    {SDLK_KP_DIVIDE, KeypadDivide},
    {SDLK_KP_MULTIPLY, KeypadMultiply},
    {SDLK_KP_MINUS, KeypadMinus},
    {SDLK_KP_PLUS, KeypadPlus},
    {SDLK_KP_ENTER, KeypadEnter},
    {SDLK_KP_EQUALS, KeypadEquals},
    {SDLK_UP, Up},
    {SDLK_DOWN, Down},
    {SDLK_RIGHT, Right},
    {SDLK_LEFT, Left},
    {SDLK_INSERT, Insert},
    {SDLK_HOME, Home},
    {SDLK_END, End},
    {SDLK_PAGEUP, PageUp},
    {SDLK_PAGEDOWN, PageDown},
    {SDLK_NUMLOCKCLEAR, NumLock},
    {SDLK_CAPSLOCK, CapsLock},
    {SDLK_SCROLLLOCK, ScrollLock},
    {SDLK_RSHIFT, RightShift},
    {SDLK_LSHIFT, LeftShift},
    {SDLK_RCTRL, RightControl},
    {SDLK_LCTRL, LeftControl},
    {SDLK_RALT, RightAlt},
    {SDLK_LALT, LeftAlt},
    {SDLK_APPLICATION, Menu},
    {SDLK_MENU, Menu},
};

// Valid only where the host's codes are consecutive from `first` on.
Host::KeyCode After(Host::KeyCode first, int steps) {
  return static_cast<Host::KeyCode>(static_cast<int>(first) + steps);
}

}  // namespace

Host::KeyCode ToKeyCode(const SDL_Keysym& key) {
  const SDL_Keycode symbol = key.sym;
  // The host's codes equal SDL's symbols up to Delete (127). Zero is SDL's unknown key and must
  // not pass here.
  if (symbol > 0 && symbol <= SDLK_DELETE) return static_cast<Host::KeyCode>(symbol);
  if (symbol >= SDLK_F1 && symbol <= SDLK_F12) return After(F1, symbol - SDLK_F1);
  // SDL puts keypad 0 after 9, so 0 is in the table and this range starts one step on: keypad 5 is
  // 1 + 4 steps after Keypad0.
  if (symbol >= SDLK_KP_1 && symbol <= SDLK_KP_9) return After(Keypad0, 1 + symbol - SDLK_KP_1);
  for (const auto& [named, code] : kNamedKeys) {
    if (symbol == named) return code;
  }
  // On a layout of another alphabet the letter keys go by their places.
  if (key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z) {
    return After(Host::KeyOf('a'), key.scancode - SDL_SCANCODE_A);
  }
  return None;
}

}  // namespace Kelvane::Platform
