#pragma once

#include "engine/toolkit2d/effects/Easing.h"
#include "engine/toolkit2d/scene/KelRectangle.h"

namespace Kelvane {

/// Covers the screen with a colour whose strength follows an easing curve over a given time: a fade
/// to the colour, a fade in from it, or a flash up and down. A new fade starts from its own
/// beginning.
class ScreenFade : public KelRectangle {
 public:
  ScreenFade();
  ScreenFade(KelColor fadeColor, float depth);

  /// From nothing to the fade colour, linearly.
  void FadeOut(float fadeSeconds);
  /// From the fade colour to nothing, linearly.
  void FadeIn(float fadeSeconds);
  void Fade(float fadeSeconds, EasingType easingType, EasingFunction easingFunction, bool invert,
            bool rampUpDown);
  void Fade(float fadeSeconds, EasingType easingType, EasingFunction easingFunction, bool invert,
            bool rampUpDown, KelColor fadeColor);

  void Update(float secondsElapsed) override;

  /// 1 when nothing of the fade colour shows, 0 when it covers the screen.
  float GetCurrentValue() const { return 1 - currentValue; }
  bool IsFading() const { return fading; }

  KelColor FadeColor = KelColor::Black;
  /// Sizes the rectangle one pixel beyond the screen on every side at each update.
  bool IsFullscreen = true;

 private:
  bool fading = false;
  bool rampUpDown = false;
  float fadeSeconds = 0;
  float secondsSoFar = 0;
  EasingType easingType = EasingType::None;
  EasingFunction easingFunction = EasingFunction::Step;
  float currentValue = 0;
  bool invert = false;
};

}  // namespace Kelvane
