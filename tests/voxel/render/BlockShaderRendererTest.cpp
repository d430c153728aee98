/*
 * Renders small block scenes with the shader-based renderer on a test device, compares the
 * pictures with those of the CPU renderer and checks the inputs that feed the shader. A test hands
 * its scene to Prepare, calls StartRender, and then repeats StartRenderSample, UpdateRender and
 * RenderToScreenImage in device steps, often through DrawAll, until IsFinished. Read then copies
 * the result out with the top row first. The random seed is fixed before a render starts, because
 * the comparisons rest on repeatable samples.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "host/Graphics.h"
#include "support/TempFolder.h"
#include "support/device/Screenshot.h"
#include "support/game/GameFixture.h"
#include "support/render/Renders.h"
#include "voxel/BlockModelRayCaster.h"
#include "voxel/BlockScene.h"
#include "voxel/render/BlockShaderRenderer.h"

namespace Quendra {
namespace {

using Kelvane::KelColor;
using Kelvane::Host::Texture;
using Kelvane::Host::TextureFormat;

/// Shows the sample set, which the renderer keeps to itself.
class ProbedRenderer : public BlockShaderRenderer {
 public:
  using BlockShaderRenderer::aaSamples;
  using BlockShaderRenderer::camera;
  using BlockShaderRenderer::modelBounds;
  using BlockShaderRenderer::sampleData;
};

/// A scene with some of everything: plain blocks, a lamp, a pane of tinted glass and a wall.
BlockScene MakeLitScene() {
  // A block holds its palette index plus one, so these names have to keep the order of the
  // palette: Stone is 1 and takes entry 0. The value 0 stays an empty cell.
  enum : std::uint8_t { Stone = 1, Glass, Lamp, Blue };
  BlockModel model(8, 6, 8);
  model.Palette = {KelColor(180, 170, 160), KelColor(230, 60, 60), KelColor(255, 220, 120),
                   KelColor(60, 90, 200)};
  // 0 stands for no material and n for Materials[n - 1]: Glass has 1 and finds Materials[0], Lamp
  // has 2 and finds Materials[1].
  model.PaletteMaterials = {0, 1, 2, 0};
  model.Materials = {RenderMaterial::Create(ERenderMaterialType::Transparent, "Glass"),
                     RenderMaterial::Create(ERenderMaterialType::Emissive, "Lamp")};
  model.Materials[0].Parameters[RenderMaterial::Transparency]->Value = 0.65f;
  model.Materials[0].Parameters[RenderMaterial::Scattering]->Value = 0.05f;
  model.Materials[0].Parameters[RenderMaterial::Tint]->Value = 0.5f;
  model.Materials[1].Parameters[RenderMaterial::Emissiveness]->Value = 1;
  for (int x = 1; x < 7; ++x) {
    for (int y = 0; y < 4; ++y) model.Blocks[{x, y, 6}] = Blue;
  }
  for (int x = 3; x < 6; ++x) {
    for (int y = 0; y < 3; ++y) model.Blocks[{x, y, 3}] = Glass;
  }
  for (int y = 0; y < 3; ++y) model.Blocks[{6, y, 1}] = Stone;
  for (int x = 1; x < 7; x += 2) model.Blocks[{x, 0, 5}] = Lamp;
  model.Blocks[{2, 0, 2}] = Lamp;
  model.Blocks[{2, 1, 4}] = Lamp;
  model.Blocks[{1, 0, 1}] = Stone;

  BlockScene scene = Testing::MakeFramedScene(std::move(model));
  // RenderAA counts samples along one side of a pixel: 8 gives 64 samples, and a first render
  // takes 65 draws with its warm-up.
  scene.RenderSettings.RenderAA = 8;
  scene.RenderSettings.RenderCastAA = 8;
  scene.RenderSettings.RenderMaxAODist = 6;
  return scene;
}

class ShaderRendering : public Testing::GameFixture {
 protected:
  static constexpr int kWidth = 64;
  static constexpr int kHeight = 48;

  void SetUp() override {
    Options.Width = kWidth;
    Options.Height = kHeight;
    StartGame();
  }

  // Brings a renderer to the state StartRender needs. The seed goes to the renderer's own Random
  // before StartRender, so that two renderers prepared alike go through the same samples, as the
  // comparison of quarters with whole samples requires.
  void Prepare(BlockShaderRenderer& renderer, const BlockScene& scene, int width = kWidth,
               int height = kHeight) {
    renderer.SetScene(&scene);
    renderer.RenderWidth = width;
    renderer.RenderHeight = height;
    renderer.Random.SetSeed(Testing::RenderSeed);
  }

  /// Draws one sample a frame, as render mode does, until the renderer is finished.
  int DrawAll(BlockShaderRenderer& renderer) {
    int draws = 0;
    // The cap ends the loop if a render does not finish; 64 samples and a warm-up stay far below
    // it. Some tests check the returned count against the number of samples expected.
    while (!renderer.IsFinished() && draws < 5000) {
      GetDevice().StepWith([&] {
        renderer.StartRenderSample();
        renderer.UpdateRender();
        renderer.RenderToScreenImage();
      });
      ++draws;
    }
    return draws;
  }

  /// The finished picture, from the top left.
  static RenderImage Read(const BlockShaderRenderer& renderer) {
    const int width = renderer.RenderWidth;
    const int height = renderer.RenderHeight;
    Texture copy(width, height, TextureFormat::RgbaFloat);
    renderer.CopyRenderToTexture(copy);
    const std::vector<Kelvane::Host::Color32> pixels = copy.GetPixels();
    RenderImage image = RenderImage::Blank(width, height);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        // GetPixels starts with the bottom row and RenderImage with the top one: for a height of
        // 48, y = 0 takes row 47.
        const auto& p = pixels[x + width * (height - 1 - y)];
        image.At(x, y) = KelColor::FromNativeColor(p);
      }
    }
    return image;
  }

  static void Save(const RenderImage& image, const std::string& name) {
    const auto file = Testing::ScreenshotFile(name);
    if (!file) return;
    const auto png = image.EncodePng();
    Testing::WriteFile(*file, {reinterpret_cast<const char*>(png.data()), png.size()});
  }
};

TEST_F(ShaderRendering, PacksTheModelIntoSlices) {
  struct Case {
    Cell Size;
    int ModelSize;
    int TexSpan;
    int TexSize;
  };
  // The model is cut along z into TexSpan x TexSpan tiles, and its longest side decides their
  // size: 30 and 64 fit 8 x 8 tiles of 64 texels, 512 a side, while 100 and 129 take 16 x 16 tiles
  // of 256, 4096 a side.
  for (const Case& c : {Case{{30, 20, 10}, 64, 8, 512}, Case{{64, 2, 2}, 64, 8, 512},
                        Case{{100, 10, 10}, 256, 16, 4096}, Case{{5, 129, 5}, 256, 16, 4096}}) {
    BlockModel model(c.Size.X, c.Size.Y, c.Size.Z);
    model.Palette = {KelColor(10, 20, 30), KelColor(40, 50, 60), KelColor(70, 80, 90)};
    model.PaletteMaterials = {0, 1, 3};
    const Cell last = c.Size - Cell{1, 1, 1};
    model.Blocks[last] = 1;
    model.Blocks[{0, 0, 0}] = 2;
    model.Blocks[{0, last.Y, last.Z}] = 3;
    BlockScene scene = Testing::MakeFramedScene(std::move(model));
    BlockShaderRenderer renderer;
    renderer.SetScene(&scene);
    SCOPED_TRACE(c.Size.X);

    EXPECT_EQ(renderer.GetModelSize(), c.ModelSize);
    EXPECT_EQ(renderer.GetTexSpan(), c.TexSpan);
    EXPECT_EQ(renderer.GetTexSize(), c.TexSize);
    const auto texels = renderer.GetSceneImage()->GetPlatformColorData();
    ASSERT_EQ(std::ssize(texels), c.TexSize * c.TexSize);
    const auto at = [&](Cell cell) {
      // Tiles run along a row first. In the first case the last cell is {29, 19, 9}; z = 9 puts it
      // in the second tile of the second row, so column 29 + 64 = 93 and row 19 + 64 = 83.
      const int column = cell.X + c.ModelSize * (cell.Z % c.TexSpan);
      const int row = cell.Y + c.ModelSize * (cell.Z / c.TexSpan);
      const auto texel = texels[column + c.TexSize * row];
      return KelColor::FromNativeColor(texel);
    };
    // Alpha: 1 without material, else the material's index + 2.
    EXPECT_EQ(at(last), KelColor(10, 20, 30, 1));
    EXPECT_EQ(at({0, 0, 0}), KelColor(40, 50, 60, 2));
    EXPECT_EQ(at({0, last.Y, last.Z}), KelColor(70, 80, 90, 4));
    const auto filled = std::ranges::count_if(texels, [](auto t) { return t.A != 0; });
    EXPECT_EQ(filled, 3);
  }

  // Larger models would not fit into the largest texture.
  BlockScene tooLong = Testing::MakeFramedScene(BlockModel(257, 1, 1));
  BlockShaderRenderer renderer;
  EXPECT_THROW(renderer.SetScene(&tooLong), std::invalid_argument);
}

TEST_F(ShaderRendering, WarmsUpOnceAfterAStartButNotAfterARestart) {
  BlockScene scene = MakeLitScene();
  scene.RenderSettings.RenderAA = 4;
  ProbedRenderer renderer;
  Prepare(renderer, scene);
  renderer.StartRender();

  const auto& inputs = *renderer.GetMaterial();
  std::vector<std::pair<int, float>> seen;
  for (int draw = 0; draw < 3; ++draw) {
    GetDevice().StepWith([&] {
      renderer.StartRenderSample();
      renderer.UpdateRender();
      // The inputs are read after UpdateRender and before the next step, which replaces them with
      // those of the following sample.
      seen.emplace_back(*inputs.Find<int>("CurrentSample"), *inputs.Find<float>("P1"));
      renderer.RenderToScreenImage();
    });
  }
  const auto& samples = renderer.sampleData;
  // The warm-up has number -1 and borrows the data of sample 0, which is then drawn again as the
  // first that counts.
  EXPECT_THAT(seen, testing::ElementsAre(std::pair(-1, samples[0].P1), std::pair(0, samples[0].P1),
                                         std::pair(1, samples[1].P1)));
  // 4 x 4 samples and one warm-up make 17, of which the loop above has drawn three.
  EXPECT_EQ(DrawAll(renderer), 17 - 3);

  renderer.RestartRender();
  EXPECT_FALSE(renderer.IsFinished());
  // A restart goes straight to sample 0, so the count lacks the warm-up's draw.
  EXPECT_EQ(DrawAll(renderer), 16);
  // With no sample to come the camera stops drawing into the target.
  EXPECT_FALSE(renderer.GetCamera().Enabled);
  EXPECT_FALSE(renderer.GetCamera().Target);
}

TEST_F(ShaderRendering, AimsEachSampleThroughItsPixelAsTheRayCasterDoes) {
  BlockScene scene = MakeLitScene();
  ProbedRenderer renderer;
  Prepare(renderer, scene);
  renderer.StartRender();
  renderer.StartRenderSample();

  const BlockModelRayCaster caster(&renderer.camera, kWidth, kHeight, *scene.Model,
                                   renderer.modelBounds, false);
  for (const Kelvane::Vector2 point : {Kelvane::Vector2(0, 0), Kelvane::Vector2(kWidth, kHeight),
                                       Kelvane::Vector2(10.25f, 40.5f)}) {
    const Ray expected = caster.GetRay(point);
    const Ray ray = renderer.GetRay(point);
    EXPECT_LT(Kelvane::Vector3::Distance(ray.Position, expected.Position), 1e-4f);
    EXPECT_LT(Kelvane::Vector3::Distance(ray.Direction, expected.Direction), 1e-5f);
  }

  // The corner rays go through the corners shifted by the sample's place in its pixel.
  const SampleData& jitter = renderer.sampleData[renderer.aaSamples[0]];
  const Ray corner = caster.GetRay({kWidth + jitter.XHalfOffset + 0.5f, jitter.YHalfOffset + 0.5f});
  const auto& inputs = *renderer.GetMaterial();
  EXPECT_EQ(*inputs.Find<Kelvane::Vector4>("ScreenUpperRightDirection"),
            BlockShaderRenderer::ToVec4(corner.Direction));
  EXPECT_TRUE(BlockShaderRenderer::WithinEpsilon(1, 1));
  // 1.0000001f is the next float above 1, so the tolerance is smaller than one step there, and
  // near 1 the comparison amounts to equality.
  EXPECT_FALSE(BlockShaderRenderer::WithinEpsilon(1, 1.0000001f));
}

/// The converged picture of the shader and that of the CPU renderer, from the same samples.
TEST_F(ShaderRendering, MatchesTheCpuRenderer) {
  struct Case {
    const char* Name;
    EGroundType Ground;
    KelColor Background;
    float Aperture;
  };
  for (const Case& c : {Case{"Circle", EGroundType::Circle, KelColor(25, 25, 25), 0},
                        Case{"Base", EGroundType::Base, KelColor::Transparent, 0},
                        Case{"FullPlane", EGroundType::FullPlane, KelColor(90, 140, 200), 0.1f},
                        Case{"None", EGroundType::None, KelColor::Transparent, 0}}) {
    SCOPED_TRACE(c.Name);
    BlockScene scene = MakeLitScene();
    scene.GroundType = c.Ground;
    scene.BackgroundColor = c.Background;
    scene.RenderSettings.RenderApertureSize = c.Aperture;

    BlockShaderRenderer renderer;
    Prepare(renderer, scene);
    renderer.StartRender();
    DrawAll(renderer);
    const RenderImage gpu = Read(renderer);
    const RenderImage cpu = Testing::Render(scene, kWidth, kHeight);
    Save(gpu, std::string("ShaderRender") + c.Name);
    Save(cpu, std::string("CpuRender") + c.Name);

    const double difference = Testing::MeanDifference(gpu, cpu);
    EXPECT_LT(difference, 3);
    RecordProperty(c.Name, std::to_string(difference));
    // Not a blank picture that matches a blank one.
    const auto lit = std::ranges::count_if(gpu.Pixels, [](KelColor p) { return p.R > 100; });
    EXPECT_GT(lit, kWidth * kHeight / 20);
  }
}

/// The largest mean difference over the tiles of two pictures: a mean over the whole picture
/// hides a fault that shows in one part of it.
double WorstTileDifference(const RenderImage& a, const RenderImage& b, int tile) {
  double worst = 0;
  // Pixels right of or below the last full tile are left out: at 240 x 150 with tiles of 8, those
  // are the bottom 6 rows. The sides come from a, so b must be at least as large.
  for (int top = 0; top + tile <= a.Height; top += tile) {
    for (int left = 0; left + tile <= a.Width; left += tile) {
      int sum = 0;
      for (int y = top; y < top + tile; ++y) {
        for (int x = left; x < left + tile; ++x) {
          const KelColor p = a.At(x, y);
          const KelColor q = b.At(x, y);
          sum += std::max({std::abs(p.R - q.R), std::abs(p.G - q.G), std::abs(p.B - q.B)});
        }
      }
      // A tile that is off by 100 shows here as 100, while over 240 x 150 pixels it would average
      // 64 * 100 / 36000, about 0.18.
      worst = std::max(worst, sum / double(tile * tile));
    }
  }
  return worst;
}

/// Big blocks on a slab, lit from low at the side, drawn large enough that a ray aimed a fraction
/// of a pixel off moves every edge: each part of the picture agrees with the CPU renderer's.
TEST_F(ShaderRendering, AgreesWithTheCpuRendererInEveryPartOfThePicture) {
  BlockModel model(24, 12, 24);
  model.Palette = {KelColor(200, 200, 200), KelColor(200, 120, 80)};
  model.PaletteMaterials = {0, 0};
  // The high corner is exclusive: {3, 1, 3} to {11, 10, 11} fills 8 x 9 x 8 cells, standing on the
  // slab, which takes y = 0.
  const auto fill = [&](Cell low, Cell high, std::uint8_t value) {
    for (int x = low.X; x < high.X; ++x) {
      for (int y = low.Y; y < high.Y; ++y) {
        for (int z = low.Z; z < high.Z; ++z) model.Blocks[{x, y, z}] = value;
      }
    }
  };
  fill({0, 0, 0}, {24, 1, 24}, 1);
  fill({3, 1, 3}, {11, 10, 11}, 2);
  fill({13, 1, 12}, {20, 6, 20}, 2);
  BlockScene scene = Testing::MakeFramedScene(std::move(model));
  scene.Sun.SetRotation(1.2f, 0.12f);
  scene.RenderSettings.RenderAA = 4;
  scene.RenderSettings.RenderCastAA = 4;

  constexpr int kLargeWidth = 240;
  constexpr int kLargeHeight = 150;
  BlockShaderRenderer renderer;
  Prepare(renderer, scene, kLargeWidth, kLargeHeight);
  renderer.StartRender();
  DrawAll(renderer);
  const RenderImage gpu = Read(renderer);
  const RenderImage cpu = Testing::Render(scene, kLargeWidth, kLargeHeight);
  Save(gpu, "ShaderRenderSideLit");
  Save(cpu, "CpuRenderSideLit");

  const double worst = WorstTileDifference(gpu, cpu, 8);
  RecordProperty("WorstTile", std::to_string(worst));
  // The limit for the worst tile is four times that for the whole picture, as a tile averages just
  // 64 pixels and a few differing ones along an edge weigh more in it.
  EXPECT_LT(worst, 2);
  EXPECT_LT(Testing::MeanDifference(gpu, cpu), 0.5);
  const auto lit = std::ranges::count_if(gpu.Pixels, [](KelColor p) { return p.R > 100; });
  EXPECT_GT(lit, kLargeWidth * kLargeHeight / 10);
}

/// A sample model of the app's own, with its own view and light, at a modest quality.
TEST_F(ShaderRendering, RendersASampleModelAsTheCpuRendererDoes) {
  const auto scene = BlockScene::LoadFromContentXml("SampleModels/Scenes/RoomAtNight.omb");
  ASSERT_TRUE(scene);
  // Replaces the quality that came with the scene; 6 x 6 samples and the warm-up make the 37 draws
  // expected below.
  scene->RenderSettings.RenderAA = 6;
  scene->RenderSettings.RenderCastAA = 6;

  BlockShaderRenderer renderer;
  Prepare(renderer, *scene);
  renderer.StartRender();
  EXPECT_EQ(DrawAll(renderer), 37);
  const RenderImage gpu = Read(renderer);
  const RenderImage cpu = Testing::Render(*scene, kWidth, kHeight);
  Save(gpu, "ShaderRenderSample");
  Save(cpu, "CpuRenderSample");
  EXPECT_LT(Testing::MeanDifference(gpu, cpu), 3);
}

/// Render mode on a slow device spreads each sample over four frames, a quarter of the image each.
TEST_F(ShaderRendering, QuartersDrawTheSamePictureAsWholeSamples) {
  BlockScene scene = MakeLitScene();
  scene.RenderSettings.RenderAA = 2;
  BlockShaderRenderer whole;
  Prepare(whole, scene);
  whole.StartRender();
  DrawAll(whole);

  BlockShaderRenderer quartered;
  Prepare(quartered, scene);
  quartered.StartRender();
  const int w = kWidth / 2;
  const int h = kHeight / 2;
  // Subtracting w and h from the full size would keep the rectangles gapless for odd sides too;
  // here they are 32 x 24 each. A gap or an overlap would break the exact comparison below.
  const Kelvane::Rectangle quarters[] = {
      {0, 0, w, h}, {w, 0, kWidth - w, h}, {0, h, w, kHeight - h}, {w, h, kWidth - w, kHeight - h}};
  // Four samples and a warm-up take 20 frames. A sample starts with its first quarter and goes to
  // the screen image after its fourth; starting one earlier would mix two samples in one picture.
  for (int frame = 0; !quartered.IsFinished(); ++frame) {
    GetDevice().StepWith([&] {
      if (frame % 4 == 0) quartered.StartRenderSample();
      quartered.UpdateRender(quarters[frame % 4]);
      if (frame % 4 == 3) quartered.RenderToScreenImage();
    });
  }
  // The pictures can be equal to the last bit because both renderers have the same seed, so
  // quarters and whole passes get the same sample data.
  EXPECT_EQ(Read(quartered).Pixels, Read(whole).Pixels);

  // Render mode exports what the image reads back.
  const auto exported = quartered.GetImage()->GetPlatformColorData();
  const RenderImage read = Read(quartered);
  ASSERT_EQ(exported.size(), read.Pixels.size());
  // The exported rows run from the bottom up, so the first pixel is the lower left one and the
  // last the upper right.
  EXPECT_EQ(exported.front(), read.At(0, kHeight - 1).ToNativeColor());
  EXPECT_EQ(exported.back(), read.At(kWidth - 1, 0).ToNativeColor());
}

TEST_F(ShaderRendering, LogsItsTargetsAndRemakesALostOne) {
  BlockScene scene = MakeLitScene();
  scene.RenderSettings.RenderAA = 2;
  BlockShaderRenderer renderer;
  Prepare(renderer, scene);
  renderer.StartRender();
  const auto& log = GetDevice().GetLog();
  EXPECT_THAT(log, testing::Contains("*** texSize is: 512"));
  EXPECT_THAT(log, testing::Contains("**** Shader level: 30"));
  EXPECT_THAT(log, testing::Contains("**** Render texture format: RgbaFloat"));

  DrawAll(renderer);
  renderer.GetImage()->Destroy();
  // RestartRender makes the destroyed target anew, so the step that follows draws without an
  // error.
  renderer.RestartRender();
  GetDevice().StepWith([&] {
    renderer.StartRenderSample();
    renderer.UpdateRender();
    renderer.RenderToScreenImage();
  });
  EXPECT_THAT(GetDevice().TakeErrors(), testing::IsEmpty());

  // A target lost during a render is logged, and no sample is drawn onto the screen.
  renderer.GetImage()->Destroy();
  // No restart comes between the loss and these calls, and samples are still due, since one of
  // four has been drawn: the renderer has to notice the loss itself and switch its camera off.
  GetDevice().StepWith([&] {
    renderer.StartRenderSample();
    renderer.StartRenderSample();
    renderer.UpdateRender();
  });
  EXPECT_THAT(GetDevice().TakeErrors(), testing::Contains("**** lost render target"));
  EXPECT_FALSE(renderer.GetCamera().Enabled);
}

}  // namespace
}  // namespace Quendra
