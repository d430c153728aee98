/*
 * Runs a timed fade and shows it as a tinted rectangle. Each fade request stores its settings and
 * restarts the clock, and Update turns the elapsed time into currentValue, which sets both
 * visibility and colour. The last value stays in force after the fade ends.
 */
#include "engine/toolkit2d/effects/ScreenFade.h"

#include "engine/util/Frame.h"

namespace Kelvane {

ScreenFade::ScreenFade() {
  Depth = 0.001f;
  DrawAbsolute = true;
  X = -1;
  Y = -1;
}

ScreenFade::ScreenFade(KelColor fadeColor, float depth) : ScreenFade() {
  FadeColor = fadeColor;
  Depth = depth;
}

void ScreenFade::FadeOut(float seconds) {
  Fade(seconds, EasingType::None, EasingFunction::Linear, false, false);
}

void ScreenFade::FadeIn(float seconds) {
  Fade(seconds, EasingType::None, EasingFunction::Linear, true, false);
}

void ScreenFade::Fade(float seconds, EasingType type, EasingFunction function, bool invertFade,
                      bool ramp, KelColor color) {
  // Set before the fade starts, because starting it already computes the rectangle's colour.
  FadeColor = color;
  Fade(seconds, type, function, invertFade, ramp);
}

void ScreenFade::Fade(float seconds, EasingType type, EasingFunction function, bool invertFade,
                      bool ramp) {
  fadeSeconds = seconds;
  easingType = type;
  easingFunction = function;
  invert = invertFade;
  rampUpDown = ramp;
  secondsSoFar = 0;
  fading = true;
  // A zero-length update applies the first value at once, so no frame shows the state of the
  // previous fade.
  Update(0);
}

void ScreenFade::Update(float secondsElapsed) {
  if (fading) {
    secondsSoFar += secondsElapsed;
    // The time is cut to the exact length, so the last value is computed at progress 1 and then
    // held.
    if (secondsSoFar > fadeSeconds) {
      secondsSoFar = fadeSeconds;
      fading = false;
    }
    float progress = Easing::Progress(secondsSoFar, fadeSeconds);
    if (invert) progress = 1 - progress;
    if (rampUpDown) progress = Easing::RampUpDown(progress);
    currentValue = Easing::Ease(progress, easingFunction, easingType);
  }
  if (currentValue <= 0) {
    Visible = false;
    return;
  }
  Visible = true;
  if (IsFullscreen) DestRectangle = {-1, -1, Frame::ScreenWidth + 2, Frame::ScreenHeight + 2};
  Color = KelColor::Lerp(KelColor::Transparent, FadeColor, currentValue);
}

}  // namespace Kelvane
