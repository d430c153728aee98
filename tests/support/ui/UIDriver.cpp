/*
 * Finds elements by walking the visible UI tree, and acts on them by sending touches and keys to
 * the test device, stepping frames in between. Simple gestures are built from single-frame touch
 * events, and most actions end with a settling step so that the next lookup sees their effect.
 * Callers give positions in game pixels, which are scaled to device pixels just before they are
 * reported.
 */
#include "support/ui/UIDriver.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>

#include "engine/draw/KelUI.h"
#include "engine/input/KelInputManager.h"
#include "engine/ui/widgets/ImageElement.h"
#include "engine/ui/widgets/TextBlock.h"
#include "host/Device.h"
#include "host/TextPrompt.h"
#include "math/Convert.h"

namespace Testing {

using namespace Kelvane;

namespace {

/// Long enough for the measured speed of a finger to fall to nothing.
constexpr int kRestFrames = 8;
// In game pixels. It stays the same throughout a two-finger drag, so that the drag is no pinch.
constexpr float kFingersApart = 100;

// Parents come before their children and siblings keep their order, so later entries are drawn on
// top. A hidden element takes its whole subtree with it.
void CollectVisible(const UIElementPtr& element, std::vector<UIElementPtr>& found) {
  if (!element || !element->GetVisible()) return;
  found.push_back(element);
  for (const UIElementPtr& child : element->GetChildElements()) CollectVisible(child, found);
}

Vector2 ToDevice(Vector2 position) { return position * Frame::ScreenScale; }

}  // namespace

std::vector<UIElementPtr> UIDriver::GetVisibleElements(UIElementPtr root) const {
  std::vector<UIElementPtr> found;
  CollectVisible(root ? root : GetGame().GetUserInterface().GetRootUIElement(), found);
  return found;
}

// All three ways of matching are tried on the active element before the whole UI, so a caption in
// a popup wins over an input name beneath it. When nothing has the input, the null root makes the
// first round search the whole UI too.
std::shared_ptr<TouchButton> UIDriver::FindButton(std::string_view label) const {
  using Button = std::shared_ptr<TouchButton>;
  const auto image = GetGame().GetImage(label);
  const std::function<bool(const Button&)> matchers[] = {
      [&](const Button& button) { return button->Name == label; },
      [&](const Button& button) { return std::ranges::count(GetTexts(button), label) > 0; },
      [&](const Button& button) {
        // Without the null check, a label that names no image would match image elements that have
        // none.
        return image && std::ranges::count(FindAll<ImageElement>(button), image,
                                           &ImageElement::GetImage) > 0;
      },
  };
  const KelUI& ui = GetGame().GetUserInterface();
  for (const UIElementPtr& root : {ui.ActiveInputUIElement, ui.GetRootUIElement()}) {
    const std::vector<Button> buttons = FindAll<TouchButton>(root);
    for (const auto& matches : matchers) {
      if (const auto found = std::ranges::find_if(buttons, matches); found != buttons.end()) {
        return *found;
      }
    }
  }
  return nullptr;
}

std::shared_ptr<TouchButton> UIDriver::GetButton(std::string_view label) const {
  if (auto button = FindButton(label)) return button;
  std::string message = "No button \"" + std::string(label) + "\" is visible. These are:";
  for (const auto& button : FindAll<TouchButton>()) {
    message += "\n  " + button->Name;
    for (const std::string& caption : GetTexts(button)) message += " \"" + caption + "\"";
  }
  throw std::runtime_error(message);
}

std::vector<std::string> UIDriver::GetTexts(const UIElementPtr& root) const {
  std::vector<std::string> texts;
  for (const auto& block : FindAll<TextBlock>(root)) texts.push_back(block->GetText());
  return texts;
}

// If nothing has the input, the null root means that all visible texts are returned.
std::vector<std::string> UIDriver::GetActiveTexts() const {
  return GetTexts(GetGame().GetUserInterface().ActiveInputUIElement);
}

bool UIDriver::ShowsText(std::string_view part) const {
  return std::ranges::any_of(
      GetTexts(), [&](const std::string& text) { return text.find(part) != std::string::npos; });
}

Vector2 UIDriver::CenterOf(const UIElement& element) { return element.ContentLayout.Center(); }

// The layout is checked first, since an element that was never laid out has no meaningful centre
// to test. Only the centre must be on the screen, so an element that is partly cut off passes.
Vector2 UIDriver::AimAt(const UIElement& element) const {
  const KelUI& ui = GetGame().GetUserInterface();
  const Vector2 center = CenterOf(element);
  if (element.ContentLayout == UILayout()) {
    throw std::runtime_error("The element has not been laid out; step a frame first");
  }
  if (!UILayout(ui.OffsetX, ui.OffsetY, ui.Width, ui.Height).ContainsPoint(center)) {
    throw std::runtime_error("The element is off the screen, at " + center.ToString());
  }
  return center;
}

void UIDriver::SaveScreenshot(const std::string& name) {
  if (const auto file = ScreenshotFile(name)) Capture().SavePng(*file);
}

// Holding for no time still spans two frames, one for landing and one for lifting.
void UIDriver::Tap(Vector2 position) { Hold(position, 0); }

void UIDriver::TapText(std::string_view text) {
  const auto blocks = FindAll<TextBlock>();
  // Goes backwards, because of several equal texts the last one drawn lies on top.
  for (const auto& block : blocks | std::views::reverse) {
    if (block->GetText() == text) return Tap(*block);
  }
  throw std::runtime_error("The text \"" + std::string(text) + "\" is not on the screen");
}

void UIDriver::Hold(Vector2 position, float seconds) {
  TouchDown(position);
  Wait(seconds);
  TouchUp(position);
  Settle();
}

// Reports to the device directly, as `TouchDown` would step a frame of the default length before
// the first of these.
void UIDriver::HoldFrames(Vector2 position, int frames, float secondsEach) {
  GetDevice().TouchDown(ToDevice(position), 0);
  Step(frames, secondsEach);
  GetDevice().TouchUp(ToDevice(position), 0);
  Step(1, secondsEach);
  Settle();
}

void UIDriver::Drag(Vector2 from, Vector2 to, int frames) {
  Slide(from, to, frames);
  // The finger stays at `to` while its measured speed falls; `Flick` leaves this out and so lifts
  // at full speed.
  Step(kRestFrames);
  TouchUp(to);
  Settle();
}

void UIDriver::Flick(Vector2 from, Vector2 to, int frames) {
  Slide(from, to, frames);
  TouchUp(to);
  Settle();
}

void UIDriver::Pinch(Vector2 center, float fromDistance, float toDistance, int frames) {
  SlideTwoFingers(center, center, fromDistance, toDistance, frames);
}

void UIDriver::DragTwoFingers(Vector2 from, Vector2 to, int frames) {
  SlideTwoFingers(from, to, kFingersApart, kFingersApart, frames);
}

void UIDriver::Slide(Vector2 from, Vector2 to, int frames) {
  TouchDown(from);
  for (int frame = 1; frame <= frames; ++frame) {
    // The fraction starts at 1 / frames, since the landing has covered the start: from 0 to 100 in
    // 4 frames goes to 25, 50, 75 and 100. The cast prevents an integer division, which would give
    // 0 until the last frame.
    TouchMove(from + (to - from) * (static_cast<float>(frame) / frames));
  }
}

void UIDriver::SlideTwoFingers(Vector2 fromCenter, Vector2 toCenter, float fromApart, float toApart,
                               int frames) {
  // Reports both fingers and then steps once, so the game sees them land, move and lift together.
  // Halfway through a pinch from 100 to 200 they are 150 apart, 75 on either side of the centre.
  const auto report = [&](void (TestDevice::*event)(Vector2, int), float progress) {
    const Vector2 center = fromCenter + (toCenter - fromCenter) * progress;
    const Vector2 half((fromApart + (toApart - fromApart) * progress) / 2, 0);
    (GetDevice().*event)(ToDevice(center - half), 0);
    (GetDevice().*event)(ToDevice(center + half), 1);
    Step();
  };
  report(&TestDevice::TouchDown, 0);
  for (int frame = 1; frame <= frames; ++frame) {
    report(&TestDevice::TouchMove, static_cast<float>(frame) / frames);
  }
  report(&TestDevice::TouchUp, 1);
  Settle();
}

void UIDriver::TouchDown(Vector2 position, int finger) {
  GetDevice().TouchDown(ToDevice(position), finger);
  Step();
}

void UIDriver::TouchMove(Vector2 position, int finger) {
  GetDevice().TouchMove(ToDevice(position), finger);
  Step();
}

void UIDriver::TouchUp(Vector2 position, int finger) {
  GetDevice().TouchUp(ToDevice(position), finger);
  Step();
}

void UIDriver::TouchCancel(Vector2 position, int finger) {
  // This goes straight to the host's input, which counts Y from the bottom: on a screen 1000 high,
  // 200 from the top is reported as 800.
  const Vector2 onDevice = ToDevice(position);
  Host::Input::Get().ReportTouch(finger, Host::TouchPhase::Canceled,
                                 {onDevice.X, Host::Device::Get().ScreenHeight - onDevice.Y});
  Step();
}

void UIDriver::PressKey(Host::KeyCode key) {
  GetDevice().PressKey(key);
  Settle();
}

void UIDriver::PressKey(Host::KeyCode modifier, Host::KeyCode key) {
  GetDevice().KeyDown(modifier);
  // The frame in between lets the game see the modifier held before the key arrives.
  Step();
  GetDevice().PressKey(key);
  GetDevice().KeyUp(modifier);
  Settle();
}

void UIDriver::PressAction(std::string_view name) {
  // A button that is nowhere on the screen captures the next touch.
  GetGame().GetUserInterface().CaptureTouch(0, std::make_shared<TouchButton>(std::string(name)));
  // The position is of no matter, because the captured touch belongs to the button wherever it
  // lands.
  const Vector2 anywhere(1, 1);
  TouchDown(anywhere);
  TouchCancel(anywhere);
  Settle();
}

bool UIDriver::IsPromptOpen() const { return Host::TextPrompt::Get().IsOpen(); }

void UIDriver::AnswerPrompt(const std::string& text) {
  GetDevice().AnswerPrompt(text);
  Settle();
}

void UIDriver::CancelPrompt() {
  // With no prompt open, Escape would reach the game as an ordinary key, so this is checked first.
  if (!IsPromptOpen()) throw std::logic_error("No prompt is open to cancel");
  PressKey(Host::KeyCode::Escape);
}

// Rounds to whole frames, so less than half a frame steps none. With frames of 1/60 s, 0.3 s would
// be 18 of them.
void UIDriver::Wait(float seconds) { Step(RoundToInt(seconds / TestDevice::FrameSeconds)); }

}  // namespace Testing
