/*
 * Derives whole-number pixel densities from the device's dpi, and returns the shared frame state
 * to its starting values with a fresh random seed.
 */
#include "engine/util/Frame.h"

#include "host/Device.h"
#include "math/Convert.h"

namespace Kelvane {

int Frame::GetDevicePPI() {
  const float dpi = Host::Device::Get().Dpi;
  return dpi > 0 ? TruncateToInt(dpi) : DefaultPPI;
}

int Frame::GetScreenPPI() {
  // Truncates twice: 401.5 dpi at scale 2 gives 401, then 200.
  return TruncateToInt(static_cast<float>(GetDevicePPI()) / ScreenScale);
}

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
