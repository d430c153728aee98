#include "engine/ui/values/SliderBase.h"

#include <cmath>

#include "engine/core/content/ImageRegistry.h"
#include "engine/draw/KelImage.h"
#include "engine/draw/KelUI.h"
#include "engine/ui/widgets/ImageElement.h"

namespace Kelvane {

SliderBase::SliderBase(const std::string& imageName, bool isHorizontal)
    : isHorizontal(isHorizontal), levelImage(FindImage(imageName)) {}

UIElementPtr SliderBase::AddKnob() { return Add<ImageElement>(levelImage); }

void SliderBase::AddTrack(float thickness) {
  const auto track = std::make_shared<UIElement>();
  track->BackgroundColor = KelColor::Black;
  if (isHorizontal) {
    track->SetAlignment(EHorizontalAlignment::Stretch, EVerticalAlignment::Center);
    track->Height = thickness;
  } else {
    track->SetAlignment(EHorizontalAlignment::Center, EVerticalAlignment::Stretch);
    track->Width = thickness;
  }
  Insert(0, track);
}

void SliderBase::PlaceKnob(UIElement& knob, float level) const {
  float& padding = isHorizontal ? knob.HorizontalPadding : knob.VerticalPadding;
  padding = GetTrackLength() * level - std::ceil(Along(GetKnobSize()) * 0.5f);
}

Vector2 SliderBase::GetKnobTexels() const {
  if (!levelImage) return {};
  return {static_cast<float>(levelImage->Width), static_cast<float>(levelImage->Height)};
}

Vector2 SliderBase::GetKnobSize() const { return GetKnobTexels() * KelUI::DefaultScale; }

void SliderBase::ReachLeftOf(const UILayout& layout) {
  const float reach = GetKnobSize().X;
  SetInputLayout({layout.Offset - Vector2(reach, 0), layout.Width + reach, layout.Height});
}

std::optional<float> SliderBase::GetLevelAt(Vector2 position) const {
  if (GetTrackLength() <= 0) return std::nullopt;
  return Along(position - ContentLayout.Offset) / GetTrackLength();
}

std::optional<float> SliderBase::GetDraggedLevel(const KelGesture& gesture) const {
  const bool dragsKnob =
      gesture.GestureType == EKelGestureType::Drag && gesture.TouchID == captureTouchID;
  if (!dragsKnob || GetTrackLength() <= 0) return std::nullopt;
  return startLevel + (Along(gesture.Position) - startOffset) / GetTrackLength();
}

bool SliderBase::HandleTouch(const KelTouch& touch) {
  if (touch.HasEnded() && touch.TouchID == captureTouchID) {
    captureTouchID.reset();
    ReleaseTouch(touch.TouchID);
    return true;
  }
  if (touch.TouchState != EKelTouchState::Pressed) return Dock::HandleTouch(touch);

  if (const auto level = GetLevelAt(touch.Position)) {
    captureTouchID = touch.TouchID;
    CaptureTouch(touch.TouchID);
    startOffset = Along(touch.Position);
    startLevel = Grab(*level);
  }
  return true;
}

}  // namespace Kelvane
