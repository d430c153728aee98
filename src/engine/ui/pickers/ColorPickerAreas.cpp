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
  // The first touch comes down through the picker, which is alive then. Only a touch captured
  // since can still arrive once the picker is gone.
  if (!knowsPicker) {
    livePicker = colorPicker.weak_from_this();
    knowsPicker = true;
  }
  const UIElementPtr picker = livePicker.lock();
  if (!picker) return true;
  if (touch.TouchState == EKelTouchState::Pressed) CaptureTouch(touch.TouchID);
  // Any finger that presses or moves on the area steers it, also one that slid in from elsewhere.
  if (touch.TouchState == EKelTouchState::Pressed || touch.TouchState == EKelTouchState::Moved) {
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
