/*
 * Walks the filled cells of a block model twice: first to count the exposed faces and size the
 * atlas, then to bake a shaded tile for each. Both walks run from `RenderTexture` through
 * `AddBlock` to `AddQuad`, where `countOnly` tells them apart. `numQuads` is the total after the
 * first walk and the number of the next tile in the second, so tiles follow the order of the
 * faces. `GetAO` needs the samples and the ray caster, which `Render` makes between the walks.
 */
#include "voxel/render/AOTextureRenderer.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>

#include "engine/util/Frame.h"
#include "math/Convert.h"
#include "voxel/BlockScene.h"

namespace Quendra {
namespace {

/// A face of a cell: its normal and its corners from the cell's minimum corner, bottom-left,
/// top-left, top-right, bottom-right. These are the faces of the model's mesh, in its order.
struct Face {
  Vector3 Normal;
  std::array<Vector3, 4> Corners;
};

constexpr std::array<Face, 6> kFaces{{
    {{0, 0, -1}, {{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}}},
    {{0, 0, 1}, {{{1, 0, 1}, {1, 1, 1}, {0, 1, 1}, {0, 0, 1}}}},
    {{-1, 0, 0}, {{{0, 0, 1}, {0, 1, 1}, {0, 1, 0}, {0, 0, 0}}}},
    {{1, 0, 0}, {{{1, 0, 0}, {1, 1, 0}, {1, 1, 1}, {1, 0, 1}}}},
    {{0, 1, 0}, {{{0, 1, 0}, {0, 1, 1}, {1, 1, 1}, {1, 1, 0}}}},
    {{0, -1, 0}, {{{0, 0, 1}, {0, 0, 0}, {1, 0, 0}, {1, 0, 1}}}},
}};

constexpr float kNoLimit = std::numeric_limits<float>::max();
/// How far off its face a sample point lies, so that it falls into the cell in front.
constexpr float kLift = 0.0001f;

// Rounds down rather than toward zero: a point lifted off the model's low side to -0.0001 belongs
// to cell -1, outside, and not to cell 0.
Cell CellAt(Vector3 point) {
  return {FloorToInt(point.X), FloorToInt(point.Y), FloorToInt(point.Z)};
}

float Sign(float value) { return static_cast<float>((value > 0) - (value < 0)); }

}  // namespace

AOTextureRenderer::AOTextureRenderer(const BlockScene& scene, int sampleSize)
    : scene(&scene), model(scene.Model.get()), sampleSize(sampleSize) {}

void AOTextureRenderer::Render() {
  if (!model) throw std::logic_error("There is no model to bake");
  if (sampleSize < 1) throw std::invalid_argument("A face needs at least one sample");

  // Count the faces.
  countOnly = true;
  numQuads = 0;
  RenderTexture();

  // The smallest square that holds the tiles by area, grown until their rows fit too.
  tileSize = sampleSize + 2;
  TextureSize = 2;
  const auto tileArea = static_cast<long long>(tileSize) * tileSize;
  while (static_cast<long long>(TextureSize) * TextureSize < tileArea * numQuads) TextureSize *= 2;
  // Enough area is not enough room, as a tile cannot be split between rows. Twelve tiles of side
  // 18 need 3888 texels and would fit 64² = 4096, but at 3 a row they take 4 rows, or 72 texels.
  // The side grows to 128, which holds 7 a row in 2 rows.
  const auto rowsFit = [&] {
    numPerRow = TextureSize / tileSize;
    // Without faces the side stays 2 and `numPerRow` is 0, which `AddQuad` then has no occasion to
    // divide by.
    if (numQuads == 0) return true;
    return numPerRow > 0 && (numQuads + numPerRow - 1) / numPerRow * tileSize <= TextureSize;
  };
  while (!rowsFit()) TextureSize *= 2;
  imageData.assign(static_cast<std::size_t>(TextureSize) * TextureSize, KelColor::Transparent);

  // Bake them.
  countOnly = false;
  numQuads = 0;
  aoAmount = 0.8f;
  directAmount = 0;
  ambientBase = 0.2f;
  sampleData = SampleData::Create(12, scene->Sun, Frame::Random);
  // The upper bound is the last cell itself, hence the size less one.
  rayCaster.emplace(nullptr, 0, 0, *model, CellBounds{{}, model->GetSize() - Cell{1, 1, 1}}, false);
  RenderTexture();

  Image = KelImage::FromColorData(std::span<const KelColor>(imageData), TextureSize, TextureSize);
}

void AOTextureRenderer::RenderTexture() {
  const Cell size = model->GetSize();
  for (int x = 0; x < size.X; ++x) {
    for (int y = 0; y < size.Y; ++y) {
      for (int z = 0; z < size.Z; ++z) {
        const std::uint8_t value = model->GetBlock(x, y, z);
        if (value != 0) AddBlock(x, y, z, value);
      }
    }
  }
}

void AOTextureRenderer::AddBlock(int x, int y, int z, std::uint8_t colorIndex) {
  // Value 0 means an empty cell, so value 1 takes palette entry 0. Callers must not pass 0, which
  // would wrap to a huge index.
  const KelColor baseColor = model->Palette[colorIndex - 1u];
  const Cell cell{x, y, z};
  const Vector3 origin = cell.ToVector3();
  for (const Face& face : kFaces) {
    const Cell neighbour = cell + Cell{FloorToInt(face.Normal.X), FloorToInt(face.Normal.Y),
                                       FloorToInt(face.Normal.Z)};
    // Cells beyond the model count as empty, so faces on its outside are baked too. The bounds
    // test must come first to keep the lookup inside the model.
    if (model->IsInBounds(neighbour) && model->GetBlock(neighbour) != 0) continue;
    const auto& [bl, tl, tr, br] = face.Corners;
    AddQuad(baseColor, face.Normal, origin + bl, origin + tl, origin + tr, origin + br);
  }
}

void AOTextureRenderer::AddQuad(KelColor baseColor, Vector3 normal, Vector3 bottomLeft,
                                Vector3 topLeft, Vector3 topRight, Vector3 bottomRight) {
  if (countOnly) {
    ++numQuads;
    return;
  }
  // With tiles of side 18 and 7 a row, face 9 lands at left 36, top 18.
  const int left = numQuads % numPerRow * tileSize;
  const int top = numQuads / numPerRow * tileSize;
  const auto size = static_cast<float>(sampleSize);

  // One texel per sample point, and a ring of points half a texel outside the face.
  for (int j = -1; j <= sampleSize; ++j) {
    for (int c = -1; c <= sampleSize; ++c) {
      // Points sit at texel centres: with 4 samples, columns 0 to 3 lie at 0.125 to 0.875, and the
      // ring columns -1 and 4 at -0.125 and 1.125.
      const float across = (static_cast<float>(c) + 0.5f) / size;
      const float down = (static_cast<float>(j) + 0.5f) / size;
      const Vector3 q = Vector3::Lerp(Vector3::Lerp(topLeft, topRight, across),
                                      Vector3::Lerp(bottomLeft, bottomRight, across), down) +
                        normal * kLift;
      const Cell cell = CellAt(q);
      KelColor& texel = Texel(left + c + 1, top + j + 1);
      if (model->IsInBounds(cell) && model->GetBlock(cell) != 0) {
        // The alpha of 0 marks the texel for the loop below.
        texel = KelColor::Transparent;
        continue;
      }
      // Outside the model no rays are cast, and the point gets the full ambient share. With 0.8
      // and a base of 0.2 that is the plain block colour.
      const float light = model->IsInBounds(cell) ? GetAO(q, normal) : aoAmount;
      texel = baseColor * (light + ambientBase);
    }
  }

  // A ring texel inside a block takes the colour of its neighbour toward the tile's inside.
  for (int j = -1; j <= sampleSize; ++j) {
    for (int c = -1; c <= sampleSize; ++c) {
      const bool onRing = j < 0 || c < 0 || j == sampleSize || c == sampleSize;
      KelColor& texel = Texel(left + c + 1, top + j + 1);
      if (!onRing || texel.A != 0) continue;
      // Clamping finds the nearest inner texel: with 4 samples, column -1 of row 4 copies column 0
      // of row 3. Inner texels are not written here, so the order of the loop does not matter.
      texel = Texel(left + std::clamp(c, 0, sampleSize - 1) + 1,
                    top + std::clamp(j, 0, sampleSize - 1) + 1);
    }
  }
  ++numQuads;
}

float AOTextureRenderer::GetAO(Vector3 position, Vector3 normal) {
  BlockModelRayCaster& caster = *rayCaster;
  float sum = 0;
  for (const SampleData& sample : sampleData) {
    if (directAmount > 0) {
      const Vector3 toSun = Vector3::Normalize(sample.SunLocation - position);
      const float cosine = std::max(Vector3::Dot(toSun, normal), 0.0f);
      if (cosine > 0 && !caster.CastRay(Ray(position, toSun), kNoLimit)) {
        sum += cosine * directAmount;
      }
    }

    // P3 runs along the normal's axis with its sign, P1 and P2 along the face. This expects an
    // axis-aligned normal, as only the first component that is not zero is used.
    const Vector3 direction =
        normal.X != 0   ? Vector3(Sign(normal.X) * sample.P3, sample.P1, sample.P2)
        : normal.Y != 0 ? Vector3(sample.P1, Sign(normal.Y) * sample.P3, sample.P2)
                        : Vector3(sample.P1, sample.P2, Sign(normal.Z) * sample.P3);
    if (!caster.CastRay(Ray(position, direction), static_cast<float>(maxAODist))) {
      sum += aoAmount;
      continue;
    }
    // Near blocks darken most.
    const float distance = Vector3::Distance(caster.GetExactPosition(), position);
    if (distance > 0) {
      // With a reach of 20, a hit at distance 5 gives 1 - 1 / 1.25² = 0.36 of the ambient share
      // and one at 20 gives 0.75. A hit at distance 0 adds nothing but still counts in the mean.
      const float share = distance / static_cast<float>(maxAODist) + 1;
      sum += std::clamp(1 - 1 / (share * share), 0.0f, 1.0f) * aoAmount;
    }
  }
  return sampleData.empty() ? aoAmount : sum / static_cast<float>(sampleData.size());
}

}  // namespace Quendra
