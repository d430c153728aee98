#pragma once

#include "editor/edit/Carvex.h"
#include "engine/core/camera/BlockEntityCamera.h"
#include "engine/util/KelUtil.h"
#include "host/Camera.h"

namespace Carvex {

/// Makes one of the host's cameras see what the orbit camera sees.
inline void PlaceHostCamera(Host::Camera& hostCamera, const BlockEntityCamera& camera) {
  hostCamera.Position = camera.GetPosition();
  hostCamera.LookAt(camera.GetTargetPosition(), camera.GetUp());
  hostCamera.FieldOfView = KelUtil::ToDegrees(camera.FieldOfView);
}

}  // namespace Carvex
