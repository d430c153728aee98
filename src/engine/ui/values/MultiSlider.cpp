/*
 * Holds one level from 0 to 1 for each thumb, in the same order as the knobs that show them.
 * `Grab` chooses the thumb, `HandleGesture` moves it, and both share `activeSlider` and `slid`.
 * Levels are kept as they lie on the track; `ApplyInversion` converts them on the way in from
 * `SetLevel` and out to `ChangeAction`.
 */
#include "engine/ui/values/MultiSlider.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/draw/KelUI.h"
#include "engine/util/KelUtil.h"

namespace Kelvane {
namespace {

/// A thumb that has moved further than this has slid.
constexpr float kSlideThreshold = 0.01f;

}  // namespace

MultiSlider::MultiSlider(const std::string& imageName, int numSliders, bool isHorizontal)
    : SliderBase(imageName, isHorizontal) {
  // Checked before `resize`, which would turn a negative count into a huge size.
  if (numSliders < 1) throw std::invalid_argument("A slider needs at least one thumb");
  levels.resize(numSliders);
  for (int i = 0; i < numSliders; ++i) levelImageElements.push_back(AddKnob());
}

void MultiSlider::SetLevel(int sliderIndex, float level) {
  levels.at(sliderIndex) = KelUtil::Saturate(ApplyInversion(level));
  UpdateContentLayout();
}

void MultiSlider::UpdateContentLayout() {
  for (std::size_t i = 0; i < levels.size(); ++i) PlaceKnob(*levelImageElements[i], levels[i]);
  SliderBase::UpdateContentLayout();
}

float MultiSlider::Grab(float touchedLevel) {
  activeSlider = GetClosestSlider(touchedLevel);
  slid = false;
  return levels[activeSlider];
}

// Levels 0.5 and 0.5 give thumb 1 for a touch anywhere, since a tie goes to the later one; levels
// 1 and 1 give thumb 0.
int MultiSlider::GetClosestSlider(float level) const {
  int closest = 0;
  float best = std::numeric_limits<float>::max();
  for (int i = 0; i < std::ssize(levels); ++i) {
    // Of stacked thumbs the last is taken, but at the far end only the first can move.
    const float distance = std::abs(levels[i] - level);
    if (distance < best || (distance == best && levels[i] < 1)) {
      best = distance;
      closest = i;
    }
  }
  return closest;
}

bool MultiSlider::HandleGesture(const KelGesture& gesture) {
  if (const auto dragged = GetDraggedLevel(gesture)) {
    slid |= std::abs(levels[activeSlider] - startLevel) > kSlideThreshold;
    MoveActiveSlider(*dragged);
    return true;
  }
  if (gesture.GestureType == EKelGestureType::Tap) {
    if (const auto level = GetLevelAt(gesture.Position)) MoveActiveSlider(*level);
  }
  return SliderBase::HandleGesture(gesture);
}

// With levels 0.2 and 0.5, dragging thumb 0 to 0.7 before it has slid stops it at 0.5 and makes
// thumb 1 active for the next event. `moved` keeps the old index, so the stored level and the
// callback still belong to thumb 0.
void MultiSlider::MoveActiveSlider(float level) {
  const int moved = activeSlider;
  level = KelUtil::Saturate(level);

  // A thumb that is blocked before it has slid hands the touch on to the one in its way.
  const auto stopAt = [&](int neighbor) {
    level = levels[neighbor];
    if (!slid) activeSlider = neighbor;
  };
  if (EnforceOrder) {
    if (moved > 0 && level < levels[moved - 1]) stopAt(moved - 1);
    if (moved + 1 < std::ssize(levels) && level > levels[moved + 1]) stopAt(moved + 1);
  }

  levels[moved] = level;
  if (const auto action = ChangeAction) action(moved, ApplyInversion(level));
  UpdateContentLayout();
}

HorizontalMultiSlider::HorizontalMultiSlider(const std::string& imageName, int numSliders)
    : MultiSlider(imageName, numSliders, true) {
  AddTrack(4 * KelUI::DefaultScale);
}

void VerticalMultiSlider::SetLayout(const UILayout& layout, const UIElement* parent) {
  MultiSlider::SetLayout(layout, parent);
  ReachLeftOf(layout);
}

}  // namespace Kelvane
