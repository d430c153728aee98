#pragma once

#include <span>

#include "math/Rectangle.h"
#include "voxel/BlockModel.h"
#include "voxel/BlockModelRayCaster.h"
#include "voxel/Sun.h"
#include "voxel/render/GroundCheck.h"
#include "voxel/render/RenderData.h"
#include "voxel/render/SampleData.h"
#include "voxel/render/trace/TraceGrid.h"

namespace Quendra {

/// The CPU renderer's own copy of what it draws. It shares nothing with the document.
struct SceneSnapshot {
  BlockModel Model;
  CellBounds Bounds;
  Quendra::Sun Sun;
  KelColor BackgroundColor;
  KelColor GroundColor;
  Quendra::GroundCheck GroundCheck;
  /// The length of the ambient rays, in cells.
  float AmbientDistance = 0;
};

/// Consecutive passes that share their camera rays and shadow rays, and so differ only in their
/// ambient rays. Tracing them together keeps each pixel's surface in the processor's cache.
struct PassBatch {
  /// Over the snapshot's model, with the camera and the glass sample of the shared rays.
  BlockModelRayCaster Caster;
  /// Where in its pixel a camera ray starts, from the top left.
  Vector2 PixelOffset;
  Vector3 SunLocation;
  /// One sample for each pass.
  std::vector<SampleData> Passes;
};

/// The light of a scene: works out what passes add to pixels. Threads may share a tracer.
class TileTracer {
 public:
  /// `scene` must outlive the tracer.
  TileTracer(const SceneSnapshot& scene, int numThreads);

  /// Adds the batch's passes to the sums of one tile of the image, which run row by row.
  void Trace(const PassBatch& batch, Rectangle tile, std::span<RenderData> sums) const;

 private:
  struct Surface;
  struct LitPoint;

  std::optional<Surface> FindBlock(const Ray& ray, BlockModelRayCaster& caster,
                                   KelColor& glass) const;
  std::optional<Surface> FindGround(const Ray& ray) const;
  KelColor GetBackdrop(KelColor glass) const;
  LitPoint AddSunlight(const Surface& surface, Vector3 sunLocation,
                       BlockModelRayCaster& caster) const;
  std::optional<KelColor> CastShadowRay(const Ray& ray, BlockModelRayCaster& caster) const;
  void AddAmbientLight(std::span<LitPoint> points, Vector3 normal,
                       std::span<const SampleData> passes, BlockModelRayCaster& caster) const;
  void CastAmbientRay(LitPoint& point, Vector3 direction, BlockModelRayCaster& caster) const;

  const SceneSnapshot& scene;
  /// The part of each ambient ray that is walked in a bundle.
  float bundleLength;
  TraceGrid grid;
};

}  // namespace Quendra
