#pragma once

#include <memory>

#include "engine/ui/layout/UIElementWrapper.h"

namespace Kelvane {

class ColorPicker;

/// An area of a colour picker that follows every finger that presses or moves on it. One that
/// lands on it is followed until it lifts, also when it strays outside. The picker owns the area.
class ColorPickerArea : public UIElementWrapper {
 public:
  bool HandleTouch(const KelTouch& touch) override;
  bool HandleGesture(const KelGesture& /*gesture*/) override { return true; }

 protected:
  explicit ColorPickerArea(ColorPicker& colorPicker) : colorPicker(colorPicker) {}

  /// Both run from 0 to 1, from the top left corner.
  virtual void Pick(float x, float y) = 0;

  ColorPicker& colorPicker;

 private:
  /// Set by the first touch: a touch that the area captures may outlive the picker.
  std::weak_ptr<UIElement> livePicker;
  bool knowsPicker = false;
};

class HuePicker : public ColorPickerArea {
 public:
  /// The hue at the top of the bar. A full turn would be out of range.
  static constexpr float MaxHue = 359.9f;

  HuePicker(ColorPicker& colorPicker, const std::shared_ptr<KelImage>& hueImage, int width);

 protected:
  void Pick(float x, float y) override;
};

class SaturationValuePicker : public ColorPickerArea {
 public:
  explicit SaturationValuePicker(ColorPicker& colorPicker) : ColorPickerArea(colorPicker) {}

 protected:
  void Pick(float x, float y) override;
};

}  // namespace Kelvane
