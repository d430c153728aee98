/*
 * Holds a single level from 0 to 1 and moves its knob to wherever the track is touched or dragged.
 * Both `Grab` and `HandleGesture` go through `UpdateLevel`, which clamps, calls `ChangeAction` and
 * places the knob. `HorizontalSlider` and `VerticalSlider` add padding and a track, and widen the
 * input area after each layout.
 */
#include "engine/ui/values/Slider.h"

#include "engine/util/KelUtil.h"

namespace Kelvane {
namespace {

/// The track's thickness in pixels for each texel of the knob.
constexpr float kTrackThickness = 0.25f;

UILayout Inflate(const UILayout& layout, Vector2 margin) {
  return {layout.Offset - margin, layout.Width + 2 * margin.X, layout.Height + 2 * margin.Y};
}

}  // namespace

Slider::Slider(const std::string& imageName, bool isHorizontal)
    : SliderBase(imageName, isHorizontal), levelImageElement(AddKnob()) {
  if (isHorizontal) levelImageElement->VerticalAlignment = EVerticalAlignment::Center;
}

UILayout Slider::GetInputLayout() const {
  const UIElementPtr element = InputElement.lock();
  return element ? element->GetInputLayout() : SliderBase::GetInputLayout();
}

void Slider::UpdateContentLayout() {
  PlaceKnob(*levelImageElement, level);
  SliderBase::UpdateContentLayout();
}

float Slider::Grab(float touchedLevel) {
  UpdateLevel(touchedLevel, true);
  return level;
}

bool Slider::HandleGesture(const KelGesture& gesture) {
  const auto dragged = GetDraggedLevel(gesture);
  if (!dragged) return SliderBase::HandleGesture(gesture);
  UpdateLevel(*dragged, true);
  return true;
}

// The level is stored before the action runs, so an action that reads the slider sees the new one.
// The action is called through a copy and may replace `ChangeAction` meanwhile.
void Slider::UpdateLevel(float newLevel, bool sendChange) {
  level = KelUtil::Saturate(newLevel);
  if (const auto action = ChangeAction; action && sendChange) action(ApplyInversion(level));
  UpdateContentLayout();
}

HorizontalSlider::HorizontalSlider() : Slider("HorizontalSlider", true) {
  HorizontalPadding = GetKnobSize().X * 0.5f;
  AddTrack(GetKnobTexels().Y * kTrackThickness);
}

void HorizontalSlider::SetLayout(const UILayout& layout, const UIElement* parent) {
  Slider::SetLayout(layout, parent);
  // Input reaches half a knob past the content at each end: content 100 wide that starts at 10,
  // with a knob 20 wide, takes input from 0 over a width of 120.
  SetInputLayout(Inflate(ContentLayout, {GetKnobSize().X * 0.5f, 0}));
}

VerticalSlider::VerticalSlider() : Slider("VerticalSlider", false) {
  VerticalPadding = GetKnobSize().Y * 0.5f;
  levelImageElement->HorizontalAlignment = EHorizontalAlignment::Center;
  AddTrack(GetKnobTexels().X * kTrackThickness);
}

void VerticalSlider::SetLayout(const UILayout& layout, const UIElement* parent) {
  Slider::SetLayout(layout, parent);
  SetInputLayout(Inflate(ContentLayout, {0, GetKnobSize().Y * 0.5f}));
}

void VerticalPointer::SetLayout(const UILayout& layout, const UIElement* parent) {
  Slider::SetLayout(layout, parent);
  ReachLeftOf(layout);
}

}  // namespace Kelvane
