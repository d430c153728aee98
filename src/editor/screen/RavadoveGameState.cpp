/*
 * Points the host's main camera to match the screen's own and then draws the model, unless
 * `drawModel` is off.
 */
#include "editor/screen/RavadoveGameState.h"

#include "editor/screen/HostCamera.h"
#include "engine/core/KelGame.h"
#include "host/Graphics.h"

namespace Carvex {

// The cast also passes a null state through as null.
RavadoveGameState* RavadoveGameState::GetCurrent() {
  return dynamic_cast<RavadoveGameState*>(KelGame::Instance->GetCurrentGameState().get());
}

RavadoveGameState::RavadoveGameState() {
  // Faint panels, so that the model shows through them.
  UIBackgroundAlpha = 0.15f;
}

void RavadoveGameState::Draw3D() {
  EditorGameState::Draw3D();
  if (!drawModel) return;
  PlaceHostCamera(Host::Graphics::Get().GetMainCamera(), *Camera);
  GetModel().DrawMesh();
}

}  // namespace Carvex
