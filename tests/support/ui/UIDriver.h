#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/UIElement.h"
#include "engine/ui/buttons/TouchButton.h"
#include "support/game/GameFixture.h"

namespace Testing {

/// Uses the running game's interface as a person does, through the device's input. It works with
/// any host: derive a fixture from it and start one.
///
/// Positions are game pixels from the top left. Every action steps frames until its effect has
/// been laid out and drawn.
class UIDriver : public GameFixture {
 public:
  using Vector2 = Kelvane::Vector2;

  // Looking

  /// The visible elements of a type in drawing order, in the whole UI or from `root` down.
  template <typename T>
  std::vector<std::shared_ptr<T>> FindAll(const Kelvane::UIElementPtr& root = nullptr) const {
    std::vector<std::shared_ptr<T>> found;
    for (const auto& element : GetVisibleElements(root)) {
      if (auto match = std::dynamic_pointer_cast<T>(element)) found.push_back(std::move(match));
    }
    return found;
  }
  /// The topmost visible element of a type, or null.
  template <typename T>
  std::shared_ptr<T> Find() const {
    const auto found = FindAll<T>();
    return found.empty() ? nullptr : found.back();
  }

  /// The first visible button with this input name, or else this caption, or else this image; null
  /// when there is none. Whatever has the input, such as the newest popup, is searched first.
  std::shared_ptr<Kelvane::TouchButton> FindButton(std::string_view label) const;
  /// The same, but throws, listing the buttons there are, when it finds none.
  std::shared_ptr<Kelvane::TouchButton> GetButton(std::string_view label) const;
  bool HasButton(std::string_view label) const { return FindButton(label) != nullptr; }

  /// The texts on the screen in drawing order, in the whole UI or from `root` down.
  std::vector<std::string> GetTexts(const Kelvane::UIElementPtr& root = nullptr) const;
  /// Only those of whatever has the input: the newest popup, if one is open.
  std::vector<std::string> GetActiveTexts() const;
  /// Whether some text on the screen contains `part`.
  bool ShowsText(std::string_view part) const;
  static Vector2 CenterOf(const Kelvane::UIElement& element);

  Screenshot Capture() { return GetDevice().Capture(); }
  /// Writes <name>.png into the folder named by OMBRIN_SCREENSHOTS. Does nothing when that is
  /// unset.
  void SaveScreenshot(const std::string& name);

  // Touching. Aiming at an element or a button that is off the screen throws.

  void Tap(Vector2 position);
  void Tap(const Kelvane::UIElement& element) { Tap(AimAt(element)); }
  void TapButton(std::string_view label) { Tap(*GetButton(label)); }
  /// Taps the topmost text that is exactly this, such as a row of a list. Throws if there is none.
  void TapText(std::string_view text);
  void Hold(Vector2 position, float seconds);
  void HoldButton(std::string_view label, float seconds) {
    Hold(AimAt(*GetButton(label)), seconds);
  }
  /// Holds a finger still through `frames` frames of `secondsEach`, the first being the one in
  /// which it lands, and lifts it in the next.
  void HoldFrames(Vector2 position, int frames, float secondsEach = TestDevice::FrameSeconds);
  /// Moves in even steps, one a frame, and rests before lifting, so that it is no flick.
  void Drag(Vector2 from, Vector2 to, int frames = 10);
  /// Lifts while still moving.
  void Flick(Vector2 from, Vector2 to, int frames = 4);
  /// Two fingers side by side, whose distance changes.
  void Pinch(Vector2 center, float fromDistance, float toDistance, int frames = 10);
  void DragTwoFingers(Vector2 from, Vector2 to, int frames = 10);

  /// The parts of a gesture. Each takes exactly one frame.
  void TouchDown(Vector2 position, int finger = 0);
  void TouchMove(Vector2 position, int finger = 0);
  void TouchUp(Vector2 position, int finger = 0);
  /// As when the system takes the touch away.
  void TouchCancel(Vector2 position, int finger = 0);

  // Keys

  void PressKey(Kelvane::Host::KeyCode key);
  /// Presses the key while the modifier is held.
  void PressKey(Kelvane::Host::KeyCode modifier, Kelvane::Host::KeyCode key);
  /// Presses and releases an action by name, as a button of that name would.
  void PressAction(std::string_view name);

  bool IsPromptOpen() const;
  /// These two throw when no text prompt is open.
  void AnswerPrompt(const std::string& text);
  void CancelPrompt();

  /// Steps through this much time.
  void Wait(float seconds);
  /// Steps until what the last input did is on the screen.
  void Settle() { Step(2); }

 private:
  std::vector<Kelvane::UIElementPtr> GetVisibleElements(Kelvane::UIElementPtr root) const;
  Vector2 AimAt(const Kelvane::UIElement& element) const;
  void Slide(Vector2 from, Vector2 to, int frames);
  /// The fingers are at `center` plus and minus half of `apart`, along x.
  void SlideTwoFingers(Vector2 fromCenter, Vector2 toCenter, float fromApart, float toApart,
                       int frames);
};

}  // namespace Testing
