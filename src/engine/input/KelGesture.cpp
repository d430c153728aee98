/*
 * Scales the tap tolerance with screen density: 160 PPI gives 40.
 */
#include "engine/input/KelGesture.h"

#include "engine/util/Frame.h"

namespace Kelvane {

float KelGesture::MaxStationaryDistance() {
  return static_cast<float>(Frame::GetScreenPPI()) * 0.25f;
}

}  // namespace Kelvane
