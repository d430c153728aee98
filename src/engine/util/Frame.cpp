#include "engine/util/Frame.h"

namespace Kelvane {

void Frame::Reset() {
  ScreenWidth = ScreenHeight = 0;
  ScreenScale = 1;
  PixelScale = 0;
  SecondsElapsed = 0;
  TotalSecondsElapsed = 0;
  SupportsTouch = IsTouchOnly = false;
  Random.RandomizeSeed();
}

}  // namespace Kelvane
