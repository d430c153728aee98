/*
 * Tries rising scales until the size fits, dividing the original size each time so that truncation
 * does not add up.
 */
#include "engine/core/screen/ScreenScaleFit.h"

#include "math/Convert.h"

namespace Kelvane {

ScaledScreen ScreenScaleFit::Apply(int width, int height) const {
  const auto isTooLarge = [this](const ScaledScreen& screen) {
    return (MaxHeight > 0 && screen.Height > MaxHeight) ||
           (MaxWidth > 0 && screen.Width > MaxWidth);
  };

  ScaledScreen fit{width, height, 1};
  while (isTooLarge(fit)) {
    const float scale = fit.Scale + Step;
    const ScaledScreen next{TruncateToInt(width / scale), TruncateToInt(height / scale), scale};
    // A Step of 0 leaves the scale unchanged and would otherwise loop forever.
    if (!(scale > fit.Scale) || next.Height < MinHeight || next.Width < MinWidth) break;
    fit = next;
  }
  return fit;
}

}  // namespace Kelvane
