/*
 * Runs one tree of elements: `Update` passes input on and advances the tree, and `Draw` lays it
 * out if asked, draws it and puts the drag image on top. Touches and gestures arrive separately
 * and are routed by the current drag, the captures and the active input element. Elements can call
 * back into this object while it is calling them, to change the root, the captures or the drag.
 * The methods therefore work on copies of pointers and records, and read the members afresh after
 * such calls.
 */
#include "engine/draw/KelUI.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/draw/Kel2DGraphicsContext.h"
#include "engine/draw/KelImageGen.h"
#include "engine/input/KelInputManager.h"
#include "engine/util/ScopeExit.h"

namespace Kelvane {
namespace {

std::shared_ptr<KelImage> CreateDefaultFrame(KelColor fill) {
  constexpr int kSize = 6;
  constexpr int kOutlineWidth = 2;
  return KelImageGen::CreateRectangleImage(kSize, kSize, KelColor::White, kOutlineWidth, fill);
}

}  // namespace

KelUI& KelUI::GetMain() {
  if (!Main) throw std::logic_error("The game has no user interface yet");
  return *Main;
}

Kel2DGraphicsContext& KelUI::GetGraphicsContext() {
  // Asked anew at each call, so the game may switch contexts between draws.
  Kel2DGraphicsContext* context = GraphicsContextSource ? GraphicsContextSource() : nullptr;
  if (!context) throw std::logic_error("The user interface has no graphics context to draw with");
  return *context;
}

void KelUI::ResetStatics() {
  DefaultScale = 1;
  DefaultTextColor = KelColor::White;
  DefaultUnpressedNinePatch.reset();
  DefaultPressedNinePatch.reset();
  DefaultDragImage.reset();
  TemplateUIElement = nullptr;
  GraphicsContextSource = nullptr;
}

KelUI::KelUI(float offsetX, float offsetY, float width, float height)
    : OffsetX(offsetX), OffsetY(offsetY), Width(width), Height(height) {
  // Every new root replaces these images, so a game with its own frames has to set them after its
  // last root is made.
  DefaultUnpressedNinePatch = CreateDefaultFrame(KelColor::Black);
  DefaultPressedNinePatch = CreateDefaultFrame(KelColor(128, 128, 128, 255));
  DefaultDragImage = CreateDefaultFrame(KelColor::Black);
}

KelUI::~KelUI() {
  // The comparison keeps a root that has already been replaced from clearing its successor.
  if (Main == this) Main = nullptr;
  if (Secondary == this) Secondary = nullptr;
}

void KelUI::SetRootUIElement(UIElementPtr element) {
  rootUIElement = std::move(element);
  needLayoutUpdate = true;
}

void KelUI::SetNeedLayoutUpdate(bool value) {
  needLayoutUpdate = value;
  // Sets the other root's field directly; calling its `SetNeedLayoutUpdate` would call back here
  // without end.
  if (KelUI* other = this == Main ? Secondary : Main) other->needLayoutUpdate = value;
}

// Every call into an element below goes through a copy of its pointer, because the element may
// have itself replaced before it returns.

void KelUI::UpdateLayout() {
  if (const UIElementPtr root = rootUIElement) {
    root->SetLayout({OffsetX, OffsetY, Width, Height}, nullptr);
  }
  // Cleared after the pass, so a request that an element makes during its own layout does not
  // cause another one.
  needLayoutUpdate = false;
}

void KelUI::Update(float secondsElapsed) {
  if (const UIElementPtr active = ActiveInputUIElement; active && KelInputManager::Instance) {
    active->HandleInput(*KelInputManager::Instance);
  }
  // Read after the input was handled, so a root that was just replaced is updated in the same
  // frame.
  if (const UIElementPtr root = rootUIElement) root->Update(secondsElapsed);
}

void KelUI::Draw() {
  UIElement::CurrentID = UIElement::FirstID;
  if (needLayoutUpdate) {
    // A kept drawing would still show the elements where they were before the new layout.
    if (TemplateUIElement) TemplateUIElement->Invalidate();
    UpdateLayout();
  }
  if (const UIElementPtr root = rootUIElement) root->Draw();
  DrawDragImage();
}

void KelUI::DrawDragImage() const {
  // There is no finger position until the touch first moves, so a drag that has just begun draws
  // nothing.
  if (!drag || !drag->image || !drag->fingerPosition) return;
  const Vector2 corner = *drag->fingerPosition + drag->imageOffset;
  GetGraphicsContext().DrawImage(drag->image, std::trunc(corner.X), std::trunc(corner.Y),
                                 FrontDepth, KelColor::White, DefaultScale);
}

void KelUI::PushActiveInputElement(UIElementPtr element) {
  // The former active element goes on the stack even when it is null, so the matching pop restores
  // that state too.
  stackedActiveInputElements.push_back(std::exchange(ActiveInputUIElement, std::move(element)));
}

UIElementPtr KelUI::PopActiveInputElement() {
  if (stackedActiveInputElements.empty()) {
    throw std::logic_error("There is no earlier active input element to go back to");
  }
  ActiveInputUIElement = std::move(stackedActiveInputElements.back());
  stackedActiveInputElements.pop_back();
  return ActiveInputUIElement;
}

void KelUI::RemoveActiveInputElement(const UIElement& element) {
  auto& stack = stackedActiveInputElements;
  // When the element is on top, removing it is an ordinary pop. Otherwise it lies in the stack:
  // after pushing A, B and C from null, C is active over [null, A, B]. Removing B leaves [null,
  // A], and popping C then leads to A.
  if (ActiveInputUIElement.get() == &element && !stack.empty()) {
    PopActiveInputElement();
    return;
  }
  const auto found = std::ranges::find(stack.rbegin(), stack.rend(), &element, &UIElementPtr::get);
  // The base of a reverse iterator points one past its element, so stepping on once gives the
  // element itself: for index 1, `found.base()` is index 2 and the next one's base is index 1.
  if (found != stack.rend()) stack.erase(std::next(found).base());
}

bool KelUI::HandleTouch(const KelTouch& touch) {
  // However the touch ends, its capture must not be left to steal the next touch of that id.
  const ScopeExit endCapture([&] {
    if (touch.HasEnded()) EndCapture(touch.TouchID);
  });

  const UIElementPtr active = ActiveInputUIElement;
  if (!active) return false;
  if (drag && drag->touchID == touch.TouchID) {
    if (touch.HasEnded()) {
      EndDrag(*active, touch);
    } else {
      ContinueDrag(*active, touch);
    }
    // A touch that carries a drag reaches elements through the drag callbacks alone, not through
    // their `HandleTouch`.
    return true;
  }
  const UIElementPtr captor = FindCaptor(touch.TouchID);
  // The capture is ended only after this returns, so the captor still holds it while it handles
  // the final touch.
  return (captor ? captor : active)->HandleTouch(touch);
}

bool KelUI::HandleGesture(const KelGesture& gesture) {
  if (!ActiveInputUIElement) return false;
  if (const UIElementPtr captor = FindCaptor(gesture.TouchID))
    return captor->HandleGesture(gesture);

  // A handler may capture or release touches, which would upset a loop over the member itself. The
  // copy also keeps the elements alive.
  const std::vector<Capture> captures = touchCapture;
  for (const Capture& capture : captures) {
    if (capture.element->HandleGesture(gesture)) return true;
  }
  // Read again, because a captor that declined the gesture may still have changed the active
  // element.
  const UIElementPtr active = ActiveInputUIElement;
  return active && active->HandleGesture(gesture);
}

void KelUI::CaptureTouch(int touchID, UIElementPtr captureElement) {
  if (!captureElement) throw std::invalid_argument("There is no element to capture the touch");
  const auto found = std::ranges::find(touchCapture, touchID, &Capture::touchID);
  if (found == touchCapture.end()) {
    touchCapture.push_back({touchID, std::move(captureElement)});
  } else {
    // A touch has one captor at most; a later capture takes over the entry and its place in the
    // order.
    found->element = std::move(captureElement);
  }
}

void KelUI::ReleaseTouch(int touchID, const UIElement& captureElement) {
  // An element that has lost the touch to another cannot end the new holder's capture.
  if (FindCaptor(touchID).get() == &captureElement) EndCapture(touchID);
}

UIElementPtr KelUI::FindCaptor(int touchID) const {
  const auto found = std::ranges::find(touchCapture, touchID, &Capture::touchID);
  return found == touchCapture.end() ? nullptr : found->element;
}

void KelUI::EndCapture(int touchID) {
  std::erase_if(touchCapture, [=](const Capture& capture) { return capture.touchID == touchID; });
}

void KelUI::BeginDrag(UIElementPtr initiator, int touchID, std::any obj,
                      std::shared_ptr<KelImage> image, float offsetX, float offsetY) {
  if (!initiator || !obj.has_value()) {
    throw std::invalid_argument("A drag needs an element that starts it and an object to carry");
  }
  // `fingerPosition` starts empty. A drag that is replaced here gets neither the completed nor the
  // cancelled call.
  drag = Drag{std::move(initiator), touchID, std::move(obj), std::move(image), {offsetX, offsetY}};
}

void KelUI::ContinueDrag(UIElement& active, const KelTouch& touch) {
  if (touch.TouchState == EKelTouchState::Pressed) return;
  if (touch.TouchState == EKelTouchState::Moved) drag->fingerPosition = touch.Position;
  // `DragHover` may start another drag, which would overwrite the record while its object is in
  // use.
  const Drag current = *drag;
  active.DragHover(*current.initiator, current.object, touch);
}

void KelUI::EndDrag(UIElement& active, const KelTouch& touch) {
  const Drag ending = *drag;
  // The drag is cleared after the callbacks, so `InDrag` is still true within them, and a drag
  // begun in one of them is cleared as well.
  const ScopeExit clearDrag([this] { drag.reset(); });

  // Only a release can drop; a touch that ends in another way has no target and cancels. A target
  // that refuses in `HandleDrop` cancels too, so the initiator hears one of the two outcomes.
  const UIElementPtr target = touch.TouchState == EKelTouchState::Released
                                  ? active.AcceptsDrop(*ending.initiator, ending.object, touch)
                                  : nullptr;
  if (target && target->HandleDrop(*ending.initiator, ending.object, touch)) {
    ending.initiator->HandleDragCompleted(ending.object);
  } else {
    ending.initiator->HandleDragCancelled(ending.object);
  }
}

}  // namespace Kelvane
