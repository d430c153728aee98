#pragma once

#include <atomic>
#include <functional>
#include <vector>

#include "engine/core/camera/BlockEntityCamera.h"
#include "engine/util/KelRandom.h"
#include "voxel/RenderSettings.h"
#include "voxel/grid/Cell.h"
#include "voxel/render/SampleData.h"

namespace Quendra {

class BlockScene;

/// What a progressive render of a scene needs, whatever does the tracing. A renderer is made once
/// and reused, and needs no running game. All of its operations belong to the owner's thread.
class BlockRendererBase {
 public:
  /// The most samples per axis. A scene that asks for more gets this many.
  static constexpr int MaxQuality = 32;
  static constexpr int MaxRenderHeight = 4320;

  /// The image starts at the size of the screen.
  BlockRendererBase();
  virtual ~BlockRendererBase() = default;

  virtual void SetScene(const BlockScene* scene) { RenderScene = scene; }

  /// Starts with a new camera.
  virtual void StartRender();

  /// Takes the lens of `lens`, the settings and the model's bounds. Throws `std::logic_error`
  /// without a scene or a model, and `std::invalid_argument` for a negative size or a height above
  /// `MaxRenderHeight`.
  virtual void StartRender(const BlockEntityCamera& lens);

  /// Starts over with the scene's current view, light and settings, and the current image size.
  /// Keeps the lens and the bounds. Does nothing without a scene.
  virtual void RestartRender();

  /// Only asks: the renderer stops at its next check.
  virtual void AbortRender() { Aborting = true; }
  virtual bool IsFinished() { return false; }

  virtual void CreateSampleData();

  /// The focus: the corner of the scene's cursor cell that is nearest to its camera.
  Vector3 GetClosestCursorCorner() const;

  /// Not owned.
  const BlockScene* RenderScene = nullptr;
  /// In pixels. They take effect at the next start or restart.
  int RenderWidth;
  int RenderHeight;

  std::atomic<bool> Aborting = false;
  /// The finished passes of the current render.
  std::atomic<int> SamplesSoFar = 0;
  /// The CPU renderer calls this on its own thread after each pass, with `SamplesSoFar`.
  std::function<void(int)> SampleAction;

  /// The source of the sample sets. The same seed gives the same picture.
  KelRandom Random;

 protected:
  /// Points `camera` at the plane of focus from where the scene's camera is, turned about the focus
  /// by the sample's share of the aperture.
  void AimCamera(const SampleData& lensSample);

  /// RenderAA squared samples, and two shuffles of their indices: for the lens and for the pixel.
  std::vector<SampleData> sampleData;
  std::vector<int> dofSamples;
  std::vector<int> aaSamples;

  /// As of the last start or restart, with both qualities in 0..`MaxQuality`.
  RenderSettings renderSettings;
  /// From the scene's camera to the focus, as of the last start or restart.
  float focalDist = 0;
  /// The model's filled cells as of the last start.
  CellBounds modelBounds;
  BlockEntityCamera camera;

 private:
  void TakeSettings();
};

}  // namespace Quendra
