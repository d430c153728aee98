/*
 * Prepares what a render works from: checked settings, the camera, the model's bounds and the
 * random samples. A start takes a new lens and measures the model, while a restart keeps both and
 * reuses the samples if their number still fits. `TakeSettings` has to run before
 * `CreateSampleData` and `AimCamera`, which use its clamped quality and focal distance.
 */
#include "voxel/render/BlockRendererBase.h"

#include <algorithm>
#include <stdexcept>

#include "host/Device.h"
#include "voxel/BlockScene.h"

namespace Quendra {

BlockRendererBase::BlockRendererBase()
    : RenderWidth(Host::Device::Get().ScreenWidth),
      RenderHeight(Host::Device::Get().ScreenHeight) {}

void BlockRendererBase::StartRender() { StartRender(BlockEntityCamera()); }

void BlockRendererBase::StartRender(const BlockEntityCamera& lens) {
  camera = lens;
  TakeSettings();
  // `TakeSettings` has already thrown if the scene or the model is null.
  modelBounds = RenderScene->Model->GetUsedBounds();
}

void BlockRendererBase::RestartRender() {
  if (!RenderScene) return;
  TakeSettings();
  SamplesSoFar = 0;
  // The set holds one sample for each pass, so 64 samples still serve a quality of 8 and only
  // their sun positions are renewed.
  if (std::ssize(sampleData) == renderSettings.RenderAA * renderSettings.RenderAA) {
    SampleData::UpdateSun(sampleData, RenderScene->Sun);
  } else {
    CreateSampleData();
  }
}

void BlockRendererBase::TakeSettings() {
  if (!RenderScene || !RenderScene->Model) throw std::logic_error("There is no model to render");
  if (RenderWidth < 0 || RenderHeight < 0 || RenderHeight > MaxRenderHeight) {
    throw std::invalid_argument("The size of the render is out of range");
  }
  renderSettings = RenderScene->RenderSettings;
  renderSettings.RenderAA = std::clamp(renderSettings.RenderAA, 0, MaxQuality);
  renderSettings.RenderCastAA = std::clamp(renderSettings.RenderCastAA, 0, MaxQuality);
  focalDist = Vector3::Distance(RenderScene->GetCameraPosition(), GetClosestCursorCorner());
  camera.ViewportWidth = RenderWidth;
  camera.ViewportHeight = RenderHeight;
  Aborting = false;
}

void BlockRendererBase::CreateSampleData() {
  sampleData = SampleData::Create(renderSettings.RenderAA, RenderScene->Sun, Random);
  SampleData::Randomize(sampleData, Random);
  // Two separate shuffles, so that the lens offset and the pixel jitter of a pass do not come from
  // matching samples.
  dofSamples = SampleData::CreateRandomizedIndices(sampleData, Random);
  aaSamples = SampleData::CreateRandomizedIndices(sampleData, Random);
}

Vector3 BlockRendererBase::GetClosestCursorCorner() const {
  const BlockScene& scene = *RenderScene;
  const Vector3 eye = scene.GetCameraPosition();
  const Vector3 low = Cell{scene.CursorX, scene.CursorY, scene.CursorZ}.ToVector3();
  Vector3 corner = low;
  for (const Vector3 axis : {Vector3::UnitX, Vector3::UnitY, Vector3::UnitZ}) {
    // Each axis is decided on its own, against the low corner. For a cursor at 2 and an eye at 5
    // the corner moves to 3; an eye at 2.5 is a tie, which also moves it.
    if (Vector3::Distance(eye, low + axis) <= Vector3::Distance(eye, low)) corner += axis;
  }
  return corner;
}

void BlockRendererBase::AimCamera(const SampleData& lensSample) {
  const BlockScene& scene = *RenderScene;
  const float aperture = renderSettings.RenderApertureSize;
  SimpleRotator view;
  // Only the view direction turns with the sample; the target below is the same for all. An
  // aperture of 0 gives every sample one view.
  view.SetRotation(scene.CameraLeftRightRotation + lensSample.XHalfOffset * aperture,
                   scene.CameraUpDownRotation + lensSample.YHalfOffset * aperture);

  camera.SetTargetPosition(scene.GetCameraPosition() + scene.GetCameraForward() * focalDist);
  camera.SetDistance(focalDist);
  camera.SetForward(view.GetForward());
  camera.SetUp(Vector3::Up);
  camera.Update(0);
}

}  // namespace Quendra
