#include "engine/ui/pickers/ColorPickerAreas.h"

#include "engine/draw/KelImage.h"
#include "engine/ui/layout/Dock.h"
#include "engine/ui/pickers/ColorPicker.h"
#include "engine/ui/pickers/ColorRamp.h"
#include "engine/util/KelUtil.h"

namespace Kelvane {
namespace {

float GetFraction(float distance, float length) {
  return length > 0 ? KelUtil::Saturate(distance / length) : 0;
}

}  // namespace

bool ColorPickerArea::HandleTouch(const KelTouch& touch) {
  if (touch.HasEnded()) {
    ReleaseTouch(touch.TouchID);
    return true;
  }
  if (touch.TouchState == EKelTouchState::Pressed) {
    CaptureTouch(touch.TouchID);
    livePicker = colorPicker.weak_from_this();
  }
  // A finger that slides over from an arrow or a button leaves the colour alone.
  const UIElementPtr picker = HaveTouchCapture ? livePicker.lock() : nullptr;
  if (picker && touch.TouchState != EKelTouchState::Held) {
    const Vector2 inside = touch.Position - ContentLayout.Offset;
    Pick(GetFraction(inside.X, ContentLayout.Width), GetFraction(inside.Y, ContentLayout.Height));
  }
  return true;
}

HuePicker::HuePicker(ColorPicker& colorPicker, const std::shared_ptr<KelImage>& hueImage, int width)
    : ColorPickerArea(colorPicker) {
  MakeChild<Dock>()->Add<ColorRamp>(hueImage, width, hueImage->Height);
}

void HuePicker::Pick(float /*x*/, float y) { colorPicker.SetHue((1 - y) * MaxHue); }

void SaturationValuePicker::Pick(float x, float y) {
  colorPicker.SetBrightness(x);
  colorPicker.SetSaturation(1 - y);
}

}  // namespace Kelvane
