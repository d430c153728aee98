#pragma once

#include <functional>
#include <string>

#include "engine/ui/values/SliderBase.h"

namespace Kelvane {

/// One knob, which a touch places and a drag moves.
class Slider : public SliderBase {
 public:
  Slider(const std::string& imageName, bool isHorizontal);

  /// Moves the knob without calling `ChangeAction`.
  void SetLevel(float newLevel) { UpdateLevel(ApplyInversion(newLevel), false); }

  UILayout GetInputLayout() const override;
  void UpdateContentLayout() override;
  bool HandleGesture(const KelGesture& gesture) override;

  std::function<void(float level)> ChangeAction;
  /// When set, its rectangle catches the slider's touches. Weak, as it is often a parent.
  std::weak_ptr<UIElement> InputElement;

 protected:
  float Grab(float touchedLevel) override;

  const UIElementPtr levelImageElement;

 private:
  void UpdateLevel(float newLevel, bool sendChange);

  float level = 0;
};

class HorizontalSlider : public Slider {
 public:
  HorizontalSlider();

  Vector2 GetContentSize() override { return {0, Slider::GetContentSize().Y}; }
  void SetLayout(const UILayout& layout, const UIElement* parent) override;
};

class VerticalSlider : public Slider {
 public:
  VerticalSlider();

  Vector2 GetContentSize() override { return {Slider::GetContentSize().X, 0}; }
  void SetLayout(const UILayout& layout, const UIElement* parent) override;
};

/// A pointer with no track, to stand at the right of a scale.
class VerticalPointer : public Slider {
 public:
  VerticalPointer() : Slider("VerticalPointer", false) {}

  Vector2 GetContentSize() override { return {Slider::GetContentSize().X, 0}; }
  void SetLayout(const UILayout& layout, const UIElement* parent) override;
};

}  // namespace Kelvane
