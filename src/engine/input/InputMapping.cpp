/*
 * Answers whether the keys or pad buttons of an action are down, went down or came up, by putting
 * the question to the host keyboard or to the manager's pad. The question travels as a member
 * function pointer, so one helper per device serves all three. Keys become host codes on the way.
 * The hold timer in the base class asks the virtual `IsDown`, so it works for both kinds of
 * mapping, and it moves only when `CheckRepeat` is called.
 */
#include "engine/input/InputMapping.h"

#include <algorithm>
#include <functional>

#include "engine/input/KelInputManager.h"
#include "host/Input.h"

namespace Kelvane {
namespace {

using KeyQuery = bool (Host::Input::*)(Host::KeyCode) const;
using ButtonQuery = bool (GamePadManager::*)(Buttons) const;

Host::KeyCode ToHost(KelInputKey key) {
  return static_cast<Host::KeyCode>(KelInputKeyConverter::ToNativeKey(key));
}

bool AskHost(KeyQuery query, KelInputKey key) {
  const Host::KeyCode code = ToHost(key);
  // A key without a host code reads false here and is never put to the host.
  return code != Host::KeyCode::None && std::invoke(query, Host::Input::Get(), code);
}

bool AnyKey(const std::vector<KelInputKey>& keys, KelInputKey modifier, KeyQuery query) {
  // The modifier is asked whether it is down now, whatever the query asks of the keys: a press
  // counts while the modifier is held, not only when both go down together.
  if (modifier != KelInputKey::None && !AskHost(&Host::Input::IsKeyDown, modifier)) return false;
  return std::ranges::any_of(keys, std::bind_front(AskHost, query));
}

bool AnyButton(const std::vector<Buttons>& buttons, const GamePadManager& pad, ButtonQuery query) {
  return std::ranges::any_of(buttons, std::bind_front(query, &pad));
}

template <typename Control>
std::string Describe(std::string text, const std::vector<Control>& controls) {
  // Two keys A and D1 give "A;D1;" after the prefix. The call sits outside the classes because
  // their own `ToString` would hide the free one.
  for (const Control control : controls) text += ToString(control) + ';';
  return text;
}

}  // namespace

bool InputMappingBase::CheckRepeat(const KelInputManager& inputManager, float secondsElapsed) {
  if (!DoRepeat) return false;
  if (!IsDown(inputManager)) {
    secondsSinceRepeat = 0;
    inInitialRepeat = true;
    return false;
  }
  // With the default delays, a hold that reaches 0.52 s passes 0.5 and repeats. The 0.02 s left
  // over counts towards the next delay of 0.1 s, so uneven frames do not slow the rate. One call
  // reports at most one repeat, however long the frame was.
  secondsSinceRepeat += secondsElapsed;
  const float delay = inInitialRepeat ? InitialDelay : RepeatDelay;
  if (secondsSinceRepeat <= delay) return false;
  secondsSinceRepeat -= delay;
  inInitialRepeat = false;
  return true;
}

bool KeyMapping::IsDown(const KelInputManager&) const {
  return AnyKey(keys, Modifier, &Host::Input::IsKeyDown);
}

bool KeyMapping::WasPressed(const KelInputManager&) const {
  return AnyKey(keys, Modifier, &Host::Input::WasKeyPressed);
}

bool KeyMapping::WasReleased(const KelInputManager&) const {
  // The modifier has been dealt with here, so `None` is passed on to keep `AnyKey` from testing it
  // again.
  if (Modifier == KelInputKey::None || AskHost(&Host::Input::IsKeyDown, Modifier)) {
    return AnyKey(keys, KelInputKey::None, &Host::Input::WasKeyReleased);
  }
  // A shortcut is made when its key goes down. A quick hand, and a scripted keyboard, often lets
  // go of the modifier a moment before the key.
  const Host::KeyCode modifier = ToHost(Modifier);
  // Control down, S down, Control up, S up: at the last step the modifier is no longer down, so
  // the host is asked whether it was held when S went down.
  return std::ranges::any_of(keys, [modifier](KelInputKey key) {
    return AskHost(&Host::Input::WasKeyReleased, key) &&
           Host::Input::Get().WasKeyHeldAtPress(modifier, ToHost(key));
  });
}

std::string KeyMapping::ToString() const { return Describe("Key Mapping: ", keys); }

bool ButtonMapping::IsDown(const KelInputManager& inputManager) const {
  return AnyButton(buttons, inputManager.GamePadManager, &GamePadManager::IsDown);
}

bool ButtonMapping::WasPressed(const KelInputManager& inputManager) const {
  return AnyButton(buttons, inputManager.GamePadManager, &GamePadManager::WasPressed);
}

bool ButtonMapping::WasReleased(const KelInputManager& inputManager) const {
  return AnyButton(buttons, inputManager.GamePadManager, &GamePadManager::WasReleased);
}

std::string ButtonMapping::ToString() const { return Describe("Button Mapping: ", buttons); }

}  // namespace Kelvane
