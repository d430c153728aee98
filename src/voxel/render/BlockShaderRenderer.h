#pragma once

#include <memory>
#include <vector>

#include "engine/draw/KelImage.h"
#include "engine/draw/KelRenderTarget.h"
#include "host/Camera.h"
#include "host/Material.h"
#include "math/Ray.h"
#include "math/Rectangle.h"
#include "math/Vector4.h"
#include "voxel/render/BlockRendererBase.h"

namespace Quendra {

class BlockModel;

/// The progressive renderer on the graphics device. It packs the model into a texture of Z slices
/// and draws one sample a frame, as a quad with the ray-tracing material, into one of two float
/// render targets while reading the other as the render so far.
///
/// Main thread only, with a running game: the samples are drawn when the frame ends. It reads the
/// scene only within `SetScene`, the starts and `StartRenderSample`.
class BlockShaderRenderer : public BlockRendererBase {
 public:
  /// The drawing layer of the samples, which only this renderer's camera sees.
  static constexpr int RenderLayer = 11;
  static constexpr int MaxMaterials = 16;

  /// Loads the material; without it the renderer counts samples but draws nothing.
  BlockShaderRenderer();
  ~BlockShaderRenderer() override;
  BlockShaderRenderer(const BlockShaderRenderer&) = delete;
  BlockShaderRenderer& operator=(const BlockShaderRenderer&) = delete;

  /// Packs the scene's model into the model texture. A null scene packs nothing. Throws
  /// `std::invalid_argument` for a model with a side above 256.
  void SetScene(const BlockScene* scene) override;
  void StartRender() override;
  /// The first sample after a start is drawn twice: once to warm up, then for real.
  void StartRender(const BlockEntityCamera& lens) override;
  /// A finished or aborted render switches the quad camera off: no sample is to come.
  bool IsFinished() override;
  void RestartRender() override;
  /// Also switches the quad camera off: an aborted render draws no more samples.
  void AbortRender() override;

  /// Makes the two targets anew when the image size changed, and aims the quad camera at them.
  void CheckRenderTargetSize();
  /// Swaps the targets and gives the material the inputs of the next sample.
  void StartRenderSample();
  /// Draws the sample over the whole target, or over a part of it in render-target pixels.
  void UpdateRender();
  void UpdateRender(const Rectangle& rectangle);
  /// Counts the sample drawn.
  void RenderToScreenImage();

  /// The target with the newest image; null before the first start.
  std::shared_ptr<KelImage> GetImage() const { return outputRenderTarget; }
  /// Reads the newest image, as the finished frames left it, into a texture of its size.
  void CopyRenderToTexture(Host::Texture& texture) const;

  /// The ray of the sample's camera through a screen point, in pixels from the top left.
  Ray GetRay(Vector2 point) const;
  /// The world point at a screen point (X, Y) and a depth Z in 0..1.
  Vector3 Unproject(Vector3 v) const;
  static bool WithinEpsilon(float a, float b);
  static Vector4 ToVec4(Vector3 v) { return {v.X, v.Y, v.Z, 0}; }

  int GetModelSize() const { return modelSize; }
  int GetTexSpan() const { return texSpan; }
  int GetTexSize() const { return texSize; }
  /// The packed model; null before a scene with a model was set.
  const std::shared_ptr<KelImage>& GetSceneImage() const { return sceneImage; }
  /// Null when it could not be loaded. Holds the inputs of the last sample.
  const Host::Material* GetMaterial() const { return material.get(); }
  const Host::Camera& GetCamera() const { return *hostCamera; }

 private:
  void PackModel(const BlockModel& model);
  void SetSampleInputs(const SampleData& sample);
  void SetModelInputs(Host::Material& m) const;
  void SetLightInputs(Host::Material& m, const SampleData& sample) const;
  void SetGroundInputs(Host::Material& m) const;
  int GetSampleCount() const { return renderSettings.RenderAA * renderSettings.RenderAA; }
  /// Once no sample is to come, the camera would only bind the target every frame.
  void DisableCamera();

  std::shared_ptr<KelImage> sceneImage;
  std::vector<Host::Color32> colorData;
  std::shared_ptr<Host::Camera> hostCamera;
  std::shared_ptr<Host::Material> material;
  std::shared_ptr<KelRenderTarget> renderTarget;
  std::shared_ptr<KelRenderTarget> renderTarget2;
  std::shared_ptr<KelRenderTarget> outputRenderTarget;

  Ray screenUpperLeft;
  Ray screenUpperRight;
  Ray screenLowerLeft;
  Ray screenLowerRight;
  Matrix invertViewProj{};

  int modelSize = 64;
  int texSpan = 8;
  int texSize = 512;
};

}  // namespace Quendra
