/*
 * Scrolls a row of equally wide slots by one offset and wraps it so that the row has no end.
 * Swipes and released touches only set desiredOffset, and each drawn frame then moves offset part
 * of the way there. A drag changes both at once. Menu keys are ignored until the two are equal
 * again.
 */
#include "engine/ui/lists/FlipList.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/core/KelGame.h"
#include "engine/input/KelInputManager.h"
#include "engine/util/KelUtil.h"
#include "math/Convert.h"

namespace Kelvane {
namespace {

/// The share of the remaining way that the strip covers in a frame.
constexpr float kGlideRate = 0.4f;

}  // namespace

FlipList::FlipList(float childWidth) : childWidth(childWidth) {
  // The negated test also rejects NaN, which a test for zero or less would let through.
  if (!(childWidth > 0)) throw std::invalid_argument("The slots of a flip list need a width");
}

int FlipList::GetCount() const { return static_cast<int>(children.size()); }

int FlipList::GetLeftmostElement() const { return TruncateToInt(offset / childWidth); }

// Corrects by one strip width at most, so the new offset must lie within one width of the valid
// range. With a strip of 300, 310 becomes 10 and -20 becomes 280. The target is left alone, so
// callers have to keep desiredOffset in step.
void FlipList::SetOffset(float newOffset) {
  offset = newOffset;
  if (newOffset >= GetStripWidth()) offset -= GetStripWidth();
  if (newOffset < 0) offset += GetStripWidth();
  UpdateContentLayout();
}

void FlipList::SetSelectedIndex(int index) {
  if (children.empty()) return;
  const int wrapped = index < 0 ? GetCount() - 1 : index < GetCount() ? index : 0;
  const int previous = std::exchange(SelectedIndex, wrapped);
  if (ContentLayout.Contains(children[wrapped]->ContentLayout)) return;

  // Decided before wrapping, so that stepping past the last child goes on to the right.
  if (index > previous) {
    SwipeRight();
  } else {
    SwipeLeft();
  }
}

void FlipList::SelectChild(const UIElement& child) {
  const auto found = std::ranges::find(children, &child, &UIElementPtr::get);
  if (found == children.end()) throw std::invalid_argument("The element is not in the flip list");
  SetSelectedIndex(static_cast<int>(found - children.begin()));
}

void FlipList::SwipeLeft() {
  // Offset 0 and a full strip width show the same picture, so the jump gives the glide room to the
  // left without going negative.
  if (offset == 0) offset = GetStripWidth();
  const float intoSlot = std::fmod(offset, childWidth);
  // On a boundary it goes back a whole slot, otherwise to the start of the current one. With slots
  // of 100, 200 leads to 100 and 250 to 200.
  desiredOffset = offset - (intoSlot == 0 ? childWidth : intoSlot);
}

void FlipList::SwipeRight() {
  desiredOffset = offset + (childWidth - std::fmod(offset, childWidth));
}

void FlipList::UpdateContentLayout() {
  // With four slots of 100 and an offset of 150, the children land at 250, -50, 50 and 150.
  float x = -offset;
  for (const UIElementPtr& child : GetChildElements()) {
    // A child that has left at the left comes round to the right end.
    const float place = x < -childWidth ? x + GetStripWidth() : x;
    child->SetLayout({ContentLayout.Offset + Vector2(place, 0), childWidth, ContentLayout.Height},
                     this);
    x += childWidth;
  }
}

void FlipList::Glide() {
  // A swipe to the right can come to rest at exactly the strip width, which SetOffset wraps to 0.
  // The target must follow, or the strip would glide all the way round again.
  if (offset == desiredOffset) {
    SetOffset(offset);
    desiredOffset = offset;
    return;
  }
  // A frame covers only a share of the remaining way, so the last unit is snapped. HandleInput
  // needs the two offsets to become exactly equal.
  const bool arrived = std::abs(desiredOffset - offset) < 1;
  offset = arrived ? desiredOffset : KelUtil::Lerp(offset, desiredOffset, kGlideRate);
  UpdateContentLayout();
}

void FlipList::DrawContents() {
  // The flags are refreshed on every draw because SelectedIndex can be assigned from outside
  // without notice.
  for (int i = 0; i < GetCount(); ++i) {
    if (auto* item = dynamic_cast<IFlipListItem*>(children[i].get())) {
      item->SetIsSelected(i == SelectedIndex);
    }
  }
  Glide();
  for (const UIElementPtr& child : GetChildElements()) {
    if (child->ContentLayout.Intersects(ContentLayout)) child->Draw();
  }
}

void FlipList::HandleInput(KelInputManager& inputManager) {
  ListUIElement::HandleInput(inputManager);
  if (offset != desiredOffset || children.empty()) return;

  if (inputManager.WasClicked("MenuRight")) {
    SetSelectedIndex(SelectedIndex + 1);
  } else if (inputManager.WasClicked("MenuLeft")) {
    SetSelectedIndex(SelectedIndex - 1);
  } else {
    return;
  }
  PlaySwipeSound();
}

bool FlipList::HandleTouch(const KelTouch& touch) {
  if (touch.TouchState == EKelTouchState::Released && CanMove()) {
    // Letting go settles on the nearer boundary: with slots of 100, 230 goes to 200 and 270 to
    // 300.
    const float intoSlot = std::fmod(offset, childWidth);
    desiredOffset = offset - intoSlot + (intoSlot > childWidth * 0.5f ? childWidth : 0);
  }
  return ListUIElement::HandleTouch(touch);
}

bool FlipList::HandleGesture(const KelGesture& gesture) {
  const bool movesStrip =
      !children.empty() && CanMove() && std::abs(gesture.Delta.X) > std::abs(gesture.Delta.Y);
  if (movesStrip && gesture.GestureType == EKelGestureType::Flick) {
    PlaySwipeSound();
    if (gesture.Delta.X > 0) {
      SwipeLeft();
    } else {
      SwipeRight();
    }
    // The target may equal the strip width, so the index is wrapped: with three slots of 100, 300
    // gives 3 and then 0.
    SelectedIndex = KelUtil::Mod(RoundToInt(desiredOffset / childWidth), GetCount());
    return true;
  }
  if (movesStrip && gesture.GestureType == EKelGestureType::Drag) {
    SetOffset(offset - gesture.Delta.X);
    desiredOffset = offset;
    return true;
  }
  return ListUIElement::HandleGesture(gesture);
}

void FlipList::PlaySwipeSound() const {
  if (!SwipeSound.empty()) KelGame::Instance->PlaySound(SwipeSound);
}

}  // namespace Kelvane
