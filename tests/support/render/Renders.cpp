/*
 * Makes test scenes, renders them with the real renderer or the plain one, and measures how far
 * two pictures differ. Both renderers get the same scene, size and seed, without which a
 * comparison would mostly show different random samples.
 */
#include "support/render/Renders.h"

#include <algorithm>
#include <cstdlib>

#include "support/render/PlainRenderer.h"

namespace Testing {

using namespace Quendra;

BlockScene MakeFramedScene(BlockModel model) {
  BlockScene scene;
  scene.SetModel(std::make_shared<BlockModel>(std::move(model)), true);
  scene.CameraLeftRightRotation = scene.CameraUpDownRotation = 0.5f;
  return scene;
}

BlockModel MakeTower() {
  constexpr int kSide = 256;
  BlockModel model(kSide);
  for (int x = 0; x < kSide; ++x) {
    for (int z = 0; z < kSide; ++z) {
      // The tower is 12 cells wide and leaves 122 free on either side. Around it the base is 3
      // high.
      const bool isTower = x >= 122 && x < 134 && z >= 122 && z < 134;
      // The value changes every 16 layers: y = 0 to 15 gives 1, and 240 to 255 gives 16.
      for (int y = 0; y < (isTower ? kSide : 3); ++y) model.Blocks[{x, y, z}] = 1 + y / 16;
    }
  }
  return model;
}

// The renderer is handed a pointer to the scene, which must therefore outlive the render.
// `PlainRenderer` makes its own ground check, but this one has to be given it.
void Prepare(BlockRenderer& renderer, const BlockScene& scene, int width, int height) {
  renderer.SetScene(&scene);
  renderer.RenderWidth = width;
  renderer.RenderHeight = height;
  renderer.GroundCheck = CreateGroundCheck(scene);
  renderer.GroundColor = scene.GroundColor;
  renderer.Random.SetSeed(RenderSeed);
}

RenderImage Render(const BlockScene& scene, int width, int height) {
  BlockRenderer renderer;
  Prepare(renderer, scene, width, height);
  renderer.StartRender();
  renderer.WaitUntilFinished();
  // Copies the image, as the renderer ends with this function.
  return *renderer.GetColorData();
}

RenderImage RenderPlainly(const BlockScene& scene, int width, int height) {
  PlainRenderer renderer;
  renderer.SetScene(&scene);
  renderer.RenderWidth = width;
  renderer.RenderHeight = height;
  renderer.Random.SetSeed(RenderSeed);
  return renderer.Render();
}

// Takes the worst channel and not the average of the four: if red is off by 2 and the rest match,
// the result is 2, not 0.5. A `b` with fewer pixels than `a` throws.
double MeanDifference(const RenderImage& a, const RenderImage& b) {
  double worst = 0;
  for (const auto channel : {&KelColor::R, &KelColor::G, &KelColor::B, &KelColor::A}) {
    double sum = 0;
    for (std::size_t i = 0; i < a.Pixels.size(); ++i) {
      sum += std::abs(a.Pixels[i].*channel - b.Pixels.at(i).*channel);
    }
    worst = std::max(worst, sum / static_cast<double>(a.Pixels.size()));
  }
  return worst;
}

}  // namespace Testing
