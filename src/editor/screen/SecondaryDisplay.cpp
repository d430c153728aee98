/*
 * Draws the document's model, and its ground if that is a full plane, for a camera of its own on
 * the upper screen. Model and ground go to one drawing layer, the only one in this camera's mask.
 * The mode decides whether the camera follows the editor's, stays put or draws nothing.
 */
#include "editor/screen/SecondaryDisplay.h"

#include <array>

#include "editor/screen/HostCamera.h"
#include "engine/ui/states/EditorGameState.h"
#include "host/Graphics.h"
#include "voxel/BlockScene.h"

namespace Carvex {

SecondaryDisplay::SecondaryDisplay(EditorContext& context)
    : context(context),
      camera(Host::Graphics::Get().CreateCamera("3D Camera")),
      material(Host::Graphics::Get().FindMaterial("TextureMaterialSolid")) {
  camera->NearPlane = 1;
  camera->FarPlane = 5000;
  camera->TargetDisplay = Host::Display::Upper;
  camera->CullingMask = 1u << Layer;
}

SecondaryDisplay::~SecondaryDisplay() { Host::Graphics::Get().DestroyCamera(*camera); }

void SecondaryDisplay::SetBackgroundColor(KelColor color) {
  camera->BackgroundColor = color.ToNativeColor();
}

void SecondaryDisplay::ToggleCameraMode() {
  constexpr std::array kMessages{"Upper Camera Enabled", "Upper Camera Frozen", "Upper Camera Off"};
  // The messages stand in the order of the enum, whose values index them. From Off, (2 + 1) % 3
  // gives 0, which is Enabled again.
  const std::size_t next = (static_cast<std::size_t>(CameraMode) + 1) % kMessages.size();
  CameraMode = static_cast<ISecondaryCameraMode>(next);
  context.GetScreen().SetInfoText(kMessages[next]);
}

void SecondaryDisplay::Draw() {
  if (CameraMode == ISecondaryCameraMode::Off || !material) return;
  // When frozen, the camera keeps its last place, but the model is still drawn, so edits go on
  // showing.
  if (CameraMode == ISecondaryCameraMode::Enabled) PlaceHostCamera(*camera, *context.GetCamera());

  const BlockScene& scene = context.GetWorkspace().GetBlockScene();
  scene.Model->GetMeshBuilder()->DrawMesh(Matrix::Identity, *material, Layer);
  if (scene.GroundType == EGroundType::FullPlane) DrawGround(scene.GroundColor);
}

void SecondaryDisplay::DrawGround(KelColor color) {
  // The ground is one large quad, rebuilt only when its colour changes.
  if (color != groundColor) {
    groundColor = color;
    constexpr float kReach = 2000;
    groundMesh.BeginRenderMesh();
    groundMesh.AddQuad({-kReach, 0, -kReach}, color, {-kReach, 0, kReach}, color,
                       {kReach, 0, kReach}, color, {kReach, 0, -kReach}, color);
    groundMesh.EndRenderMesh();
  }
  groundMesh.DrawMesh(Matrix::Identity, *material, Layer);
}

}  // namespace Carvex
