/*
 * Folds pointer events into one stored touch, which the per-frame update hands to the input
 * manager. Several events between two updates leave only the last one's state and position.
 */
#include "engine/input/PlatformMouseHandler.h"

#include "engine/input/KelInputManager.h"
#include "engine/util/Frame.h"
#include "host/Input.h"

namespace Kelvane {

void PlatformMouseHandler::OnPointerEvent(const Host::PointerEvent& event) {
  switch (event.Type) {
    case Host::PointerEventType::Down: touch.TouchState = EKelTouchState::Pressed; break;
    case Host::PointerEventType::Drag: touch.TouchState = EKelTouchState::Moved; break;
    case Host::PointerEventType::Up: touch.TouchState = EKelTouchState::Released; break;
    default: return;
  }
  haveEvent = true;
  mouseIsDown = !touch.HasEnded();
  // Pointer events already measure from the top left.
  touch.Position = event.Position / Vector2(Frame::ScreenScale);
}

void PlatformMouseHandler::UpdateInput(KelInputManager& inputManager, ITouchSink& userInterface) {
  const bool isDue = haveEvent || mouseIsDown;
  // Copied before the reset to Held, so a press is reported once and later frames without events
  // report Held while the button stays down.
  const KelTouch current = touch;
  touch.TouchState = EKelTouchState::Held;
  haveEvent = false;
  // The event flag is already cleared here, so an event that arrives while a finger is down is
  // dropped, not postponed.
  if (isDue && inputManager.TouchCount == 0) inputManager.HandleTouch(userInterface, current);
}

}  // namespace Kelvane
