/*
 * Renders a scene in side × side passes, where side is `RenderAA`. In a pass, threads share out
 * the columns, and the pass ends when they have joined. Camera and shadow rays are cast in some
 * passes and their result stays in `pixels` for the passes that follow, while the ambient ray of a
 * surface is cast anew in each pass. The shaded colours add up in `sums`, which become the image
 * at the end.
 */
#include "support/render/PlainRenderer.h"

#include <cmath>
#include <limits>
#include <thread>

#include "host/Device.h"
#include "voxel/BlockModelRayCaster.h"
#include "voxel/BlockScene.h"

namespace Testing {

using namespace Quendra;

namespace {

constexpr float kNoLimit = std::numeric_limits<float>::max();

// `t` is the weight of `a`: 1 gives `a` and 0 gives `b`. Alpha is not mixed.
KelColor Mix(float t, KelColor a, KelColor b) {
  const auto mix = [&](auto channel) { return ClampToByte(t * a.*channel + (1 - t) * b.*channel); };
  return {mix(&KelColor::R), mix(&KelColor::G), mix(&KelColor::B)};
}

Vector3 GetGlow(KelColor color, const RenderMaterial* material) {
  if (!material || material->MaterialType != ERenderMaterialType::Emissive) return Vector3::Zero;
  return color.ToVector3() * material->GetValue(RenderMaterial::Emissiveness);
}

}  // namespace

RenderImage PlainRenderer::Render() {
  StartRender();
  CreateSampleData();
  groundCheck = CreateGroundCheck(*RenderScene);
  RenderImage image = RenderImage::Blank(RenderWidth, RenderHeight);
  pixels.assign(image.Pixels.size(), {});
  sums.assign(image.Pixels.size(), RenderData::Empty);

  const int side = renderSettings.RenderAA;
  const double ratio = 1.0 * side / renderSettings.RenderCastAA;
  // The number of passes that share one camera ray. With `RenderAA` 8 and `RenderCastAA` 4 the
  // ratio is 2, so every 4th of 64 passes casts. A fraction rounds up: 3 and 2 give 2.25, hence 3.
  const int castInterval = CeilToInt(static_cast<float>(ratio * ratio));
  const int numThreads = Host::Device::Get().ProcessorCount;
  SamplesSoFar = 0;
  for (int i = 0; i < side; ++i) {
    for (int j = 0; j < side; ++j) {
      const int index = i + j * side;
      // The counter starts at 0, so the first pass casts and no pass shades a pixel that was never
      // filled. After the loops it holds the number of passes, which `Resolve` needs.
      const bool doCast = SamplesSoFar++ % castInterval == 0;
      // The camera is shared by the threads, so it moves before they start.
      if (doCast) AimCamera(sampleData[dofSamples[index]]);
      // Leaving the loop body joins the threads, which keeps passes from overlapping.
      std::vector<std::jthread> threads;
      for (int k = 0; k < numThreads; ++k) {
        threads.emplace_back([=, this] { TraceColumns(k, numThreads, index, doCast); });
      }
    }
  }

  for (std::size_t i = 0; i < sums.size(); ++i) image.Pixels[i] = sums[i].Resolve(SamplesSoFar);
  return image;
}

// Takes every n-th column: of 4 threads, the second has x = 1, 5, 9 and so on. No two threads
// touch the same pixel or sum, so neither needs a lock.
void PlainRenderer::TraceColumns(int firstColumn, int numThreads, int sampleIndex, bool doCast) {
  const SampleData& sample = sampleData[sampleIndex];
  const SampleData& jitter = sampleData[aaSamples[sampleIndex]];
  // One caster per thread, because it keeps the results of its last ray.
  BlockModelRayCaster caster(&camera, RenderWidth, RenderHeight, *RenderScene->Model, modelBounds,
                             true);
  caster.RandomVector = sample.RandomVector;
  caster.UniformRandom = sample.UniformRandom;

  for (int x = firstColumn; x < RenderWidth; x += numThreads) {
    for (int y = 0; y < RenderHeight; ++y) {
      Pixel& pixel = pixels[x + RenderWidth * y];
      if (doCast) {
        // Replacing the whole pixel also sets `Direct` back to 0, which the shadow ray relies on:
        // it writes nothing when the sun is blocked.
        pixel =
            CastCameraRay(caster, {x + 0.5f + jitter.XHalfOffset, y + 0.5f + jitter.YHalfOffset});
        if (pixel.IsSurface) CastShadowRay(caster, sample.SunLocation, pixel);
      }
      sums[x + RenderWidth * y] += RenderData::FromColor(
          pixel.IsSurface ? Shade(pixel, CastAmbientRay(caster, sample, pixel)) : pixel.Color);
    }
  }
}

PlainRenderer::Pixel PlainRenderer::CastCameraRay(BlockModelRayCaster& caster,
                                                  Vector2 screenPoint) const {
  const bool hit = caster.CastRay(screenPoint);
  const KelColor glass = caster.GetMixColor();
  Pixel pixel;
  if (hit) {
    pixel = {true, caster.GetExactPosition(), BlockNormal::FromVector3(caster.GetNormal()),
             caster.GetBlockColor(), caster.GetMaterial()};
  } else if (Vector3 position; groundCheck(caster.GetOriginalRay(), position)) {
    // The ground has no material, so it doesn't glow.
    pixel = {true, position, {0, 1, 0}, RenderScene->GroundColor};
  } else {
    const KelColor background = RenderScene->BackgroundColor;
    // With a fully transparent background, glass in front of nothing would vanish from the
    // picture; its own colour is shown instead.
    return {.Color = background.A == 0 && glass.A < 255 ? glass : background};
  }

  if (glass.A < 255) {
    const float t = glass.A / 255.0f;
    // Glass filters the colour behind it, more strongly the lower its alpha. Alpha 51 gives t =
    // 0.2, so a glass channel of 0.5 scales the surface by 0.2 + 0.8 × 0.5 = 0.6.
    pixel.Color = KelColor(pixel.Color.ToVector3() * (Vector3(t) + (1 - t) * glass.ToVector3()));
  }
  return pixel;
}

void PlainRenderer::CastShadowRay(BlockModelRayCaster& caster, Vector3 sunLocation,
                                  Pixel& pixel) const {
  const Vector3 toSun = Vector3::Normalize(sunLocation - pixel.Position);
  const float cosine = Vector3::Dot(toSun, pixel.Normal.ToVector3());
  // A face turned away from the sun needs no ray. Here a miss is the good case: nothing stands
  // before the sun, and the mix colour then holds the tint of the glass on the way.
  if (cosine > 0 && !caster.CastRayWithBoundIntersection({pixel.Position, toSun}, kNoLimit)) {
    pixel.Direct = cosine * RenderScene->Sun.DirectStrength;
    pixel.LightColor = caster.GetMixColor();
  }
}

Vector3 PlainRenderer::CastAmbientRay(BlockModelRayCaster& caster, const SampleData& sample,
                                      const Pixel& pixel) const {
  const Vector3 direction = sample.GetAmbientDirection(pixel.Normal.ToVector3());
  // The small step off the surface keeps the ray from hitting the block it starts on. In a tight
  // corner it may end inside a neighbour, where no light arrives.
  const Vector3 start = pixel.Position + 0.01f * direction;
  if (RenderScene->Model->IsOpaque(FloorToInt(start.X), FloorToInt(start.Y), FloorToInt(start.Z))) {
    return Vector3::Zero;
  }
  if (caster.CastRayWithBoundIntersection({start, direction}, renderSettings.RenderMaxAODist)) {
    // A near block hides the sky and passes on its glow alone, which is zero unless it is
    // emissive. That is what darkens corners.
    return GetGlow(caster.GetBlockColor(), caster.GetMaterial()) * 2;
  }
  return RenderScene->Sun.Color.ToVector3() * RenderScene->Sun.AmbientStrength;
}

KelColor PlainRenderer::Shade(const Pixel& pixel, Vector3 ambient) const {
  const Sun& sun = RenderScene->Sun;
  KelColor color = pixel.Color;
  if (pixel.Direct > 0) {
    // An alpha of 255 means that no glass was passed, which leaves the sun's own colour.
    const KelColor sunColor = Mix(pixel.LightColor.A / 255.0f, sun.Color, pixel.LightColor);
    color = Mix(pixel.Direct, sunColor * color, color);
  }
  const Vector3 light = sun.Color.ToVector3() * (pixel.Direct + sun.AmbientBase) + ambient +
                        GetGlow(color, pixel.Material);
  // Light may add up to more than 1, so it is clamped before it becomes bytes.
  return KelColor(Vector3::Clamp(color.ToVector3() * light, Vector3::Zero, Vector3::One));
}

}  // namespace Testing
