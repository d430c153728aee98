/*
 * Times the software renderers on a framed scene at 1280 by 720. Each case names a function that
 * makes its scene, which runs before the timing starts, and `Time` sets the worker count, runs the
 * loop and saves the picture if one is wanted. The plain renderer serves as the reference for the
 * fast one.
 */
#include <thread>

#include "bench/Subject.h"
#include "engine/storage/FileStream.h"
#include "host/Device.h"
#include "support/render/Renders.h"

namespace Bench {
namespace {

using namespace Quendra;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

using Renderer = RenderImage (*)(const BlockScene&, int width, int height);

/// The "High Quality" preset.
BlockScene FrameInHighQuality(BlockModel model) {
  BlockScene scene = Testing::MakeFramedScene(std::move(model));
  scene.RenderSettings = {.RenderAA = 12, .RenderCastAA = 4, .RenderMaxAODist = 10};
  return scene;
}

BlockScene Subject() { return FrameInHighQuality(MakeModel()); }
BlockScene Tower() { return FrameInHighQuality(Testing::MakeTower()); }

// Renders the loaded file's own scene, with its own settings; without one it falls back to the
// subject in the preset above.
BlockScene Saved() {
  const BlockScene* saved = GetSavedScene();
  return saved ? *saved : Subject();
}

/// `numThreads` 0 uses every processor.
RenderImage Time(benchmark::State& state, Renderer render, const BlockScene& scene,
                 int numThreads) {
  // `hardware_concurrency` may return 0 when the count is unknown, hence the minimum of 1.
  if (numThreads == 0) numThreads = std::max<int>(std::thread::hardware_concurrency(), 1);
  // This is global and outlasts the case, so every call sets it afresh.
  Host::Device::Get().ProcessorCount = numThreads;
  state.counters["workers"] = numThreads;

  RenderImage image;
  for (auto _ : state) image = render(scene, kWidth, kHeight);

  // Each case replaces the same file, so the last one to run leaves its picture.
  if (!ImagePath.empty()) {
    FileStream file(ImagePath, FileMode::Replace);
    file.Write(image.EncodePng());
    file.Close();
  }
  return image;
}

void Fast(benchmark::State& state, BlockScene (*makeScene)(), int numThreads) {
  Time(state, Testing::Render, makeScene(), numThreads);
}

/// Also reports how far, in 0..255, the fast renderer's picture is from this one.
void Plain(benchmark::State& state, BlockScene (*makeScene)()) {
  const BlockScene scene = makeScene();
  const RenderImage image = Time(state, Testing::RenderPlainly, scene, 0);
  // This fast render comes after the timed loop and does not count towards the case's time.
  state.counters["difference"] =
      Testing::MeanDifference(image, Testing::Render(scene, kWidth, kHeight));
}

/// The CPU column is then the sum over all threads.
void AllThreads(benchmark::internal::Benchmark* benchmark) {
  Milliseconds(benchmark->MeasureProcessCPUTime());
}

BENCHMARK_CAPTURE(Plain, subject, Subject)->Name("Render/Plain")->Apply(AllThreads);
BENCHMARK_CAPTURE(Fast, subject, Subject, 0)->Name("Render/High")->Apply(AllThreads);
BENCHMARK_CAPTURE(Fast, alone, Subject, 1)->Name("Render/OneThread")->Apply(AllThreads);
BENCHMARK_CAPTURE(Plain, tower, Tower)->Name("Render/Tower/Plain")->Apply(AllThreads);
BENCHMARK_CAPTURE(Fast, tower, Tower, 0)->Name("Render/Tower/High")->Apply(AllThreads);
// Registered last, so that in a full run its picture is the one that stays in the image file.
BENCHMARK_CAPTURE(Fast, saved, Saved, 0)->Name("Render/Saved")->Apply(AllThreads);

}  // namespace
}  // namespace Bench
