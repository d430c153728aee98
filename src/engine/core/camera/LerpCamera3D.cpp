/*
 * Moves three vectors by one shared fraction per update.
 */
#include "engine/core/camera/LerpCamera3D.h"

#include <utility>

namespace Kelvane {

void LerpCamera3D::Update(float /*secondsElapsed*/) {
  const float amount = std::exchange(MoveInstantly, false) ? 1 : Lerp;
  SetPosition(Vector3::Lerp(position, DesiredPosition, amount));
  SetUp(Vector3::Lerp(up, DesiredUp, amount));
  SetForward(Vector3::Lerp(forward, DesiredForward, amount));
  // Forward +Z crossed with up +Y gives -X, hence the minus sign.
  Right = -Vector3::Cross(forward, up);
}

}  // namespace Kelvane
