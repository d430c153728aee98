#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/draw/KelImage.h"
#include "voxel/BlockModelRayCaster.h"
#include "voxel/render/SampleData.h"

namespace Quendra {

class BlockModel;
class BlockScene;

/// Bakes the ambient occlusion of every exposed block face into one texture atlas: a tile of
/// sampleSize² texels a face, with a border of one texel on every side so that filtering does not
/// bleed between tiles. Runs on the caller's thread; the scene must outlive the renderer.
class AOTextureRenderer {
 public:
  AOTextureRenderer(const BlockScene& scene, int sampleSize);

  /// Bakes the atlas: `TextureSize` and `Image`. Draws its samples from the game's generator.
  /// Throws `std::invalid_argument` for a sample size below 1 and `std::logic_error` for a scene
  /// without a model.
  void Render();

  /// Side of the atlas in texels.
  int TextureSize = 0;
  /// The atlas as an image; null before the first `Render`.
  std::shared_ptr<KelImage> Image;
  /// The atlas pixels, row 0 at the top, as the last `Render` left them.
  const std::vector<KelColor>& GetImageData() const { return imageData; }
  int GetTileSize() const { return tileSize; }
  int GetNumPerRow() const { return numPerRow; }

  /// Calls `AddBlock` for every filled cell, x outermost.
  void RenderTexture();
  /// Adds the faces of the cell whose neighbours are empty, in the order of the model's mesh.
  void AddBlock(int x, int y, int z, std::uint8_t colorIndex);
  /// Counts a face, or bakes its tile.
  void AddQuad(KelColor baseColor, Vector3 normal, Vector3 bottomLeft, Vector3 topLeft,
               Vector3 topRight, Vector3 bottomRight);
  /// The light at a point of a face, as a mean over the sample set.
  float GetAO(Vector3 position, Vector3 normal);

 private:
  KelColor& Texel(int x, int y) { return imageData[x + static_cast<std::size_t>(TextureSize) * y]; }

  const BlockScene* scene;
  const BlockModel* model;
  int sampleSize;
  int tileSize = 0;
  int numQuads = 0;
  bool countOnly = true;
  int numPerRow = 0;
  std::vector<KelColor> imageData;
  std::vector<SampleData> sampleData;
  int maxAODist = 20;
  float directAmount = 0;
  float ambientBase = 0.2f;
  float aoAmount = 0.8f;
  std::optional<BlockModelRayCaster> rayCaster;
};

}  // namespace Quendra
