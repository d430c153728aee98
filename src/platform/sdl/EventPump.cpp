/*
 * Passes SDL's events on to the host. Poll first matches SDL's text input to the state of the
 * prompt, then drains the event queue: keys, text, mouse and touches go to the host's input, while
 * quitting, focus and pausing go to the runtime. Whatever is not recognized is offered to the game
 * pads.
 */
#include "platform/sdl/EventPump.h"

#include <SDL.h>

#include <cmath>
#include <utility>

#include "host/Input.h"
#include "host/TextPrompt.h"
#include "platform/sdl/GamePads.h"
#include "platform/sdl/Keys.h"
#include "platform/sdl/Window.h"

namespace Kelvane::Platform {
namespace {

using Host::Input;
using Host::KeyCode;
using Host::TouchPhase;

/// Text input brings up the system's on-screen keyboard, where there is one.
void FollowPrompt() {
  // Compared with SDL's own state, so that starting and stopping happen once for each change and
  // not at every poll.
  const bool wanted = Host::TextPrompt::Get().IsOpen();
  if (wanted && !SDL_IsTextInputActive()) SDL_StartTextInput();
  if (!wanted && SDL_IsTextInputActive()) SDL_StopTextInput();
}

void Paste() {
  // SDL allocates the text, so it must be released with SDL_free.
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  if (text) Input::Get().ReportText(text.get());
}

void HandleKey(const SDL_KeyboardEvent& event) {
  const KeyCode key = ToKeyCode(event.keysym);
  const bool down = event.state == SDL_PRESSED;
  // A held key sends further presses marked as repeats. They are kept apart so that they do not
  // count as new presses.
  if (!event.repeat) {
    Input::Get().ReportKey(key, down);
  } else if (key != KeyCode::Enter && key != KeyCode::KeypadEnter && key != KeyCode::Escape) {
    // Those three are left out because the key that opened a prompt may still be held.
    Input::Get().ReportKeyRepeat(key);
  }
  // Repeats pass this test too, so holding Ctrl+V pastes again and again.
  const bool isPaste = down && key == Host::KeyOf('v') && (event.keysym.mod & KMOD_CTRL);
  if (isPaste && Host::TextPrompt::Get().IsOpen()) Paste();
}

void HandleMouseButton(const SDL_MouseButtonEvent& event, const Window& window) {
  // The place in this list is the host's button number: 0 left, 1 right, 2 middle. SDL numbers
  // them differently, and buttons not listed are ignored.
  constexpr int kButtons[] = {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE};
  // The position goes first, so the button is reported where the click took place.
  Input::Get().ReportMouseMove(window.PointsToPixels(Vector2(event.x, event.y)));
  for (int number = 0; number < std::ssize(kButtons); ++number) {
    if (kButtons[number] == event.button) Input::Get().ReportMouseButton(number, event.state);
  }
}

void HandleFinger(const SDL_TouchFingerEvent& event, TouchPhase phase, const Window& window) {
  // Fingers on a laptop's touch pad move the mouse; they are not on the screen.
  const SDL_TouchDeviceType type = SDL_GetTouchDeviceType(event.touchId);
  if (type == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || type == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) {
    return;
  }
  const Host::Resolution size = window.GetSize();
  // SDL gives fractions of the window measured from the top, the host wants pixels from the
  // bottom: y = 0.25 in a window 800 high becomes 600.
  Input::Get().ReportTouch(event.fingerId, phase,
                           {event.x * size.Width, (1 - event.y) * size.Height});
}

}  // namespace

EventPump::EventPump(const Window& window, Host::Runtime& runtime)
    : window(window), runtime(runtime), gamePads(std::make_unique<GamePads>()) {}

EventPump::~EventPump() = default;

void EventPump::Poll() {
  FollowPrompt();
  // The runtime is asked before each event, so once it has finished the rest stay in the queue.
  for (SDL_Event event; !runtime.IsFinished() && SDL_PollEvent(&event);) Handle(event);
}

void EventPump::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: return runtime.Quit();
    case SDL_WINDOWEVENT: return HandleWindowEvent(event.window.event);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return HandleKey(event.key);
    case SDL_TEXTINPUT: return Input::Get().ReportText(event.text.text);
    case SDL_MOUSEMOTION:
      return Input::Get().ReportMouseMove(
          window.PointsToPixels(Vector2(event.motion.x, event.motion.y)));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return HandleMouseButton(event.button, window);
    case SDL_MOUSEWHEEL: return HandleWheel(event.wheel.preciseY);
    case SDL_FINGERDOWN: return HandleFinger(event.tfinger, TouchPhase::Began, window);
    case SDL_FINGERMOTION: return HandleFinger(event.tfinger, TouchPhase::Moved, window);
    case SDL_FINGERUP: return HandleFinger(event.tfinger, TouchPhase::Ended, window);
    default: return gamePads->Handle(event);
  }
}

void EventPump::HandleWindowEvent(int kind) {
  switch (kind) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST: return runtime.SetFocus(kind == SDL_WINDOWEVENT_FOCUS_GAINED);
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: {
      const bool minimized = kind == SDL_WINDOWEVENT_MINIMIZED;
      // Reports only real changes. Minimizing and then restoring pauses and resumes, while
      // maximizing a window that was already visible calls nothing.
      if (std::exchange(paused, minimized) != minimized) runtime.SetPaused(minimized);
    }
  }
}

void EventPump::HandleWheel(float notches) {
  float whole = 0;
  wheelRemainder = std::modf(wheelRemainder + notches, &whole);
  Input::Get().ReportMouseScroll(whole);
}

}  // namespace Kelvane::Platform
