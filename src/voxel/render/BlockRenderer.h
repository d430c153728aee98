#pragma once

#include <future>
#include <memory>
#include <mutex>

#include "voxel/render/BlockRendererBase.h"
#include "voxel/render/GroundCheck.h"
#include "voxel/render/RenderImage.h"

namespace Quendra {

/// The progressive CPU ray tracer. A render thread runs RenderAA squared passes on all processors,
/// and hands over an image after the first pass, after the last, and every three seconds between.
///
/// A start or restart copies all that the render needs, model included. From the moment it returns
/// the owner may change or free the document, and set this object's fields for the next render.
class BlockRenderer : public BlockRendererBase {
 public:
  BlockRenderer() = default;
  /// Aborts, and waits for the render thread.
  ~BlockRenderer() override;

  using BlockRendererBase::StartRender;

  /// Ends any earlier render, and returns once the first pass is in `GetColorData`. That image
  /// raises the two image flags only if it is also the last.
  void StartRender(const BlockEntityCamera& lens) override;

  /// Ends any earlier render and clears the image. Does not wait for a pass.
  void RestartRender() override;

  /// Whether no render thread runs. Rethrows, once, an error that ended it.
  bool IsFinished() override;

  /// Blocks until `IsFinished`; after `AbortRender` that is a matter of milliseconds.
  void WaitUntilFinished();

  /// Also starts the count of passes over.
  void CreateSampleData() override;

  /// The newest image, at the size it was rendered; never null. It is not written to again.
  std::shared_ptr<const RenderImage> GetColorData() const;
  void SetColorData(RenderImage image);

  /// Both are set with each image. Clear `HaveNewImage` before fetching it, so that none is missed.
  std::atomic<bool> HaveNewImage = false;
  std::atomic<bool> HaveImage = false;

  /// Kept for callers; images come by the clock.
  int ImageRenderInterval = 16;

  /// Without a check there is no ground.
  Quendra::GroundCheck GroundCheck;
  KelColor GroundColor;

 private:
  struct Job;

  void EndRenderThread();
  std::unique_ptr<Job> CreateJob();
  void StartRenderThread(bool waitForImage);
  void RenderThreads(Job& job);

  std::future<void> mainRenderThread;

  mutable std::mutex colorDataMutex;
  std::shared_ptr<const RenderImage> colorData = std::make_shared<RenderImage>();
};

}  // namespace Quendra
