#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/values/SliderBase.h"

namespace Kelvane {

/// Several thumbs on one track. A touch picks the nearest, a drag moves it, and a tap brings it to
/// the finger.
class MultiSlider : public SliderBase {
 public:
  /// Throws `std::invalid_argument` for fewer than one thumb.
  MultiSlider(const std::string& imageName, int numSliders, bool isHorizontal);

  /// Places a thumb whatever the order, without calling `ChangeAction`. Throws
  /// `std::out_of_range` for a bad index.
  void SetLevel(int sliderIndex, float level);

  void UpdateContentLayout() override;
  bool HandleGesture(const KelGesture& gesture) override;

  std::function<void(int sliderIndex, float level)> ChangeAction;
  /// Keeps the user from moving a thumb past its neighbours.
  bool EnforceOrder = true;

 protected:
  float Grab(float touchedLevel) override;

 private:
  int GetClosestSlider(float level) const;
  void MoveActiveSlider(float level);

  std::vector<float> levels;
  std::vector<UIElementPtr> levelImageElements;
  int activeSlider = 0;
  /// Whether the active thumb has left its place during this touch.
  bool slid = false;
};

class HorizontalMultiSlider : public MultiSlider {
 public:
  explicit HorizontalMultiSlider(int numSliders)
      : HorizontalMultiSlider("HorizontalSlider", numSliders) {}
  HorizontalMultiSlider(const std::string& imageName, int numSliders);

  Vector2 GetContentSize() override { return {0, MultiSlider::GetContentSize().Y}; }
};

class VerticalMultiSlider : public MultiSlider {
 public:
  explicit VerticalMultiSlider(int numSliders)
      : VerticalMultiSlider("VerticalPointer", numSliders) {}
  VerticalMultiSlider(const std::string& imageName, int numSliders)
      : MultiSlider(imageName, numSliders, false) {}

  Vector2 GetContentSize() override { return {MultiSlider::GetContentSize().X, 0}; }
  void SetLayout(const UILayout& layout, const UIElement* parent) override;
};

}  // namespace Kelvane
