#include "voxel/render/BlockRenderer.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include "engine/util/KelUtil.h"
#include "host/Device.h"
#include "voxel/BlockScene.h"
#include "voxel/render/TileTracer.h"
#include "voxel/render/trace/ParallelFor.h"

namespace Quendra {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds kResolveInterval{3000};
/// The side, in pixels, of the squares that threads take in turn.
constexpr int kTileSide = 32;
/// Keeps the count of passes, and the images, coming when camera rays are seldom renewed.
constexpr std::size_t kMaxBatchPasses = 32;

/// Camera rays and shadow rays are renewed every this many passes.
int GetCastInterval(const RenderSettings& settings) {
  const int casts = std::max(settings.RenderCastAA * settings.RenderCastAA, 1);
  return KelUtil::DivideRoundingUp(settings.RenderAA * settings.RenderAA, casts);
}

struct Tile {
  Rectangle Area;
  /// Empty until the first thread that takes the tile makes room.
  std::vector<RenderData> Sums;
};

std::vector<Tile> CutIntoTiles(int width, int height) {
  std::vector<Tile> tiles;
  for (int y = 0; y < height; y += kTileSide) {
    for (int x = 0; x < width; x += kTileSide) {
      tiles.push_back({{x, y, std::min(kTileSide, width - x), std::min(kTileSide, height - y)}});
    }
  }
  return tiles;
}

/// A copy that shares neither arrays nor material parameters with `model`.
BlockModel DeepCopy(const BlockModel& model) {
  BlockModel copy = model.Copy(false);
  copy.PaletteMaterials = model.PaletteMaterials.Clone();
  copy.Materials = model.Materials.Clone();
  for (RenderMaterial& material : copy.Materials) {
    for (auto& parameter : material.Parameters) {
      parameter = std::make_shared<RenderMaterialParameter>(*parameter);
    }
  }
  return copy;
}

}  // namespace

/// One run. The owner's thread makes it; from then on it belongs to the render thread.
struct BlockRenderer::Job {
  /// Adds a batch to the sums. Returns false when an abort cut it short.
  bool Trace(const TileTracer& tracer, const PassBatch& batch, const std::atomic<bool>& aborting) {
    std::atomic<bool> isWhole = true;
    ParallelFor(static_cast<int>(Tiles.size()), NumThreads, [&](int i) {
      auto& [area, sums] = Tiles[i];
      if (aborting) {
        isWhole = false;
      } else {
        sums.resize(area.Width * area.Height);
        tracer.Trace(batch, area, sums);
      }
    });
    return isWhole;
  }

  RenderImage Resolve(int passes) const {
    RenderImage image = RenderImage::Blank(Width, Height);
    ParallelFor(static_cast<int>(Tiles.size()), NumThreads, [&](int i) {
      const auto& [area, sums] = Tiles[i];
      auto sum = sums.begin();
      for (int y = area.Y; y < area.GetBottom(); ++y) {
        for (int x = area.X; x < area.GetRight(); ++x) image.At(x, y) = sum++->Resolve(passes);
      }
    });
    return image;
  }

  SceneSnapshot Scene;
  int Width = 0;
  int Height = 0;
  int NumThreads = 1;
  std::function<void(int)> SampleAction;

  std::vector<PassBatch> Batches;
  std::vector<Tile> Tiles;
  /// While a start waits for the first image. Dropping it releases the start.
  std::optional<std::promise<void>> FirstImage;
};

BlockRenderer::~BlockRenderer() { EndRenderThread(); }

void BlockRenderer::StartRender(const BlockEntityCamera& lens) {
  EndRenderThread();
  BlockRendererBase::StartRender(lens);
  StartRenderThread(true);
}

void BlockRenderer::RestartRender() {
  if (!RenderScene) return;
  EndRenderThread();
  BlockRendererBase::RestartRender();
  StartRenderThread(false);
}

bool BlockRenderer::IsFinished() {
  if (!mainRenderThread.valid()) return true;
  if (mainRenderThread.wait_for(Clock::duration::zero()) != std::future_status::ready) return false;
  mainRenderThread.get();
  return true;
}

void BlockRenderer::WaitUntilFinished() {
  if (mainRenderThread.valid()) mainRenderThread.get();
}

void BlockRenderer::CreateSampleData() {
  BlockRendererBase::CreateSampleData();
  SamplesSoFar = 0;
}

std::shared_ptr<const RenderImage> BlockRenderer::GetColorData() const {
  const std::lock_guard lock(colorDataMutex);
  return colorData;
}

void BlockRenderer::SetColorData(RenderImage image) {
  auto shared = std::make_shared<const RenderImage>(std::move(image));
  const std::lock_guard lock(colorDataMutex);
  colorData = std::move(shared);
}

void BlockRenderer::EndRenderThread() {
  Aborting = true;
  // Dropping the future waits for its thread.
  mainRenderThread = {};
}

std::unique_ptr<BlockRenderer::Job> BlockRenderer::CreateJob() {
  const BlockScene& scene = *RenderScene;
  auto job = std::make_unique<Job>(Job{
      .Scene = {DeepCopy(*scene.Model), modelBounds, scene.Sun, scene.BackgroundColor, GroundColor,
                GroundCheck, renderSettings.RenderMaxAODist},
      .Width = RenderWidth,
      .Height = RenderHeight,
      .NumThreads = Host::Device::Get().ProcessorCount,
      .SampleAction = SampleAction,
      .Tiles = CutIntoTiles(RenderWidth, RenderHeight),
  });

  std::vector<PassBatch>& batches = job->Batches;
  const int side = renderSettings.RenderAA;
  for (int pass = 0; pass < side * side; ++pass) {
    // The passes take the samples column by column.
    const int index = pass / side + pass % side * side;
    const SampleData& sample = sampleData[index];

    if (pass % GetCastInterval(renderSettings) == 0) {
      AimCamera(sampleData[dofSamples[index]]);
      BlockModelRayCaster caster(&camera, RenderWidth, RenderHeight, job->Scene.Model, modelBounds,
                                 true);
      caster.RandomVector = sample.RandomVector;
      caster.UniformRandom = sample.UniformRandom;
      const SampleData& jitter = sampleData[aaSamples[index]];
      batches.push_back(
          {caster, {0.5f + jitter.XHalfOffset, 0.5f + jitter.YHalfOffset}, sample.SunLocation});
    } else if (pass == 1 || batches.back().Passes.size() == kMaxBatchPasses) {
      // The same rays again. The first pass has a batch to itself, for a quick first image.
      batches.push_back(batches.back());
      batches.back().Passes.clear();
    }
    batches.back().Passes.push_back(sample);
  }
  return job;
}

void BlockRenderer::StartRenderThread(bool waitForImage) {
  HaveNewImage = HaveImage = false;
  SetColorData(RenderImage::Blank(RenderWidth, RenderHeight));
  CreateSampleData();

  std::unique_ptr<Job> job = CreateJob();
  std::future<void> firstImage;
  if (waitForImage) firstImage = job->FirstImage.emplace().get_future();

  // The thread frees the job as it ends, by an error too.
  mainRenderThread = std::async(
      std::launch::async, [this](std::unique_ptr<Job> own) { RenderThreads(*own); },
      std::move(job));
  if (waitForImage) firstImage.wait();
}

void BlockRenderer::RenderThreads(Job& job) {
  const TileTracer tracer(job.Scene, job.NumThreads);

  Clock::time_point nextResolve = Clock::time_point::min();
  for (const PassBatch& batch : job.Batches) {
    if (!job.Trace(tracer, batch, Aborting)) return;

    for (std::size_t left = batch.Passes.size(); left > 0; --left) {
      if (Aborting) return;
      const int passes = ++SamplesSoFar;
      const bool isLast = &batch == &job.Batches.back();
      if (left == 1 && (isLast || Clock::now() > nextResolve)) {
        SetColorData(job.Resolve(passes));
        if (isLast || !job.FirstImage) HaveNewImage = HaveImage = true;
        job.FirstImage.reset();
        nextResolve = Clock::now() + kResolveInterval;
      }
      if (job.SampleAction) job.SampleAction(passes);
    }
  }
}

}  // namespace Quendra
