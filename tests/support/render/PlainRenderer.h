#pragma once

#include "voxel/render/BlockNormal.h"
#include "voxel/render/BlockRendererBase.h"
#include "voxel/render/GroundCheck.h"
#include "voxel/render/RenderData.h"
#include "voxel/render/RenderImage.h"

namespace Quendra {
class BlockModelRayCaster;
struct RenderMaterial;
}  // namespace Quendra

namespace Testing {

/// The straightforward renderer that `BlockRenderer` is checked and timed against: pass after pass,
/// every ray walked cell by cell, one column in n for each thread. With the same seed the two draw
/// the same samples.
class PlainRenderer : public Quendra::BlockRendererBase {
 public:
  /// Renders all passes of the scene that was set.
  Quendra::RenderImage Render();

 private:
  /// What a pixel keeps from the pass that cast its camera ray and its shadow ray.
  struct Pixel {
    bool IsSurface = false;
    Kelvane::Vector3 Position;
    Quendra::BlockNormal Normal;
    Kelvane::KelColor Color;
    const Quendra::RenderMaterial* Material = nullptr;
    float Direct = 0;
    Kelvane::KelColor LightColor;
  };

  void TraceColumns(int firstColumn, int numThreads, int sampleIndex, bool doCast);
  Pixel CastCameraRay(Quendra::BlockModelRayCaster& caster, Kelvane::Vector2 screenPoint) const;
  void CastShadowRay(Quendra::BlockModelRayCaster& caster, Kelvane::Vector3 sunLocation,
                     Pixel& pixel) const;
  Kelvane::Vector3 CastAmbientRay(Quendra::BlockModelRayCaster& caster,
                                  const Quendra::SampleData& sample, const Pixel& pixel) const;
  Kelvane::KelColor Shade(const Pixel& pixel, Kelvane::Vector3 ambient) const;

  Quendra::GroundCheck groundCheck;
  std::vector<Pixel> pixels;
  std::vector<Quendra::RenderData> sums;
};

}  // namespace Testing
