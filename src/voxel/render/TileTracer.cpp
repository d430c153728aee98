#include "voxel/render/TileTracer.h"

#include <algorithm>
#include <limits>

#include "voxel/render/trace/RayBundle.h"

namespace Quendra {
namespace {

constexpr float kNoLimit = std::numeric_limits<float>::max();
constexpr KelColor kNoGlass = KelColor::Black;

/// How far off its surface an ambient ray starts.
constexpr float kAmbientOffset = 0.01f;
/// A glowing block lights others by this multiple of its own glow.
constexpr float kGlowGain = 2;

constexpr std::array kNormals{Vector3::Left, Vector3::Right,   Vector3::Down,
                              Vector3::Up,   Vector3::Forward, Vector3::Backward};

/// The place of a face normal in `kNormals`.
int IndexOf(Vector3 normal) {
  return 2 * (normal.Y != 0) + 4 * (normal.Z != 0) + (normal.X + normal.Y + normal.Z > 0);
}

Vector3 ToChannels(KelColor color) { return {1.0f * color.R, 1.0f * color.G, 1.0f * color.B}; }

KelColor FromChannels(Vector3 channels) {
  return {ClampToByte(channels.X), ClampToByte(channels.Y), ClampToByte(channels.Z)};
}

/// The share `t` of `a`, and the rest of `b`.
Vector3 Mix(float t, Vector3 a, Vector3 b) { return t * a + (1 - t) * b; }

float GetEmissiveness(const RenderMaterial* material) {
  const bool glows = material && material->MaterialType == ERenderMaterialType::Emissive;
  return glows ? material->GetValue(RenderMaterial::Emissiveness) : 0;
}

KelColor SeenThrough(KelColor glass, KelColor color) {
  if (glass.A == 255) return color;
  const Vector3 filter = Mix(glass.A / 255.0f, Vector3::One, glass.ToVector3());
  return FromChannels(color.ToVector3() * filter * 255);
}

}  // namespace

/// What a camera ray ends on.
struct TileTracer::Surface {
  Vector3 Position;
  Vector3 Normal;
  KelColor Color;
  float Emissiveness = 0;
};

/// A surface with the light that is the same in all passes of a batch, and a tally of the rest.
struct TileTracer::LitPoint {
  /// The colour of one pass, whose ambient ray brought back `ambient`.
  RenderData Shade(Vector3 ambient) const {
    return RenderData::FromColor(FromChannels(Albedo * (Light + ambient) * 255));
  }

  Vector3 Position;
  Vector3 Albedo;
  Vector3 Light;
  RenderData* Sum = nullptr;
  /// How many ambient rays reached the sky, and how many a glow. The latter are in `Sum` already.
  int SkyRays = 0;
  int GlowRays = 0;
};

// Bundles start up to their length and a cell outside the model, and run that far again.
TileTracer::TileTracer(const SceneSnapshot& scene, int numThreads)
    : scene(scene),
      bundleLength(std::fmin(std::fmax(scene.AmbientDistance, 0.0f), RayBundle::MaxLength)),
      grid(scene.Model, scene.Bounds, 2 * CeilToInt(bundleLength) + 4, numThreads) {}

void TileTracer::Trace(const PassBatch& batch, Rectangle tile, std::span<RenderData> sums) const {
  const auto passes = static_cast<int>(batch.Passes.size());
  BlockModelRayCaster caster = batch.Caster;
  const auto rayAt = [&](int x, int y) {
    return caster.GetScreenRay(Vector2(static_cast<float>(x), static_cast<float>(y)) +
                               batch.PixelOffset);
  };
  const bool mayShowBlocks =
      grid.MayMeet({rayAt(tile.X - 1, tile.Y - 1), rayAt(tile.GetRight(), tile.Y - 1),
                    rayAt(tile.GetRight(), tile.GetBottom()), rayAt(tile.X - 1, tile.GetBottom())});

  // These are only scratch space, kept to spare each tile the allocations.
  thread_local std::vector<Ray> rays;
  thread_local std::array<std::vector<LitPoint>, kNormals.size()> groups;
  for (std::vector<LitPoint>& group : groups) group.clear();
  rays.clear();
  for (int y = tile.Y; y < tile.GetBottom(); ++y) {
    for (int x = tile.X; x < tile.GetRight(); ++x) rays.push_back(rayAt(x, y));
  }

  // Find each pixel's surface and its sunlight, and group the surfaces by the way they face.
  for (std::size_t i = 0; i < sums.size(); ++i) {
    KelColor glass = kNoGlass;
    std::optional<Surface> surface;
    if (mayShowBlocks) surface = FindBlock(rays[i], caster, glass);
    if (!surface) surface = FindGround(rays[i]);
    if (!surface) {
      sums[i] += RenderData::FromColor(GetBackdrop(glass)) * passes;
      continue;
    }
    surface->Color = SeenThrough(glass, surface->Color);
    std::vector<LitPoint>& group = groups[IndexOf(surface->Normal)];
    group.emplace_back(AddSunlight(*surface, batch.SunLocation, caster)).Sum = &sums[i];
  }

  // Within a group, all ambient rays of a pass are parallel.
  const Vector3 skyLight = scene.Sun.Color.ToVector3() * scene.Sun.AmbientStrength;
  for (std::size_t face = 0; face < groups.size(); ++face) {
    AddAmbientLight(groups[face], kNormals[face], batch.Passes, caster);
    for (const LitPoint& point : groups[face]) {
      const int blockedRays = passes - point.SkyRays - point.GlowRays;
      *point.Sum += point.Shade(skyLight) * point.SkyRays + point.Shade({}) * blockedRays;
    }
  }
}

/// Sets `glass` to the mix colour of the glass on the way, if there is any.
std::optional<TileTracer::Surface> TileTracer::FindBlock(const Ray& ray,
                                                         BlockModelRayCaster& caster,
                                                         KelColor& glass) const {
  const std::optional<TraceGrid::Hit> hit = grid.FindFirst(ray, kNoLimit);
  if (!hit) return std::nullopt;
  if (hit->Kind == SolidCell) {
    return Surface{hit->Position, hit->Normal, scene.Model.GetBlockColor(hit->Block)};
  }
  const bool stopped = caster.CastRayWithBoundIntersection(ray, kNoLimit);
  glass = caster.GetMixColor();
  if (!stopped) return std::nullopt;
  return Surface{caster.GetExactPosition(), caster.GetNormal(), caster.GetBlockColor(),
                 GetEmissiveness(caster.GetMaterial())};
}

std::optional<TileTracer::Surface> TileTracer::FindGround(const Ray& ray) const {
  Vector3 position;
  if (!scene.GroundCheck || !scene.GroundCheck(ray, position)) return std::nullopt;
  return Surface{position, Vector3::Up, scene.GroundColor};
}

/// Glass with nothing behind it shows only against a transparent background.
KelColor TileTracer::GetBackdrop(KelColor glass) const {
  return scene.BackgroundColor.A == 0 && glass.A < 255 ? glass : scene.BackgroundColor;
}

TileTracer::LitPoint TileTracer::AddSunlight(const Surface& surface, Vector3 sunLocation,
                                             BlockModelRayCaster& caster) const {
  const Sun& sun = scene.Sun;
  const Vector3 toSun = Vector3::Normalize(sunLocation - surface.Position);
  const float cosine = Vector3::Dot(toSun, surface.Normal);
  const std::optional<KelColor> sunColor =
      cosine > 0 ? CastShadowRay({surface.Position, toSun}, caster) : std::nullopt;
  const float direct = sunColor ? cosine * sun.DirectStrength : 0;

  // The sunlight dyes the surface in proportion to its strength.
  KelColor color = surface.Color;
  if (direct > 0)
    color = FromChannels(Mix(direct, ToChannels(*sunColor * color), ToChannels(color)));

  const Vector3 albedo = color.ToVector3();
  return {surface.Position, albedo,
          sun.Color.ToVector3() * (direct + sun.AmbientBase) + albedo * surface.Emissiveness};
}

/// The sun's colour as it arrives, or nothing in a shadow.
std::optional<KelColor> TileTracer::CastShadowRay(const Ray& ray,
                                                  BlockModelRayCaster& caster) const {
  const std::optional<TraceGrid::Hit> hit = grid.FindFirst(ray, kNoLimit);
  if (!hit) return scene.Sun.Color;
  if (hit->Kind == SolidCell || caster.CastRayWithBoundIntersection(ray, kNoLimit)) {
    return std::nullopt;
  }
  const KelColor glass = caster.GetMixColor();
  return FromChannels(Mix(glass.A / 255.0f, ToChannels(scene.Sun.Color), ToChannels(glass)));
}

void TileTracer::AddAmbientLight(std::span<LitPoint> points, Vector3 normal,
                                 std::span<const SampleData> passes,
                                 BlockModelRayCaster& caster) const {
  // Points that a bundle could not carry to the model go last, and are left out of the bundles.
  const auto isNear = [&](const LitPoint& p) {
    return grid.MayReach(p.Position, normal, bundleLength);
  };
  const auto numNear = static_cast<std::size_t>(
      std::partition(points.begin(), points.end(), isNear) - points.begin());

  // The last bundle is filled up with repeats.
  std::vector<RayBundle::Points> starts((numNear + RayBundle::Size - 1) / RayBundle::Size);
  for (std::size_t i = 0; i < starts.size() * RayBundle::Size; ++i) {
    starts[i / RayBundle::Size].Set(i % RayBundle::Size, points[std::min(i, numNear - 1)].Position);
  }

  const bool raysGoOn = scene.AmbientDistance > bundleLength;
  for (const SampleData& pass : passes) {
    const Vector3 direction = pass.GetAmbientDirection(normal);
    const RayBundle bundle(grid, direction, kAmbientOffset, bundleLength);
    caster.RandomVector = pass.RandomVector;
    caster.UniformRandom = pass.UniformRandom;

    RayBundle::PerRay<int> met;
    for (std::size_t i = 0; i < points.size(); ++i) {
      if (i < numNear && i % RayBundle::Size == 0) met = bundle.Sweep(starts[i / RayBundle::Size]);
      int kinds = i < numNear ? met[i % RayBundle::Size] : int{EmptyCell};
      if (raysGoOn && kinds == EmptyCell) {
        const Ray rest(points[i].Position + direction * bundleLength, direction);
        const auto hit = grid.FindFirst(rest, scene.AmbientDistance - bundleLength);
        if (hit) kinds = hit->Kind;
      }
      points[i].SkyRays += kinds == EmptyCell;
      if (kinds & SpecialCell) CastAmbientRay(points[i], direction, caster);
    }
  }
}

/// One ambient ray by the full rules.
void TileTracer::CastAmbientRay(LitPoint& point, Vector3 direction,
                                BlockModelRayCaster& caster) const {
  const Vector3 start = point.Position + direction * kAmbientOffset;
  if (scene.Model.IsOpaque(FloorToInt(start.X), FloorToInt(start.Y), FloorToInt(start.Z))) return;

  if (!caster.CastRayWithBoundIntersection({start, direction}, scene.AmbientDistance)) {
    ++point.SkyRays;
  } else if (const float glow = GetEmissiveness(caster.GetMaterial()); glow != 0) {
    *point.Sum += point.Shade(caster.GetBlockColor().ToVector3() * glow * kGlowGain);
    ++point.GlowRays;
  }
}

}  // namespace Quendra
